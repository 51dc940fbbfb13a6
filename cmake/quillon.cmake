# Build helpers: libraries from source folders, generated lexers and grammars, unit tests.

set(QUILLON_LIBRARIES "" CACHE INTERNAL "")

# quillon_library(name dir): a static library of every .cpp in dir (main.cpp excepted),
# plus the grammars (*.yy, Bison) and lexers (*.re, re2c) found there. Links every
# library declared before it. A folder without sources yet declares nothing.
function(quillon_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB grammars CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.yy)
  file(GLOB lexers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.re)
  if(NOT sources AND NOT grammars AND NOT lexers)
    return()
  endif()
  set(gen ${CMAKE_BINARY_DIR}/generated/${dir})
  file(MAKE_DIRECTORY ${gen})
  foreach(y ${grammars})
    get_filename_component(stem ${y} NAME_WE)
    bison_target(${name}_${stem} ${y} ${gen}/${stem}.tab.cpp
      DEFINES_FILE ${gen}/${stem}.tab.hpp COMPILE_FLAGS "-Wall")
    list(APPEND sources ${BISON_${name}_${stem}_OUTPUTS})
  endforeach()
  foreach(r ${lexers})
    get_filename_component(stem ${r} NAME_WE)
    add_custom_command(OUTPUT ${gen}/${stem}.re.cpp
      COMMAND ${RE2C} -W --no-generation-date --no-version -o ${gen}/${stem}.re.cpp ${r}
      DEPENDS ${r} COMMENT "re2c ${stem}.re")
    list(APPEND sources ${gen}/${stem}.re.cpp)
  endforeach()
  add_library(quillon_${name} STATIC ${sources})
  target_include_directories(quillon_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated/src)
  target_include_directories(quillon_${name} PRIVATE ${CMAKE_SOURCE_DIR}/${dir} ${gen})
  if(QUILLON_LIBRARIES)
    target_link_libraries(quillon_${name} PUBLIC ${QUILLON_LIBRARIES})
  endif()
  set(QUILLON_LIBRARIES quillon_${name} ${QUILLON_LIBRARIES} CACHE INTERNAL "")
  set_property(GLOBAL PROPERTY QUILLON_LIBRARY_OF_${dir} quillon_${name})
endfunction()

# One GoogleTest executable per folder under tests/unit. The tests of tests/unit/X link the
# library of src/X (and so every library declared before it); a folder without its own library
# links every library.
function(quillon_unit_tests)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*_test.cpp)
  set(dirs "")
  foreach(t ${tests})
    get_filename_component(d ${t} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d ${dirs})
    file(GLOB dir_tests CONFIGURE_DEPENDS ${d}/*_test.cpp)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests/unit ${d})
    string(REPLACE "/" "_" exe ${rel})
    set(exe unit_${exe})
    add_executable(${exe} ${dir_tests})
    get_property(own GLOBAL PROPERTY QUILLON_LIBRARY_OF_src/${rel})
    if(NOT own)
      set(own ${QUILLON_LIBRARIES})
    endif()
    target_link_libraries(${exe} PRIVATE ${own} GTest::gtest_main GTest::gmock)
    target_include_directories(${exe} PRIVATE ${d})
    target_compile_definitions(${exe} PRIVATE QUILLON_TEST_DIR="${d}")
    gtest_discover_tests(${exe} WORKING_DIRECTORY ${d} DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
