// Mdl_ast_to_deep_ast, first half: configuration sets and vendor bindings, workspace data,
// block-interface sections, ports descriptions, graphics, annotations and defaults.
//
// Every refusal is a deep error (Mdl_deep_basics::deep_error); the failures of borrowed
// conversions ("int_of_string", "``%s'' is not a valid boolean") pass unframed. Several lists
// come out in the reverse of their source order, as each function says; later stages rely on it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_ast_to_deep_ast {

// ---- Configuration sets and vendor bindings -----------------------------------------------------

// "in '%s', %s is defined twice" (context, label).
[[noreturn]] void defined_twice(std::string_view context, std::string_view label);

// The new value, unless one is already there: then the first stays and the second is refused.
template <class T>
std::optional<T> set_option(std::string_view context, std::string_view label, T value,
                            const std::optional<T>& current) {
  if (current) defined_twice(context, label);
  return std::optional<T>(std::move(value));
}
template <class T>
std::optional<T> set_uniq_name_in_config_set(std::string_view label, T value, const std::optional<T>& current) {
  return set_option("config set", label, std::move(value), current);
}

// The model section's configuration parameters, sorted. The graphical-interface items of a later
// description come before an earlier one's; the other three lists are in reverse file order.
struct separated_configuration_parameters {
  Mdl_ast::graphical_interface_items graphical_interface_items;
  std::vector<Mdl_ast::vendor_binding> vendor_bindings;
  std::vector<Mdl_ast::object_description> object_descriptions;
  Mdl_basics_deep_ast::deep_bindings bindings;
};
separated_configuration_parameters separate_configuration_parameters(
    const Mdl_ast::model_configuration_parameters& parameters);

// No array: no set; more than one array: refused. The sets come out in reverse file order.
Mdl_deep_ast::deep_model_configurations deep_model_configurations(const Mdl_ast::model_configurations& arrays);
Mdl_deep_ast::deep_model_configurations deep_model_configuration(const Mdl_ast::array_description& array);
Mdl_deep_ast::deep_model_configurations fold_cf_set(Mdl_deep_ast::deep_model_configurations sets,
                                                    const Mdl_ast::array_item& item);
// One set; its kept vendor items (every item without a field of its own) in reverse file order.
Mdl_deep_ast::deep_model_configuration deep_config_set(const Mdl_ast::vendor_items& items);
// An Array_vendor_binding gives a component; any other item is skipped (absent).
std::optional<Mdl_deep_ast::vendor_component> deep_component(const Mdl_ast::array_item& item);
// The bindings in reverse file order; names, arrays, types, dollar bindings, custom properties
// and objects are skipped.
Mdl_basics_deep_ast::deep_bindings deep_vendor_items(const Mdl_ast::vendor_items& items);
// Named by Ast_types::ident_from_any_string of its dotted class name ("Simulink.CodeAppCC"
// gives Simulink_CodeAppCC).
Mdl_basics_deep_ast::deep_binding deep_binding_of_vendor_binding(const Mdl_ast::vendor_binding& binding);
std::pair<Mdl_ast::configuration_longident, Mdl_basics_deep_ast::deep_bindings> deep_vendor_binding(
    const Mdl_ast::vendor_binding& binding);
// The dotted class name: "Simulink", "Scicos", "RTW" or the identifier, then the class path.
std::string deep_ident(const Mdl_ast::vendor_ident& vendor, const Mdl_ast::configuration_longident& path);

// ---- Model workspace data ----------------------------------------------------------------------

template <class T>
std::optional<T> set_uniq_name_in_workspace_data(std::string_view label, T value, const std::optional<T>& current) {
  return set_option("workspace data definition", label, std::move(value), current);
}

// One slot per item kind, in the order of the item constructors.
struct classified_model_workspace_datas {
  std::optional<Mdl_ast::workspace_data_source_type> source_type;
  std::optional<std::string> mat_file_name;
  std::optional<std::string> source_file_name;
  std::optional<Mdl_ast::simple_value> code;
  std::optional<Ident::ident> mdl_file;
};
Mdl_deep_ast::deep_model_workspace deep_model_workspace(const Mdl_ast::model_workspace& workspace);
classified_model_workspace_datas classify_model_workspace_datas(const Mdl_ast::model_workspace_datas& items);
Mdl_deep_ast::deep_model_workspace deep_model_workspace_data_of_items(const classified_model_workspace_datas& slots);
Mdl_basics_deep_ast::deep_workspace_data_source_code deep_workspace_data_source_code(const Mdl_ast::simple_value& code);

