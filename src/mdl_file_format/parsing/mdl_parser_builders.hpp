// What the .mdl grammar's actions call (Mdl_parser_builders): the numeric, boolean and enumeration
// checks with their parse errors, and the assembly of the model section.
#pragma once
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "basics/grammar_value.hpp"
#include "basics/location.hpp"
#include "basics/unatural.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"
#include "mdl_file_format/parsing/mdl_lexer.hpp"
#include "mdl_file_format/parsing/mdl_parse_error.hpp"
#include "mdl_file_format/parsing/mdl_parser.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast.hpp"

namespace quillon::Mdl_parser_builders {

using implementation = Mdl_ast::poly_implementation<Mdl_parsing_ast::mdl_stateflow_section>;
using implementation_section_item = Mdl_ast::poly_implementation_section_item<Mdl_parsing_ast::mdl_stateflow_section>;

// The span of a symbol as the grammar carries it: its two positions without the file name, so
// that no symbol copies a text; a Location::t is made only for an error.
struct span {
  std::int64_t start_lnum = 1, start_bol = 0, start_cnum = 0;
  std::int64_t end_lnum = 1, end_bol = 0, end_cnum = 0;
};
// A span in the file being read.
struct where {
  const span& at;
  const Lexing::file_name& file_name;  // shared with the lexer's positions
};
Location::t location_of(const where& w);

// For the grammar's YYLLOC_DEFAULT: the span of a rule of n symbols, rhs(k) the span of the
// k-th (rhs(0) that of the symbol before the rule). It starts at the first symbol that covers
// any input, else at the end of the last one.
template <class Rhs>
span symbol_span(const Rhs& rhs, int n) {
  const span& last = rhs(n);
  for (int k = 1; k <= n; ++k) {
    const span& s = rhs(k);
    if (s.start_cnum != s.end_cnum)
      return {s.start_lnum, s.start_bol, s.start_cnum, last.end_lnum, last.end_bol, last.end_cnum};
  }
  return {last.end_lnum, last.end_bol, last.end_cnum, last.end_lnum, last.end_bol, last.end_cnum};
}

// One semantic value of the parser's stack, of any type.
using value = Grammar_value::value;

// The items of a list section grow in a vector taken from a per-thread pool of that type
// (open_list) and leave in a vector of exactly their number (close_list), which gives the
// growing one back: a list of the tree costs one allocation of its own size, and the growth
// happens in memory already touched.
template <class T>
class list_pool {
 public:
  static std::vector<T> open() {
    std::vector<std::vector<T>>& s = spare();
    if (s.empty()) {
      std::vector<T> v;
      v.reserve(16);
      return v;
    }
    std::vector<T> v = std::move(s.back());
    s.pop_back();
    return v;
  }
  static std::vector<T> close(std::vector<T>&& growing) {
    std::vector<T> exact(std::make_move_iterator(growing.begin()), std::make_move_iterator(growing.end()));
    give_back(std::move(growing));
    return exact;
  }
  static void give_back(std::vector<T>&& growing) {
    growing.clear();
    std::vector<std::vector<T>>& s = spare();
    // A list of unusual length does not keep its room for the rest of the run.
    if (growing.capacity() <= max_kept_capacity && s.size() < max_kept_vectors) s.push_back(std::move(growing));
  }

