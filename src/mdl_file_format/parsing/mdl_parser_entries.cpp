// The grammar's entry points and its token source (Mdl_parser): lexer tokens become parser symbols,
// preceded by the selector token of the entry.
#include <any>
#include <array>
#include <iostream>
#include <sstream>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl_file_format/parsing/mdl_parser.hpp"
#include "mdl_parser.tab.hpp"

namespace quillon::Mdl_parser_builders {
// Prints a span as start line, dot, start column, dash, end line, dot, end column, each column
// being cnum minus bol: a span with start_lnum 3, start_bol 40, start_cnum 45 and end_lnum 3,
// end_bol 40, end_cnum 52 prints as 3.5-3.12.
std::ostream& operator<<(std::ostream& out, const span& s) {
  return out << s.start_lnum << '.' << (s.start_cnum - s.start_bol) << '-' << s.end_lnum << '.'
             << (s.end_cnum - s.end_bol);
}
}  // namespace quillon::Mdl_parser_builders

namespace quillon::Mdl_parser {
namespace {

using K = Mdl_lexer::token_kind;

// The parser's token for each lexer token, both in the lexer's declaration order.
constexpr std::array token_table = {
#define QUILLON_MDL_PARSER_TOKEN(t) parser::token::t,
    QUILLON_MDL_TOKENS(QUILLON_MDL_PARSER_TOKEN)
#undef QUILLON_MDL_PARSER_TOKEN
};

// Runs one parse from the given selector and returns what the entry rule stored in ctx.result. T
// must be the type that rule stores: std::any_cast on a value throws std::bad_any_cast on a
// mismatch.
template <class T>
T run(Mdl_lexer::lexbuf& buf, parser::token_kind_type selector) {
  // A fresh context for each call, so each entry starts with its own selector and no state left
  // over from an earlier parse.
  parse_context ctx{buf, selector, false, 0, {}, {}};
  parser p(ctx);
  p.set_debug_level(Configuration::get_debug_parsing() ? 1 : 0);
  // The returned status is not read: syntax errors and over-deep nesting arrive as exceptions,
  // from parser::error and too_deep.
  p.parse();
  return std::any_cast<T>(std::move(ctx.result));
}

}  // namespace

// Bison's message is dropped: every syntax error becomes Invalid_file_format at the failing span,
// with ctx.at adding the file name.
void parser::error(const location_type& loc, const std::string&) {
  throw Mdl_parse_error::Error(Mdl_parser_builders::location_of(ctx.at(loc)), Mdl_parse_error::Invalid_file_format{});
}

namespace {
// The span of the token just read runs from the lexer's start position to its current one.
Mdl_parser_builders::span token_span(const Mdl_lexer::lexbuf& buf) {
  const Lexing::position& s = buf.lex_start_p;
  const Lexing::position& e = buf.lex_curr_p;
  return {s.pos_lnum, s.pos_bol, s.pos_cnum, e.pos_lnum, e.pos_bol, e.pos_cnum};
}
}  // namespace

// The first call returns only the selector. Each later call reads one lexer token, attaches its
// text or block type when it has one, tracks bracket depth and maps its kind to the parser's
// token.
int yylex(parser::value_type* value, parser::location_type* loc, parse_context& ctx) {
  if (!ctx.selector_sent) {
    ctx.selector_sent = true;
    const Mdl_parser_builders::span here = token_span(ctx.buf);
    *loc = {here.end_lnum, here.end_bol, here.end_cnum, here.end_lnum, here.end_bol, here.end_cnum};
    return ctx.selector;
  }
  // One lexeme lives in the context for the whole parse; next_token overwrites it on each call.
  Mdl_lexer::lexeme& t = ctx.token;
  Mdl_lexer::next_token(ctx.buf, t);
  *loc = token_span(ctx.buf);
  *value = Mdl_parser_builders::value();
  switch (t.kind) {
    case K::OPEN_BRACE:
    case K::OPEN_BRACKET:
      // Open braces and brackets together count toward the bound. If max_nesting_depth were 2, a
      // third unclosed opener would fail here.
      if (++ctx.depth > max_nesting_depth) Mdl_parser_builders::too_deep(ctx.at(*loc));
      break;
    case K::CLOSE_BRACE:
    case K::CLOSE_BRACKET:
      // An unmatched closer cannot push the count below zero.
      if (ctx.depth > 0) --ctx.depth;
      break;
    case K::BLOCKTYPENAME:
      value->emplace<Mdl_block_types::block_type>(t.block_type);
      break;
    case K::IDENT:
    case K::VENDOR:
    case K::FLOAT:
    case K::INT:
    case K::STRING:
    case K::BOOL:
      // A copy of its own length; the lexer keeps its room for the next text.
      value->emplace<std::string>(t.text);
      break;
    default:
      break;
  }
  // Indexing by the lexer's kind works only because token_table lists the parser's tokens in the
  // lexer's declaration order, both built from QUILLON_MDL_TOKENS.
  return token_table[static_cast<std::size_t>(t.kind)];
}

// Each entry differs only in its selector token, which picks the grammar's start rule, and in the
// result type, which must match what that rule stores.
Mdl_parsing_ast::simulink_file_contents mdl_file(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_parsing_ast::simulink_file_contents>(buf, parser::token::SEL_MDL_FILE);
}
// Position and Location entries share a result type but use different selectors, so each is parsed
// by its own rule.
std::vector<std::int64_t> position_entry(Mdl_lexer::lexbuf& buf) {
  return run<std::vector<std::int64_t>>(buf, parser::token::SEL_POSITION);
}
std::vector<std::int64_t> location_entry(Mdl_lexer::lexbuf& buf) {
  return run<std::vector<std::int64_t>>(buf, parser::token::SEL_LOCATION);
}
Mdl_ast::simple_value simple_value_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::simple_value>(buf, parser::token::SEL_SIMPLE_VALUE);
}
Mdl_ast::model_value slx_model_value_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::model_value>(buf, parser::token::SEL_SLX_MODEL_VALUE);
}
Mdl_block_types::block_type block_type_value_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_block_types::block_type>(buf, parser::token::SEL_BLOCK_TYPE_VALUE);
}
Mdl_ast::array_type array_type_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::array_type>(buf, parser::token::SEL_ARRAY_TYPE);
}
Mdl_ast::line_type line_type_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::line_type>(buf, parser::token::SEL_LINE_TYPE);
}
Mdl_ast::connection_type connection_type_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::connection_type>(buf, parser::token::SEL_CONNECTION_TYPE);
}
// Same result type as natural_vector_entry; only the selector tells the two rules apart.
Mdl_ast::naturals naturals_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::naturals>(buf, parser::token::SEL_NATURALS);
}
Mdl_ast::naturals natural_vector_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::naturals>(buf, parser::token::SEL_NATURAL_VECTOR);
}
Mdl_ast::horizontal_alignment horizontal_alignment_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::horizontal_alignment>(buf, parser::token::SEL_HORIZONTAL_ALIGNMENT);
}
Mdl_ast::vertical_alignment vertical_alignment_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::vertical_alignment>(buf, parser::token::SEL_VERTICAL_ALIGNMENT);
}
Mdl_ast::integer_matrix integer_matrix_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::integer_matrix>(buf, parser::token::SEL_INTEGER_MATRIX);
}
Mdl_ast::block_sid block_sid_value_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::block_sid>(buf, parser::token::SEL_BLOCK_SID_VALUE);
}
std::pair<Mdl_ast::block_sid, Mdl_ast::port_value> slx_port_connector_entry(Mdl_lexer::lexbuf& buf) {
  return run<std::pair<Mdl_ast::block_sid, Mdl_ast::port_value>>(buf, parser::token::SEL_SLX_PORT_CONNECTOR);
}
std::pair<Mdl_ast::vendor_ident, Mdl_ast::configuration_longident> vendor_configuration_longident_entry(
    Mdl_lexer::lexbuf& buf) {
  return run<std::pair<Mdl_ast::vendor_ident, Mdl_ast::configuration_longident>>(
      buf, parser::token::SEL_VENDOR_CONFIGURATION_LONGIDENT);
}
Mdl_ast::workspace_data_source_type workspace_data_source_type_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::workspace_data_source_type>(buf, parser::token::SEL_WORKSPACE_DATA_SOURCE_TYPE);
}
Mdl_ast::custom_property_type custom_property_type_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::custom_property_type>(buf, parser::token::SEL_CUSTOM_PROPERTY_TYPE);
}
Mdl_ast::stateflow_numbers intersection_entry(Mdl_lexer::lexbuf& buf) {
  return run<Mdl_ast::stateflow_numbers>(buf, parser::token::SEL_INTERSECTION);
}

}  // namespace quillon::Mdl_parser
