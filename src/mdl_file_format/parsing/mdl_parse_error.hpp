// The errors of the .mdl grammar (Mdl_parse_error): a token no rule accepts, or a value a semantic
// check refuses, with the span where it happened.
#pragma once
#include <string>
#include <variant>

#include "basics/describe.hpp"
#include "basics/errors.hpp"
#include "basics/location.hpp"

namespace quillon::Format {
// A forward declaration lets report_error take a formatter without this header including the
// formatting header.
class formatter;
}

namespace quillon::Mdl_parse_error {

// Raised at a token that no grammar rule accepts. It carries no text: the location alone says
// where.
struct Invalid_file_format {};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Invalid_file_format, ())
struct Wrong_integer {
  // The token text that failed to convert, kept as written.
  std::string text;
  // Built by the builders: "while parsing <what>", possibly followed by the conversion's message.
  // For a zero object identifier it is "an object identifier is strictly positive".
  std::string reason;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Wrong_integer, (text, reason))
struct Not_an_integer {
  // The refused text, for example one entry of a location or of an integer matrix.
  std::string text;
  std::string reason;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Not_an_integer, (text, reason))
struct Not_a_boolean {
  // A text other than exactly "on" or "off". The reason is then "should be \"on\" or \"off\"".
  std::string text;
  std::string reason;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Not_a_boolean, (text, reason))
struct Duplicated_defaults_section {
  // The name of the model_section field already filled, such as "line_graphical_defaults_section",
  // not the keyword as written in the file.
  std::string section;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Duplicated_defaults_section, (section))
struct Unknown_connection_type {
  std::string text;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Unknown_connection_type, (text))
struct Unknown_line_type {
  std::string text;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Unknown_line_type, (text))
struct Unknown_alignment {
  std::string text;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Unknown_alignment, (text))
struct Unknown_block_type {
  // For string-specified block types this holds the quoted name plus a suffix, for example
  // "\"Foo\" (a string specified block type)".
  std::string text;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Unknown_block_type, (text))
struct Unknown_sf_block_type {
  std::string text;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Unknown_sf_block_type, (text))
struct Unknown_workspace_data_source_type {
  std::string text;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Unknown_workspace_data_source_type, (text))
struct Unknown_port_kind {
  std::string text;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Unknown_port_kind, (text))
struct Invalid_string_specification {
  // The whole string as read, such as the full text of a matrix.
  std::string text;
  // The form that was expected, phrased to follow "expected ".
  std::string what;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Invalid_string_specification, (text, what))
struct Invalid_tag_ident {
  // The text that Ast_types::ident_from_string refused. The refusal's own message is not kept.
  std::string text;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Invalid_tag_ident, (text))
struct Invalid_connection_port {
  // The identifier's name, such as "XConn1" or "LConn0".
  std::string text;
};
QUILLON_CONSTRUCTOR(Mdl_parse_error, Invalid_connection_port, (text))

using error = std::variant<Invalid_file_format, Wrong_integer, Not_an_integer, Not_a_boolean,
                           Duplicated_defaults_section, Unknown_connection_type, Unknown_line_type,
                           Unknown_alignment, Unknown_block_type, Unknown_sf_block_type,
                           Unknown_workspace_data_source_type, Unknown_port_kind,
                           Invalid_string_specification, Invalid_tag_ident, Invalid_connection_port>;

// The kind's message, such as "wrong integer '%s', %s".
void report_error(Format::formatter& ppf, const error& kind);

// Carries both the span and the kind so callers can print either. Its exception message is
// computed from the kind when it is constructed.
class Error : public quillon::Exception {
 public:
  Error(Location::t location, error kind);
  Location::t location;
  error kind;
};

// "while parsing %s": the reason texts of the numeric checks.
std::string while_parsing(const std::string& what);

}  // namespace quillon::Mdl_parse_error