 private:
  static constexpr std::size_t max_kept_capacity = 1024;
  static constexpr std::size_t max_kept_vectors = 64;
  static std::vector<std::vector<T>>& spare() {
    thread_local std::vector<std::vector<T>> vectors;
    return vectors;
  }
};
template <class T>
void open_list(std::vector<T>& list) {
  list = list_pool<T>::open();
}
template <class T>
std::vector<T> close_list(std::vector<T>&& growing) {
  return list_pool<T>::close(std::move(growing));
}
// For a list read only to be converted: its items are dropped and its room given back.
template <class T>
void drop_list(std::vector<T>&& growing) {
  list_pool<T>::give_back(std::move(growing));
}

// The rows of a bracketed matrix as read, each an open list: a matrix becomes a value or an
// integer matrix straight from them.
using matrix_rows = std::vector<Mdl_ast::simple_values>;

// A defaults section tagged with its kind, in the order of the model section's fields.
struct mask_defaults {
  Mdl_ast::mask_graphical_defaults items;
};
struct mask_parameter_defaults {
  Mdl_ast::mask_parameter_defaults items;
};
using defaults_section =
    std::variant<Mdl_ast::block_graphical_defaults, Mdl_ast::block_parameter_defaults_list,
                 Mdl_ast::annotation_graphical_defaults, Mdl_ast::line_graphical_defaults, mask_defaults,
                 mask_parameter_defaults>;

// A model-level parameter: an array (a configuration set) or any other parameter.
using model_parameter = std::variant<Mdl_ast::array_description, Mdl_ast::model_configuration_parameter>;

// ---- Numbers --------------------------------------------------------------------------------------

// A natural; Wrong_integer with "while parsing <what>" and the failure's text otherwise.
Ast_types::natural natural(const std::string& text, const std::string& what, const where& loc);
// Not_an_integer with "while parsing an integer" when the text is not an integer.
std::int64_t integer(const std::string& text, const where& loc);
// The integers of a Location vector, located at the whole bracket.
std::vector<std::int64_t> location(const std::vector<std::string>& texts, const where& loc);
Mdl_ast::simple_value dimension_int(const std::string& text, const where& loc);
Mdl_ast::simple_value dimension_string(const std::string& text, const where& loc);
Mdl_ast::object_id object_id(const std::string& text, const where& loc);
std::int64_t record_count(const std::string& text, const where& loc);
Mdl_ast::integer_matrix integer_matrix_of_rows(matrix_rows&& rows, const where& loc);
Mdl_ast::integer_matrix integer_matrix_of_string(const std::string& text, const where& loc);
// A SID chain, like every nesting, holds at most Mdl_parser::max_nesting_depth levels.
Mdl_ast::block_sid_compound sid_ref(Ast_types::natural n, Mdl_ast::block_sid_compound rest, const where& loc);
Mdl_ast::block_sid_compound sid_child(Ast_types::natural n, Mdl_ast::block_sid_compound rest, const where& loc);
// The failure of input nested deeper than Mdl_parser::max_nesting_depth.
[[noreturn]] void too_deep(const where& loc);

// ---- Values ---------------------------------------------------------------------------------------

// One row is a Value_vector; two or more rows a Value_matrix of Value_vectors.
Mdl_ast::model_value matrix(matrix_rows&& rows);
Mdl_ast::vendor_ident vendor_of_string(const std::string& word);
// a.b.c from its keys, with the two debug traces; at most Mdl_parser::max_nesting_depth keys.
Mdl_ast::configuration_longident make_configuration_longident(const std::vector<Ident::ident>& keys, const where& loc);
Mdl_ast::block_source_path block_source_path(const std::string& text);
// Raises the plain failure "VENDOR source type!".
[[noreturn]] void vendor_source_type();
Ast_types::mdl_bool mdl_bool_of_on_off_string(const std::string& text, const where& loc);
Mdl_ast::model_value on_off_string(const std::string& text, const where& loc);
Ident::ident tag_ident(const std::string& text, const where& loc);
Mdl_ast::model_configuration_parameter saved_character_encoding(const std::string& text);

// ---- Enumerations read from a string ---------------------------------------------------------------

Mdl_block_types::block_type string_specified_block_type(const std::string& text, const where& loc);
Mdl_ast::block_sf_block_type sf_block_type(const std::string& text, const where& loc);
Mdl_ast::binding sf_block_type_binding(const std::string& text, const where& loc);
Mdl_ast::array_type array_type(const std::string& text);
Mdl_ast::line_type line_type(const std::string& text, const where& loc);
Mdl_ast::connection_type connection_type(const std::string& text, const where& loc);
Mdl_ast::horizontal_alignment horizontal_alignment(const std::string& text, const where& loc);
Mdl_ast::vertical_alignment vertical_alignment(const std::string& text, const where& loc);
Mdl_ast::workspace_data_source_type workspace_data_source_type(const std::string& text, const where& loc);
Mdl_ast::custom_property_type custom_property_type(const std::string& text);

// ---- Ports -----------------------------------------------------------------------------------------

// LConn<n> or RConn<n>; Invalid_connection_port otherwise.
Mdl_ast::port_value connection_port(const Ident::ident& id, const where& loc);
// in/out, lconn, rconn followed by a port number; Unknown_port_kind otherwise.
Mdl_ast::port_value slx_port_kind(const Ident::ident& kind, Ast_types::mdl_port_number n, const where& loc);

// ---- Sections --------------------------------------------------------------------------------------

Mdl_parsing_ast::simulink_file_contents make_implementation(implementation_section_item first, implementation rest);
Mdl_ast::model_section model_section(Mdl_ast::model_ident ident, Mdl_ast::model_version version,
                                     std::vector<model_parameter> parameters,
                                     std::optional<Mdl_ast::model_workspace_datas> workspace,
                                     std::vector<defaults_section> defaults, Mdl_ast::system root,
                                     const where& loc);

}  // namespace quillon::Mdl_parser_builders
