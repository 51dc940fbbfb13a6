// libFuzzer target of the .mdl reader: the first byte picks the whole-file entry (followed by
// Stateflow tree building), one of the value entries, or one of the SLX parameter parsers' modes
// over three of them; the rest is the text. Every refusal must be one of the reader's own errors.
// fuzz-link: quillon_slx
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "basics/errors.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl_file_format/parsing/mdl_parser.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast_to_mdl_ast.hpp"
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

namespace {
using namespace quillon;

void whole_file(Mdl_lexer::lexbuf& buf) {
  Mdl_parsing_ast::simulink_file parsed{"fuzz.mdl", Mdl_parser::mdl_file(buf)};
  Mdl_parsing_ast_to_mdl_ast::parsing_simulink_file_to_ast_simulink_file(std::move(parsed));
}

template <auto entry>
void value(Mdl_lexer::lexbuf& buf) {
  entry(buf);
}

// A named parser over the text. A syntax error never leaves it (it becomes a Say::Error, or the
// text as a string in unfailing mode), nor does a lexer error in unfailing mode.
template <class T, T (*entry)(Mdl_lexer::lexbuf&), Mdl_entry_parsers::mode how>
void parameter(Mdl_lexer::lexbuf& buf) {
  const Mdl_entry_parsers::named_parser<T> parser{"fuzz", entry, how};
  try {
    parser(buf.contents());
  } catch (const Mdl_parse_error::Error& e) {
    if (std::holds_alternative<Mdl_parse_error::Invalid_file_format>(e.kind)) __builtin_trap();
    throw;
  } catch (const Mdl_lexer::Error&) {
    if (how == Mdl_entry_parsers::mode::unfailing) __builtin_trap();
    throw;
  }
}
using M = Mdl_entry_parsers::mode;
using position = std::vector<std::int64_t>;

using reader = void (*)(Mdl_lexer::lexbuf&);
constexpr reader readers[] = {
    whole_file,
    value<Mdl_parser::position_entry>,
    value<Mdl_parser::location_entry>,
    value<Mdl_parser::simple_value_entry>,
    value<Mdl_parser::slx_model_value_entry>,
    value<Mdl_parser::block_type_value_entry>,
    value<Mdl_parser::array_type_entry>,
    value<Mdl_parser::line_type_entry>,
    value<Mdl_parser::connection_type_entry>,
    value<Mdl_parser::naturals_entry>,
    value<Mdl_parser::natural_vector_entry>,
    value<Mdl_parser::horizontal_alignment_entry>,
    value<Mdl_parser::vertical_alignment_entry>,
    value<Mdl_parser::integer_matrix_entry>,
    value<Mdl_parser::block_sid_value_entry>,
    value<Mdl_parser::slx_port_connector_entry>,
    value<Mdl_parser::vendor_configuration_longident_entry>,
    value<Mdl_parser::workspace_data_source_type_entry>,
    value<Mdl_parser::custom_property_type_entry>,
    value<Mdl_parser::intersection_entry>,
    // Unfailing mode exists for model values only.
    parameter<Mdl_ast::model_value, Mdl_parser::slx_model_value_entry, M::direct>,
    parameter<Mdl_ast::model_value, Mdl_parser::slx_model_value_entry, M::quoted>,
    parameter<Mdl_ast::model_value, Mdl_parser::slx_model_value_entry, M::unfailing>,
    parameter<position, Mdl_parser::position_entry, M::direct>,
    parameter<position, Mdl_parser::position_entry, M::quoted>,
    parameter<Mdl_ast::line_type, Mdl_parser::line_type_entry, M::direct>,
    parameter<Mdl_ast::line_type, Mdl_parser::line_type_entry, M::quoted>,
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quillon::Configuration::set_no_warnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Mdl_lexer::lexbuf buf(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), "fuzz.mdl");
  try {
    readers[data[0] % std::size(readers)](buf);
  } catch (const Mdl_lexer::Error&) {
  } catch (const Mdl_parse_error::Error&) {
  } catch (const Say::Error&) {
    // Stateflow sections whose objects do not make a tree; a parameter parser's syntax error
  } catch (const Failure&) {
    // port numbers below 1, texts that are not identifiers, nesting beyond the limit
  }
  return 0;
}
