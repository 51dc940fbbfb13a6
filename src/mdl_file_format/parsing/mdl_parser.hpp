// The entry points of the .mdl grammar (Mdl_parser): the whole file, and the nineteen value
// entries that the SLX reader runs on single attribute texts. Each reads its symbol, then the
// end of the input, from Mdl_lexer::token over the buffer.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "mdl_file_format/parsing/mdl_ast.hpp"
#include "mdl_file_format/parsing/mdl_lexer.hpp"
#include "mdl_file_format/parsing/mdl_parse_error.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast.hpp"

// A token no rule accepts raises Mdl_parse_error::Error (Invalid_file_format) at that token; the
// semantic checks raise it with their own kinds; the lexer raises Mdl_lexer::Error. Nesting of
// braces and brackets, block SIDs and dotted class names deeper than max_nesting_depth fails
// (quillon::Failure) before any deeper structure is built.
namespace quillon::Mdl_parser {

inline constexpr int max_nesting_depth = 1000;

Mdl_parsing_ast::simulink_file_contents mdl_file(Mdl_lexer::lexbuf& buf);
std::vector<std::int64_t> position_entry(Mdl_lexer::lexbuf& buf);
std::vector<std::int64_t> location_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::simple_value simple_value_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::model_value slx_model_value_entry(Mdl_lexer::lexbuf& buf);
Mdl_block_types::block_type block_type_value_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::array_type array_type_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::line_type line_type_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::connection_type connection_type_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::naturals naturals_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::naturals natural_vector_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::horizontal_alignment horizontal_alignment_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::vertical_alignment vertical_alignment_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::integer_matrix integer_matrix_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::block_sid block_sid_value_entry(Mdl_lexer::lexbuf& buf);
std::pair<Mdl_ast::block_sid, Mdl_ast::port_value> slx_port_connector_entry(Mdl_lexer::lexbuf& buf);
std::pair<Mdl_ast::vendor_ident, Mdl_ast::configuration_longident> vendor_configuration_longident_entry(
    Mdl_lexer::lexbuf& buf);
Mdl_ast::workspace_data_source_type workspace_data_source_type_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::custom_property_type custom_property_type_entry(Mdl_lexer::lexbuf& buf);
Mdl_ast::stateflow_numbers intersection_entry(Mdl_lexer::lexbuf& buf);

}  // namespace quillon::Mdl_parser
