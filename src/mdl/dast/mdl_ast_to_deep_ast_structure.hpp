// Mdl_ast_to_deep_ast, the structure of a file: the entry of the deep pass, the file sections and the
// model body, versions, systems, lines and branches, and blocks with their kinds and bodies.
#pragma once
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "basics/box.hpp"

#include "infra/ast_types.hpp"
#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

// The same module as mdl_ast_to_deep_ast.hpp, which holds the conversions of single sections and
// items (configuration sets, workspace data, interfaces, ports, graphics). Refusals are deep errors
// ("Deep phase: in Simulink file %s, %s"); the failures of borrowed conversions pass unchanged.
namespace quillon::Mdl_ast_to_deep_ast {

// ---- Items held directly or through a Box ----------------------------------------------------------

template <class T>
const T& unboxed(const T& x) {
  return x;
}
template <class T>
const T& unboxed(const Box<T>& x) {
  return *x;
}
// Calls f with the constructor a variant value holds, looked up through a Box.
template <class V, class F>
decltype(auto) visit_unboxed(const V& item, F&& f) {
  return std::visit([&f](const auto& alternative) -> decltype(auto) { return f(unboxed(alternative)); }, item);
}
// The constructor C that a variant value holds, looked up through a Box, or nullptr.
template <class C, class V>
const C* item_as(const V& item) {
  return visit_unboxed(item, [](const auto& x) -> const C* {
    if constexpr (std::is_same_v<std::decay_t<decltype(x)>, C>) return &x;
    else return nullptr;
  });
}

// ---- Entry and file structure --------------------------------------------------------------------

// The deep pass on a whole model tree; in debug mode it first writes the tree as one trace.
Mdl_deep_ast::deep_simulink_file simulink_file_to_deep_ast(const Mdl_ast::simulink_file& file);
Mdl_deep_ast::deep_implementation deep_implementation_sections(
    const std::string& file_name, const Mdl_ast::poly_implementation<Mdl_ast::stateflow_section>& sections);
Mdl_deep_ast::deep_implementation_model deep_implementation_model(
    const std::string& file_name, const Mdl_ast::model_section& first,
    const Mdl_ast::poly_implementation<Mdl_ast::stateflow_section>& remaining);
Mdl_deep_ast::deep_model_body deep_model_body(const std::string& file_name, const Mdl_ast::model_section& section);
Mdl_deep_ast::deep_model_matdata deep_matdata_section(const Mdl_ast::matdata_section& section);

// "%d.%d" read from the start of the text; what follows the minor number is ignored.
Mdl_deep_ast::deep_version deep_version(const std::string& version);
bool is_supported_mdl_version(const Mdl_deep_ast::deep_version& version);
Mdl_deep_ast::deep_model_version deep_model_version(const Mdl_ast::model_version& version);

// ---- Systems, lines and branches -----------------------------------------------------------------

Mdl_deep_ast::deep_system deep_system(const Mdl_ast::system& system);
std::vector<Mdl_basics_deep_ast::deep_line> deep_lines(const Mdl_ast::lines& lines);
Mdl_basics_deep_ast::deep_line deep_line(const Mdl_ast::line& line);
// The line-type marker, the font items met (in source order), and the body without its font.
struct line_body_parts {
  bool is_connection;
  Mdl_ast::font_items font_items;
  Mdl_basics_deep_ast::deep_line_body body;
};
line_body_parts deep_line_body(const Mdl_ast::line_items& items);
Mdl_basics_deep_ast::deep_branch deep_branch(const Mdl_ast::line_target_branch_items& items);
std::pair<std::optional<Mdl_basics_deep_ast::deep_connection_type>, Mdl_basics_deep_ast::deep_branch_body>
deep_branch_body(const Mdl_ast::line_target_branch_items& items);
Mdl_basics_deep_ast::deep_connection_type deep_connection_type(Mdl_ast::connection_type type);
Mdl_basics_deep_ast::deep_points deep_points(const Mdl_ast::points& points);
Mdl_basics_deep_ast::deep_point deep_point(const std::vector<std::int64_t>& row);

// ---- Blocks --------------------------------------------------------------------------------------

Mdl_deep_ast::deep_block deep_block(const Mdl_ast::block_items& items);

// Items of a block that a conversion reads in place: in the model tree, or in `made_items`.
using block_item_refs = std::vector<const Mdl_ast::block_item*>;

// The identifying items of a block, each at most once, and the others in source order.
struct block_fields {
  Mdl_block_types::block_type block_type;
  Ast_types::mdl_name block_name;
  std::optional<Mdl_ast::block_sid> block_sid;
  std::optional<Mdl_deep_ast::deep_block_reference_type> block_reference;
  std::optional<Ast_types::mdl_text> block_tag;
  block_item_refs remaining_items;
  // The items the classification makes itself (a second source type); a list, so that they stay
  // where the references point.
  std::list<Mdl_ast::block_item> made_items;
};
block_fields classify_block_fields(const Mdl_ast::block_items& items);
Mdl_block_types::block_type get_block_type_name(const std::optional<Mdl_block_types::block_type>& type,
                                                const std::optional<Ast_types::mdl_name>& name);
std::optional<Mdl_deep_ast::deep_block_reference_type> get_block_reference_type_opt(
    const Ast_types::mdl_name& name, const std::optional<Ast_types::mdl_name>& source_type,
    const std::optional<Ast_types::mdl_path>& source_path);
// A second source type: the warning, the first kept, the second returned as a parameter item.
std::optional<Mdl_ast::block_item> set_block_source_type(std::optional<Ast_types::mdl_name>& source_type,
                                                          const Ast_types::mdl_name& second);
Mdl_ast::block_item make_source_type_block_binding(const Ast_types::mdl_name& source_type);

// The once-only sections (null when absent), the mask items and the parameter items of a block,
// read in place: a sub-system's whole tree is not copied on its way.
struct block_sections {
  std::optional<Mdl_ast::block_sf_block_type> sf_block_type;
  const Mdl_ast::array_description* array = nullptr;
  const Mdl_ast::object_description* object = nullptr;
  const Mdl_ast::system* system = nullptr;
  const Mdl_ast::bindings* instance_data = nullptr;
  std::vector<Mdl_ast::block_mask_item> mask_items;
  block_item_refs parameter_items;
};
block_sections classify_block_array_system(const block_item_refs& items);
std::pair<std::optional<Mdl_deep_ast::deep_system>, Mdl_deep_ast::deep_block_body_elements> deep_block_body_elements(
    const block_item_refs& items);
void add_option(std::optional<Mdl_deep_ast::deep_block_body_element>&& element,
                Mdl_deep_ast::deep_block_body_elements& elements);
Mdl_deep_ast::deep_block_body_elements deep_block_bindings(Mdl_basics_deep_ast::deep_block_items items);
Mdl_basics_deep_ast::deep_block_items deep_block_items(const block_item_refs& items);

Mdl_deep_ast::deep_object_description deep_object_description(const Mdl_ast::object_description& object);
std::vector<Mdl_deep_ast::deep_object_item> deep_object_items(const Mdl_ast::object_description& items);
Mdl_deep_ast::deep_object_item deep_object_item(const Mdl_ast::object_item& item);
Mdl_deep_ast::deep_array_description deep_array_description(const Mdl_ast::array_description& array);
Mdl_deep_ast::deep_array_item deep_array_item(const Mdl_ast::array_item& item);

bool is_mask_items_a_mask(const std::vector<Mdl_ast::block_mask_item>& items);
bool is_deep_object_a_mask(const Mdl_deep_ast::deep_object_description& object);

// " Stateflow S-Function %s %d %!": the machine name and the chart file number; Scan errors and
// the negative-number failure pass to the caller.
std::pair<Ast_types::mdl_name, Ast_types::natural> deep_tag_text(const std::string& tag);

std::string string_of_block_sid(const Mdl_ast::block_sid& sid);
std::string string_of_block_sid_compound(const Mdl_ast::block_sid_compound& sid);
std::string string_of_block_sf_block_type(Mdl_ast::block_sf_block_type type);
Mdl_ast::block_sf_block_type deep_sf_block_type(Mdl_ast::block_sf_block_type type);

Mdl_deep_ast::deep_block make_deep_block_regular(const Ast_types::mdl_name& name,
                                                 const std::optional<Mdl_ast::block_sid>& sid,
                                                 Mdl_deep_ast::deep_block_body_elements body,
                                                 Mdl_block_types::block_type type);
Mdl_deep_ast::deep_block make_deep_block_reference(const Ast_types::mdl_name& name,
                                                   const std::optional<Mdl_ast::block_sid>& sid,
                                                   Mdl_deep_ast::deep_block_body_elements body,
                                                   Mdl_deep_ast::deep_block_reference_type reference);
Mdl_deep_ast::deep_block make_deep_block_sub_system(const Ast_types::mdl_name& name,
                                                    const std::optional<Mdl_ast::block_sid>& sid,
                                                    Mdl_deep_ast::deep_block_body_elements body,
                                                    Mdl_deep_ast::deep_system system);
Mdl_deep_ast::deep_block make_deep_block_s_function(const Ast_types::mdl_name& name,
                                                    const std::optional<Mdl_ast::block_sid>& sid,
                                                    Mdl_deep_ast::deep_block_body_elements body,
                                                    Mdl_deep_ast::deep_s_function_desc desc);
Mdl_deep_ast::deep_block_reference_type get_deep_block_reference_type(
    const Ast_types::mdl_name& name, const std::optional<Mdl_deep_ast::deep_block_reference_type>& reference);
Mdl_deep_ast::deep_system get_deep_block_sub_system(const Ast_types::mdl_name& name,
                                                    std::optional<Mdl_deep_ast::deep_system> system);
Mdl_deep_ast::deep_s_function_desc get_deep_block_s_function(const Ast_types::mdl_name& name,
                                                             const std::optional<Ast_types::mdl_text>& tag);

}  // namespace quillon::Mdl_ast_to_deep_ast