// ---- Block-interface sections ------------------------------------------------------------------

Mdl_deep_ast::deep_interface deep_interface_section(const std::string& file_name, const Mdl_ast::interface& section);
Mdl_deep_ast::deep_interface_block deep_interface_block(const Mdl_ast::interface_block& block);
Mdl_deep_ast::deep_interface_block_binding deep_interface_block_parameter(
    const Mdl_ast::interface_block_parameter& parameter);
Mdl_deep_ast::deep_interface_block_parameter_type deep_interface_block_parameter_type(const Ident::ident& type);
// Refuses a missing source type, then a missing source path, naming the block type.
Mdl_deep_ast::deep_block_reference_type deep_block_reference_type(
    Mdl_block_types::block_type block_type, const std::optional<Ast_types::mdl_name>& source_type,
    const std::optional<Ast_types::mdl_path>& source_path);

// ---- Block ports description -------------------------------------------------------------------

// The description with both count pairs at 0 and no flag, made once.
const Mdl_basics_deep_ast::deep_ports_description& default_deep_ports_description();
// A Ports vector of at most eight entries; a longer one is refused.
Mdl_basics_deep_ast::deep_ports_description deep_ports_description(const Mdl_ast::block_ports_description& ports);
// A state port counts among the regular outputs.
Mdl_basics_deep_ast::deep_ports_description correct_port_nout_for_port_state(
    Mdl_basics_deep_ast::deep_ports_description description);
Mdl_basics_deep_ast::deep_ports_description make_default_deep_ports_description(
    const Mdl_basics_deep_ast::deep_number_of_regular_ports& regular,
    const Mdl_basics_deep_ast::deep_number_of_implicit_ports& implicit);
Mdl_basics_deep_ast::deep_block_port deep_block_port(const Mdl_ast::block_port& port);
// Arrays and vendor bindings dropped with a deep warning; the bindings in reverse source order.
Mdl_basics_deep_ast::deep_bindings deep_block_port_bindings(const Mdl_ast::block_port_bindings& bindings);

Mdl_basics_deep_ast::deep_number_of_regular_ports get_number_of_regular_ports(
    const Mdl_basics_deep_ast::deep_ports_description& d);
Mdl_basics_deep_ast::deep_ports_description set_number_of_regular_ports(
    Mdl_basics_deep_ast::deep_ports_description d, const Mdl_basics_deep_ast::deep_number_of_regular_ports& n);
Ast_types::natural get_regular_port_nin(const Mdl_basics_deep_ast::deep_ports_description& d);
Ast_types::natural get_regular_port_nout(const Mdl_basics_deep_ast::deep_ports_description& d);
Mdl_basics_deep_ast::deep_ports_description set_regular_port_nin(Mdl_basics_deep_ast::deep_ports_description d,
                                                                 Ast_types::natural n);
Mdl_basics_deep_ast::deep_ports_description set_regular_port_nout(Mdl_basics_deep_ast::deep_ports_description d,
                                                                  Ast_types::natural n);
Mdl_basics_deep_ast::deep_number_of_regular_ports make_number_of_regular_ports(Ast_types::natural nin,
                                                                               Ast_types::natural nout);
Mdl_basics_deep_ast::deep_number_of_implicit_ports get_number_of_implicit_ports(
    const Mdl_basics_deep_ast::deep_ports_description& d);
Mdl_basics_deep_ast::deep_ports_description set_number_of_implicit_ports(
    Mdl_basics_deep_ast::deep_ports_description d, const Mdl_basics_deep_ast::deep_number_of_implicit_ports& n);
Ast_types::natural get_implicit_port_nin(const Mdl_basics_deep_ast::deep_ports_description& d);
Ast_types::natural get_implicit_port_nout(const Mdl_basics_deep_ast::deep_ports_description& d);
Mdl_basics_deep_ast::deep_ports_description set_implicit_port_nin(Mdl_basics_deep_ast::deep_ports_description d,
                                                                  Ast_types::natural n);
