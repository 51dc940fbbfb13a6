# Build helpers: libraries from source folders, generated lexers and grammars, unit tests.

set(QUILLON_LIBRARIES "" CACHE INTERNAL "")

# Sources compile in batches (unity builds): each source parses the same large headers and
# instantiates the same templates, and batches cut the compile time by a quarter to a third. So
# names private to a source (anonymous namespaces, aliases) must differ across its folder.
# Generated lexers and grammars compile alone.
set(QUILLON_BATCH 16)

# quillon_library(name dir... [DEPENDS lib...]): a static library of every .cpp in the dirs
# (main.cpp excepted), plus the grammars (*.yy, Bison) and lexers (*.re, re2c) found there. It
# links the libraries it uses directly (names without the quillon_ prefix), and through them
# theirs: a build of one target compiles only what that target reaches. Folders without sources
# yet declare nothing.
function(quillon_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
  set(sources "")
  set(private_includes "")
  foreach(dir ${arg_UNPARSED_ARGUMENTS})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(FILTER dir_sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB grammars CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.yy)
    file(GLOB lexers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.re)
    if(NOT dir_sources AND NOT grammars AND NOT lexers)
      continue()
    endif()
    set(gen ${CMAKE_BINARY_DIR}/generated/${dir})
    file(MAKE_DIRECTORY ${gen})
    foreach(y ${grammars})
      get_filename_component(stem ${y} NAME_WE)
      bison_target(${name}_${stem} ${y} ${gen}/${stem}.tab.cpp
        DEFINES_FILE ${gen}/${stem}.tab.hpp COMPILE_FLAGS "-Wall")
      list(APPEND dir_sources ${BISON_${name}_${stem}_OUTPUTS})
      set_source_files_properties(${BISON_${name}_${stem}_OUTPUTS} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
    foreach(r ${lexers})
      get_filename_component(stem ${r} NAME_WE)
      add_custom_command(OUTPUT ${gen}/${stem}.re.cpp
        COMMAND ${RE2C} -W --no-generation-date --no-version -o ${gen}/${stem}.re.cpp ${r}
        DEPENDS ${r} COMMENT "re2c ${stem}.re")
      list(APPEND dir_sources ${gen}/${stem}.re.cpp)
      set_source_files_properties(${gen}/${stem}.re.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
    list(APPEND sources ${dir_sources})
    list(APPEND private_includes ${CMAKE_SOURCE_DIR}/${dir} ${gen})
    set_property(GLOBAL PROPERTY QUILLON_LIBRARY_OF_${dir} quillon_${name})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(quillon_${name} STATIC ${sources})
  set_target_properties(quillon_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUILLON_BATCH})
  target_include_directories(quillon_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated/src)
  target_include_directories(quillon_${name} PRIVATE ${private_includes})
  foreach(dep ${arg_DEPENDS})
    if(NOT TARGET quillon_${dep})
      message(FATAL_ERROR "quillon_${name} depends on quillon_${dep}, which is not declared before it")
    endif()
    target_link_libraries(quillon_${name} PUBLIC quillon_${dep})
  endforeach()
  set(QUILLON_LIBRARIES quillon_${name} ${QUILLON_LIBRARIES} CACHE INTERNAL "")
endfunction()

# One GoogleTest executable per folder under tests/unit, one ctest test each. The tests of
# tests/unit/X link the library of src/X (and so the libraries it uses); a folder without its own
# library links every library.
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
    # In batches too: each test file keeps its names in a namespace of its own.
    set_target_properties(${exe} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUILLON_BATCH})
    get_property(own GLOBAL PROPERTY QUILLON_LIBRARY_OF_src/${rel})
    if(NOT own)
      set(own ${QUILLON_LIBRARIES})
    endif()
    target_link_libraries(${exe} PRIVATE ${own} GTest::gtest_main GTest::gmock)
    target_include_directories(${exe} PRIVATE ${d})
    target_compile_definitions(${exe} PRIVATE QUILLON_TEST_DIR="${d}")
    # One test run per executable: a sanitizer build's process start costs a second or more, so
    # one process per test case would cost more than the tests. --gtest_filter picks cases.
    add_test(NAME ${exe} COMMAND ${exe} WORKING_DIRECTORY ${d})
  endforeach()
endfunction()

# quillon_standard_interface(name): the block-interface source lib/<name>.mdli copied into
# <build>/lib and compiled there by the program just built (target quillon_stdlib, part of the
# default build). The compiled form depends on the program, so a new interface version rebuilds it.
function(quillon_standard_interface name)
  set(lib ${CMAKE_BINARY_DIR}/lib)
  set(source ${CMAKE_SOURCE_DIR}/lib/${name}.mdli)
  add_custom_command(OUTPUT ${lib}/${name}.mdli ${lib}/${name}.mdlio
    COMMAND ${CMAKE_COMMAND} -E make_directory ${lib}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${lib}/${name}.mdli
    # A stale compiled form of another version would stop the compilation.
    COMMAND ${CMAKE_COMMAND} -E rm -f ${lib}/${name}.mdlio
    COMMAND $<TARGET_FILE:quillon> ${name}.mdli
    WORKING_DIRECTORY ${lib}
    DEPENDS ${source} quillon
    COMMENT "Compiling the block interface ${name}")
  add_custom_target(quillon_stdlib ALL DEPENDS ${lib}/${name}.mdli ${lib}/${name}.mdlio)
endfunction()
