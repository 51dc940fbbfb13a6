// Slx_to_xml_ast: an .slx archive unpacked into a directory beside it, the XML parts of its
// "simulink" directory read and expanded, and the directory removed again.
#pragma once
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "basics/ident.hpp"
#include "basics/path.hpp"
#include "configuration/say.hpp"
#include "xml/parsing/xml_ast.hpp"

namespace quillon::Xml_expand {
class budget;
}

namespace quillon::Slx_to_xml_ast {

// Decided by a part's base name, compared exactly.
struct Annex_config_set_info {};
QUILLON_CONSTRUCTOR(Slx_to_xml_ast, Annex_config_set_info, ())
struct Annex_graphical_interface {};
QUILLON_CONSTRUCTOR(Slx_to_xml_ast, Annex_graphical_interface, ())
struct Annex_stateflow {};
QUILLON_CONSTRUCTOR(Slx_to_xml_ast, Annex_stateflow, ())
// "simulink" joined to the base name.
struct Annex_file_name {
  std::string path;
};
QUILLON_CONSTRUCTOR(Slx_to_xml_ast, Annex_file_name, (path))
using annex_name = std::variant<Annex_config_set_info, Annex_graphical_interface, Annex_stateflow, Annex_file_name>;

// An expanded part.
using annex = std::pair<annex_name, Xml_ast::raw_document>;
using annexes = std::vector<annex>;

// The model identifier, the expanded block diagram and the annexes (the reverse of the order in
// which the parts were read).
struct read_result {
  Ident::ident model_ident;
  Xml_ast::raw_document blockdiagram;
  Slx_to_xml_ast::annexes annexes;
};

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

// Does `text` end with `suffix`, ignoring ASCII letter case, whatever the host?
bool ends_with_ignoring_case(std::string_view text, std::string_view suffix);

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
// Runs a step of the road; on its error D is removed (unless kept) and that error goes on, even
// when the removal fails too.
template <class F>
auto removing_on_error(const Path::dir_name_t& d, F&& step) {
  try {
    return step();
  } catch (...) {
    try {
      debug_rmdir(d);
    } catch (...) {
    }
    throw;
  }
}

// D created and filled; left in place.
Path::dir_name_t extract_slx_file(const Path::file_name& archive);

// ---- Reading the parts ------------------------------------------------------------------------

// Malformed XML in a part: the member as the archive names it, the path it was read from (which
// the error's positions carry, though the folder is gone by the time it is reported) and the XML
// reader's error itself, so that the report names the archive and the member.
class Member_error : public quillon::Exception {
 public:
  Member_error(std::string member, Path::file_name path, std::exception_ptr error, const std::string& message);
  std::string member;
  Path::file_name path;
  std::exception_ptr error;
};

annex_name annex_name_of_base_name(const std::string& base);
// Read and expanded; the parts of one archive share one expansion budget.
Xml_ast::raw_document xml_parse_explicit_file_name(const Path::file_name& f, Xml_expand::budget& spent);
annex read_annex(const Path::file_name& f, Xml_expand::budget& spent);
// The parts in list order: the one block diagram, and the others put in front of the annexes.
std::pair<Xml_ast::raw_document, annexes> classify(std::optional<Xml_ast::raw_document> blockdiagram, annexes found,
                                                   const std::vector<Path::file_name>& parts,
                                                   Xml_expand::budget& spent);
// The ".xml" entries of D/simulink, any letter case.
std::vector<Path::explicit_file_name> list_parts(const Path::dir_name_t& d);
read_result read_slx_xml_files(const Path::dir_name_t& d);
// Extraction, the parts read, D removed unless SLX debugging keeps it, also after an error.
read_result read_slx_file(const Path::file_name& archive);
// A bare block diagram: no annexes.
read_result read_xml_file(const Path::file_name& f);

}  // namespace quillon::Slx_to_xml_ast
