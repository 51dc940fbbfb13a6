// The messages of the .mdl grammar's errors (Mdl_parse_error).
#include "mdl_file_format/parsing/mdl_parse_error.hpp"

#include "basics/format.hpp"

namespace quillon::Mdl_parse_error {
namespace {

// A visitor with one overload per alternative of `error`, each writing one line of text into the
// borrowed formatter. std::visit needs a callable for every alternative, so a kind added to the
// variant needs an overload here or report_error stops compiling.
struct message_printer {
  Format::formatter& ppf;
  void operator()(const Invalid_file_format&) const { Format::fprintf(ppf, "invalid file format"); }
  // `reason` is built by the caller. natural passes "while parsing <what>" followed directly by
  // the conversion's own message. object_id may pass "an object identifier is strictly positive"
  // instead.
  void operator()(const Wrong_integer& e) const { Format::fprintf(ppf, "wrong integer '%s', %s", e.text, e.reason); }
  void operator()(const Not_an_integer& e) const {
    Format::fprintf(ppf, "the value '%s' is not an integer, %s", e.text, e.reason);
  }
  void operator()(const Not_a_boolean& e) const {
    Format::fprintf(ppf, "the value '%s' is not a boolean, %s", e.text, e.reason);
  }
  void operator()(const Duplicated_defaults_section& e) const {
    Format::fprintf(ppf, "the defaults section '%s' is duplicated", e.section);
  }
  void operator()(const Unknown_connection_type& e) const { Format::fprintf(ppf, "unknown connection type '%s'", e.text); }
  void operator()(const Unknown_line_type& e) const { Format::fprintf(ppf, "unknown line type '%s'", e.text); }
  void operator()(const Unknown_alignment& e) const { Format::fprintf(ppf, "unknown alignment '%s'", e.text); }
  void operator()(const Unknown_block_type& e) const { Format::fprintf(ppf, "unknown block type '%s'", e.text); }
  void operator()(const Unknown_sf_block_type& e) const { Format::fprintf(ppf, "unknown sf block type '%s'", e.text); }
  void operator()(const Unknown_workspace_data_source_type& e) const {
    Format::fprintf(ppf, "unknown workspace data source type '%s'", e.text);
  }
  void operator()(const Unknown_port_kind& e) const { Format::fprintf(ppf, "unknown port kind '%s'", e.text); }
  void operator()(const Invalid_string_specification& e) const {
    // `what` names the expected form. For example, integer_matrix_of_string passes "an integer
    // matrix", giving "invalid string '[1 x]': expected an integer matrix".
    Format::fprintf(ppf, "invalid string '%s': expected %s", e.text, e.what);
  }
  void operator()(const Invalid_tag_ident& e) const { Format::fprintf(ppf, "invalid tag ident '%s'", e.text); }
  void operator()(const Invalid_connection_port& e) const { Format::fprintf(ppf, "invalid connection port '%s'", e.text); }
};

// Renders the kind through report_error into a string, using asprintf's %a printer-and-argument
// pair. This fixes the exception text once, when the error is made.
std::string message_of(const error& kind) {
  return Format::asprintf("%a", [](Format::formatter& ppf, const error& k) { report_error(ppf, k); }, kind);
}

}  // namespace

void report_error(Format::formatter& ppf, const error& kind) { std::visit(message_printer{ppf}, kind); }

// The base class is built before any member, so message_of(k) reads `k` before `k` is moved into
// `kind`. Swapping this order would format a moved-from value.
Error::Error(Location::t loc, error k) : Exception(message_of(k)), location(std::move(loc)), kind(std::move(k)) {}

// For example, while_parsing("an integer") gives "while parsing an integer".
std::string while_parsing(const std::string& what) { return Format::sprintf("while parsing %s", what); }

}  // namespace quillon::Mdl_parse_error
