// Mdl_entry_parsers: the named parsers that read an SLX parameter text with the .mdl lexer and one
// entry of the .mdl grammar, each with its failure policy, and the parameter classes.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "mdl_file_format/parsing/mdl_ast.hpp"
#include "mdl_file_format/parsing/mdl_parser.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_values.hpp"

// The grammar's syntax error is the Mdl_parse_error::Error of kind Invalid_file_format; every
// other kind is a semantic error of the grammar and passes unchanged, as do the lexer's errors
// (but in unfailing mode) and the nesting failure. The lexing buffer each parser makes is named
// after the parser and the text it lexes, so that the positions of an error that leaves a
// parser tell which parameter text it was.
namespace quillon::Mdl_entry_parsers {

template <class T>
using entry = T (*)(Mdl_lexer::lexbuf&);

// direct: the text is lexed, a syntax error is fatal; quoted: its %S literal is lexed, so that the
// grammar sees one string token; unfailing: a lexical or syntax error gives the text back as a
// string value.
enum class mode { direct, quoted, unfailing };

// "parser %S with input %S": the name of the lexing buffer over `text`.
std::string lexbuf_name(const std::string& name, const std::string& text);

// Traces "trying to use parser %S with %S"; a syntax error becomes the Say::Error "parser %S
// called with input %S failed".
template <class T>
T text_parser(const std::string& name, entry<T> e, const std::string& text);
// The same on the text written as a %S literal; the trace and the message show the literal.
template <class T>
T string_parser(const std::string& name, entry<T> e, const std::string& text);
// Only for entries whose result is a model value (the named parsers of other results have no
// unfailing mode): on success traces "parser %S succeed with %a"; on a
// lexical or syntax error traces "parser %S called with input %S failed" and gives Value_simple
// (String text).
template <class T>
T unfailing_text_parser(const std::string& name, entry<T> e, const std::string& text);

// One named parser: its printed name, its grammar entry and its mode; call it with a text.
template <class T>
struct named_parser {
  const char* name;
  entry<T> grammar_entry;
  mode how;

  T operator()(const std::string& text) const {
    if (how == mode::quoted) return string_parser<T>(name, grammar_entry, text);
    if constexpr (std::is_same_v<T, Mdl_ast::model_value>)
      if (how == mode::unfailing) return unfailing_text_parser<T>(name, grammar_entry, text);
    return text_parser<T>(name, grammar_entry, text);
  }
};

// The direct mode over simple values, tracing "simple_value_parser returns %a" on success.
struct simple_value_parser_t : named_parser<Mdl_ast::simple_value> {
  Mdl_ast::simple_value operator()(const std::string& text) const;
};
// The unfailing mode of "slx_model_value" reduced to a simple value: a vector, matrix or bindings
// value gives String text. Traces "slx_simple_value_parser %S -> %a".
struct slx_simple_value_parser_t : named_parser<Mdl_ast::model_value> {
  Mdl_ast::simple_value operator()(const std::string& text) const;
};

// The named parsers, one row each: parser, printed name, grammar entry, mode.
namespace P = Mdl_parser;
inline constexpr named_parser<std::vector<std::int64_t>> position_parser{"position", P::position_entry, mode::direct};
inline constexpr simple_value_parser_t simple_value_parser{{"simple_value", P::simple_value_entry, mode::direct}};
inline constexpr named_parser<Mdl_ast::simple_value> string_simple_value_parser{"string_simple_value", P::simple_value_entry, mode::quoted};
inline constexpr named_parser<Mdl_ast::model_value> slx_model_value_parser{"slx_model_value", P::slx_model_value_entry, mode::unfailing};
inline constexpr slx_simple_value_parser_t slx_simple_value_parser{{"slx_model_value", P::slx_model_value_entry, mode::unfailing}};
inline constexpr named_parser<Mdl_block_types::block_type> block_type_parser{"block_type", P::block_type_value_entry, mode::direct};
// Every caller hands it a text already written as a %S literal.
inline constexpr named_parser<Mdl_ast::array_type> array_type_parser{"array_type", P::array_type_entry, mode::direct};
inline constexpr named_parser<Mdl_ast::line_type> line_type_parser{"line_type", P::line_type_entry, mode::quoted};
inline constexpr named_parser<Mdl_ast::connection_type> connection_type_parser{"connection_type", P::connection_type_entry, mode::quoted};
inline constexpr named_parser<Mdl_ast::naturals> naturals_parser{"naturals", P::naturals_entry, mode::direct};
inline constexpr named_parser<Mdl_ast::stateflow_numbers> intersection_parser{"intersection", P::intersection_entry, mode::direct};
inline constexpr named_parser<Mdl_ast::naturals> natural_vector_parser{"natural_vector", P::natural_vector_entry, mode::direct};
inline constexpr named_parser<Mdl_ast::horizontal_alignment> horizontal_alignment_parser{"horizontal_alignment", P::horizontal_alignment_entry, mode::quoted};
inline constexpr named_parser<Mdl_ast::vertical_alignment> vertical_alignment_parser{"vertical_alignment", P::vertical_alignment_entry, mode::quoted};
inline constexpr named_parser<Mdl_ast::integer_matrix> integer_matrix_parser{"integer_matrix", P::integer_matrix_entry, mode::direct};
inline constexpr named_parser<Mdl_ast::block_sid> block_sid_value_parser{"block_sid_value", P::block_sid_value_entry, mode::direct};
inline constexpr named_parser<std::pair<Mdl_ast::block_sid, Mdl_ast::port_value>> slx_port_connector_parser{"slx_port_connector", P::slx_port_connector_entry, mode::direct};
inline constexpr named_parser<std::pair<Mdl_ast::vendor_ident, Mdl_ast::configuration_longident>> vendor_configuration_longident_parser{"vendor_configuration_longident", P::vendor_configuration_longident_entry, mode::direct};
inline constexpr named_parser<Mdl_ast::workspace_data_source_type> workspace_data_source_type_parser{"workspace_data_source_type", P::workspace_data_source_type_entry, mode::quoted};
inline constexpr named_parser<Mdl_ast::custom_property_type> custom_property_type_parser{"custom_property_type", P::custom_property_type_entry, mode::quoted};

// "char", "double", "int32", "uint32", "logical", compared byte for byte; anything else fails
// (quillon::Failure) with "unknown parameter class: %S".
Xml_explicit_ast::parameter_class parameter_class_of_string(const std::string& text);

}  // namespace quillon::Mdl_entry_parsers
