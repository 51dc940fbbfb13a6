// The three modes of the parameter text parsers, the two simple-value parsers and the parameter
// classes; the modes are compiled here once for every result type of the grammar's entries.
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

#include <array>
#include <string_view>
#include <variant>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl_file_format/parsing/mdl_ast_print.hpp"

namespace quillon::Mdl_entry_parsers {
namespace {

// The reader calls these parsers on a great many texts: nothing is formatted unless debug is on.
template <class F>
void trace(F&& write) {
  // The closure is handed to fdebug only when debug is on, so the texts it would format cost
  // nothing otherwise.
  if (Configuration::get_debug()) Configuration::fdebug(write);
}

void trace_trying(const std::string& name, const std::string& text) {
  trace([&](Format::formatter& f) { Format::fprintf(f, "trying to use parser %S with %S", name, text); });
}

// Only this kind counts as a syntax error; every other kind of parse error is a semantic one that
// the modes let through unchanged.
bool is_syntax_error(const Mdl_parse_error::Error& e) {
  return std::holds_alternative<Mdl_parse_error::Invalid_file_format>(e.kind);
}

// The buffer lives only for the one entry call; its name, from lexbuf_name, puts the parser and
// the text into the positions of any error that leaves the entry.
template <class T>
T run(const std::string& name, entry<T> e, const std::string& text) {
  Mdl_lexer::lexbuf buf(text, lexbuf_name(name, text));
  return e(buf);
}

}  // namespace

std::string lexbuf_name(const std::string& name, const std::string& text) {
  return Format::sprintf("parser %S with input %S", name, text);
}

// The handler only filters: a syntax error falls out of it to the Say::Error below, any other
// parse error is rethrown as it is, and lexer errors are not caught at all.
template <class T>
T text_parser(const std::string& name, entry<T> e, const std::string& text) {
  trace_trying(name, text);
  try {
    return run(name, e, text);
  } catch (const Mdl_parse_error::Error& err) {
    if (!is_syntax_error(err)) throw;
  }
  throw Say::Error(Format::sprintf("parser %S called with input %S failed", name, text));
}

// Given abc, the grammar lexes abc written as a %S literal, a single string token, and a failure
// message names that literal rather than abc.
template <class T>
T string_parser(const std::string& name, entry<T> e, const std::string& text) {
  const std::string literal = Format::sprintf("%S", text);
  return text_parser(name, e, literal);
}

// Unlike text_parser it also catches lexer errors. The fallback is the unchanged input, so a text
// that fails keeps its spaces and quotes. The return type and the model-value trace make it usable
// only with model values.
template <class T>
T unfailing_text_parser(const std::string& name, entry<T> e, const std::string& text) {
  trace_trying(name, text);
  try {
    T value = run(name, e, text);
    trace([&](Format::formatter& f) {
      Format::fprintf(f, "parser %S succeed with %a", name, Mdl_ast_print::print_model_value, value);
    });
    return value;
  } catch (const Mdl_lexer::Error&) {
  } catch (const Mdl_parse_error::Error& err) {
    if (!is_syntax_error(err)) throw;
  }
  trace([&](Format::formatter& f) { Format::fprintf(f, "parser %S called with input %S failed", name, text); });
  return Mdl_ast::Value_simple{Mdl_ast::String{text}};
}

Mdl_ast::simple_value simple_value_parser_t::operator()(const std::string& text) const {
  Mdl_ast::simple_value value = text_parser(name, grammar_entry, text);
  trace([&](Format::formatter& f) {
    Format::fprintf(f, "simple_value_parser returns %a", Mdl_ast_print::print_simple_value, value);
  });
  return value;
}

// A parse whose result is not a simple value is replaced as a whole by the string of the input
// text, exactly as a failed parse is.
Mdl_ast::simple_value slx_simple_value_parser_t::operator()(const std::string& text) const {
  const Mdl_ast::model_value parsed = unfailing_text_parser(name, grammar_entry, text);
  const Mdl_ast::Value_simple* simple = std::get_if<Mdl_ast::Value_simple>(&parsed);
  const Mdl_ast::simple_value value = simple != nullptr ? simple->value : Mdl_ast::simple_value{Mdl_ast::String{text}};
  trace([&](Format::formatter& f) {
    Format::fprintf(f, "slx_simple_value_parser %S -> %a", text, Mdl_ast_print::print_simple_value, value);
  });
  return value;
}

// A linear scan over five pairs with exact comparison, so "Double" or " double" is not found and
// fails.
Xml_explicit_ast::parameter_class parameter_class_of_string(const std::string& text) {
  using C = Xml_explicit_ast::parameter_class;
  static constexpr std::array<std::pair<std::string_view, C>, 5> classes{{
      {"char", C::Char},
      {"double", C::Double},
      {"int32", C::Int32},
      {"uint32", C::Uint32},
      {"logical", C::Logical},
  }};
  for (const auto& [word, value] : classes)
    if (text == word) return value;
  throw Failure(Format::sprintf("unknown parameter class: %S", text));
}

// The modes for the result type of every entry the named parsers use.
#define QUILLON_DIRECT_MODES(...)                                                                   \
  template __VA_ARGS__ text_parser(const std::string&, entry<__VA_ARGS__>, const std::string&);     \
  template __VA_ARGS__ string_parser(const std::string&, entry<__VA_ARGS__>, const std::string&);
// The templates are defined only in this file, so each result type a named parser uses needs its
// line here or the program does not link; the unfailing mode is made for model values alone.
QUILLON_DIRECT_MODES(std::vector<std::int64_t>)
QUILLON_DIRECT_MODES(Mdl_ast::simple_value)
QUILLON_DIRECT_MODES(Mdl_ast::model_value)
QUILLON_DIRECT_MODES(Mdl_block_types::block_type)
QUILLON_DIRECT_MODES(Mdl_ast::array_type)
QUILLON_DIRECT_MODES(Mdl_ast::line_type)
QUILLON_DIRECT_MODES(Mdl_ast::connection_type)
QUILLON_DIRECT_MODES(Mdl_ast::naturals)
QUILLON_DIRECT_MODES(Mdl_ast::stateflow_numbers)
QUILLON_DIRECT_MODES(Mdl_ast::horizontal_alignment)
QUILLON_DIRECT_MODES(Mdl_ast::vertical_alignment)
QUILLON_DIRECT_MODES(Mdl_ast::integer_matrix)
QUILLON_DIRECT_MODES(Mdl_ast::block_sid)
QUILLON_DIRECT_MODES(std::pair<Mdl_ast::block_sid, Mdl_ast::port_value>)
QUILLON_DIRECT_MODES(std::pair<Mdl_ast::vendor_ident, Mdl_ast::configuration_longident>)
QUILLON_DIRECT_MODES(Mdl_ast::workspace_data_source_type)
QUILLON_DIRECT_MODES(Mdl_ast::custom_property_type)
#undef QUILLON_DIRECT_MODES
template Mdl_ast::model_value unfailing_text_parser(const std::string&, entry<Mdl_ast::model_value>,
                                                    const std::string&);

}  // namespace quillon::Mdl_entry_parsers
