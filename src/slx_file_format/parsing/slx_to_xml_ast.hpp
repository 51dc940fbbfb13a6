// Slx_to_xml_ast: an .slx archive unpacked into a directory beside it, the XML parts of its
// "simulink" directory read and expanded, and the directory removed again.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "basics/path.hpp"
#include "configuration/say.hpp"

namespace quillon::Slx_to_xml_ast {

// Past these, an archive is refused: written bytes (declared sizes are not trusted) and listed
// members. Tests and the fuzz target lower them.
struct extraction_limits {
  std::uint64_t bytes;
  std::uint64_t members;
};
inline constexpr extraction_limits default_extraction_limits{1073741824, 10000};
extraction_limits get_extraction_limits();
void set_extraction_limits(extraction_limits);

[[noreturn]] void fatal_error(const std::string& message);  // "slx_to_xml_ast: %s"
void debug(const std::string& message);
void fdebug(const Say::message_printer& printer);

// The source's directory joined to its base name without a final ".slx" (any letter case).
Path::dir_name_t extraction_directory(const Path::file_name& archive);
// A name that stays below the extraction directory and nests at most 100 levels.
bool is_safe_member_name(std::string_view name);

// Creates D with one mkdir call; something already there is refused, never reused.
void create_extraction_directory(const Path::dir_name_t& d);
// Every member of the archive written below D, through descriptors that never follow a link.
void extract_zip_file(const Path::dir_name_t& d, const Path::file_name& archive);
// Path::rmdir unless SLX debugging keeps D.
void debug_rmdir(const Path::dir_name_t& d);
// D created and filled; left in place.
Path::dir_name_t extract_slx_file(const Path::file_name& archive);

}  // namespace quillon::Slx_to_xml_ast