Mdl_basics_deep_ast::deep_ports_description set_implicit_port_nout(Mdl_basics_deep_ast::deep_ports_description d,
                                                                   Ast_types::natural n);
Mdl_basics_deep_ast::deep_number_of_implicit_ports make_number_of_implicit_ports(Ast_types::natural niin,
                                                                                 Ast_types::natural niout);

// ---- Graphics, annotations and defaults --------------------------------------------------------

Mdl_basics_deep_ast::deep_position deep_position(const Mdl_ast::position& numbers);
Mdl_basics_deep_ast::deep_annotation_position deep_annotation_position(const Mdl_ast::position& numbers);
// A colour name, else an RGB triple, else white with a deep warning.
Mdl_basics_deep_ast::deep_color deep_color(const std::string& text);
// The named step "rgb_color_of_string %S".
Mdl_basics_deep_ast::deep_color rgb_color_of_string(const std::string& text);
Mdl_basics_deep_ast::deep_font_angle deep_font_angle(const std::string& text);
Mdl_basics_deep_ast::deep_font_weight deep_font_weight(const std::string& text);
// Every field present; the weight is read before the angle.
Mdl_basics_deep_ast::deep_font deep_font(const Ast_types::mdl_font& font);
// A repeated attribute is refused, quoting the repeat.
Mdl_basics_deep_ast::deep_font deep_font_of_font_items(const Mdl_ast::font_items& items);
// Items gathered in source order, handed over last first, so that a repeat quotes the earlier item:
// how a block's items, a line's items and the block and annotation defaults sections build their font.
Mdl_basics_deep_ast::deep_font deep_font_of_font_items_in_reverse(const Mdl_ast::font_items& source_order);
// Never given a Font_item: callers gather font items into one font.
Mdl_basics_deep_ast::deep_font_and_color deep_font_and_color(const Mdl_ast::font_and_color& setting);
Mdl_basics_deep_ast::deep_orientation deep_orientation(const std::string& text);
Mdl_basics_deep_ast::deep_placement deep_placement(const std::string& text);
// Fails with "int_of_string" on a text that is not an integer.
std::int64_t deep_zorder(const std::string& text);
// Never given a font item.
Mdl_basics_deep_ast::deep_block_graphical_default deep_block_graphical_default(
    const Mdl_ast::block_graphical_default& item);
// The font entry first, then the other defaults in reverse source order.
Mdl_basics_deep_ast::deep_block_graphical_defaults deep_model_block_graphical_defaults(
    const Mdl_ast::block_graphical_defaults& section);
Mdl_basics_deep_ast::deep_block_parameter_defaults make_deep_block_parameter_defaults(
    const Mdl_ast::block_parameter_defaults& defaults);
Mdl_basics_deep_ast::deep_block_parameter_defaults make_default_deep_block_parameter_defaults(
    Mdl_block_types::block_type block_type);
Mdl_basics_deep_ast::deep_line_graphical_defaults deep_line_graphical_defaults(
    const Mdl_ast::line_graphical_defaults& section);
// The font entry first, then the other entries in reverse source order.
Mdl_basics_deep_ast::deep_annotation_graphical_defaults deep_annotation_graphical_defaults(
    const Mdl_ast::annotation_graphical_defaults& section);
// Never given a Font_and_color.
Mdl_basics_deep_ast::deep_annotation_graphical_default deep_annotation_graphical_default(
    const Mdl_ast::annotation_graphical_default& item);

// What one annotation's items give, each list in source order.
struct annotation_fields {
  std::optional<Ast_types::mdl_text> name;
  std::optional<Mdl_basics_deep_ast::deep_annotation_position> position;
  Mdl_ast::font_items font_items;
  std::vector<Mdl_ast::font_and_color> font_and_colors;
  Mdl_basics_deep_ast::deep_annotation_graphical_defaults graphical_defaults;
};
annotation_fields deep_annotation_fields(const Mdl_ast::annotation_items& items);
void annotation_bind_warning(const Mdl_ast::binding& binding);
// An annotation without text is dropped with a plain warning; the rest keep source order.
std::vector<Mdl_basics_deep_ast::deep_annotation> deep_annotations(const Mdl_ast::annotations& annotations);

}  // namespace quillon::Mdl_ast_to_deep_ast
