// Mdl_ast_print: the structural printers of the model tree, printer_t and print_t for every type t.
#pragma once
#include <utility>

#include "basics/og_printer.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

// Every type prints with the generic structural printer; the printers are compiled once, in
// mdl_ast_print.cpp, rather than in every file that prints a tree. A type generic in a type
// parameter takes the parameter's printer first, and that printer prints every value of the
// parameter type met inside.
namespace quillon::Mdl_ast_print {

// Names, versions, values and bindings.
QUILLON_PRINTERS_DECLARE(model_ident, Mdl_ast::model_ident)
QUILLON_PRINTERS_DECLARE(configuration_ident, Mdl_ast::configuration_ident)
QUILLON_PRINTERS_DECLARE(tag_ident, Mdl_ast::tag_ident)
QUILLON_PRINTERS_DECLARE(prop_name, Mdl_ast::prop_name)
QUILLON_PRINTERS_DECLARE(interface_block_parameter_type, Mdl_ast::interface_block_parameter_type)
QUILLON_PRINTERS_DECLARE(class_name, Mdl_ast::class_name)
QUILLON_PRINTERS_DECLARE(backup_class_name, Mdl_ast::backup_class_name)
QUILLON_PRINTERS_DECLARE(system_name, Mdl_ast::system_name)
QUILLON_PRINTERS_DECLARE(block_name, Mdl_ast::block_name)
QUILLON_PRINTERS_DECLARE(block_source_type, Mdl_ast::block_source_type)
QUILLON_PRINTERS_DECLARE(block_source_path, Mdl_ast::block_source_path)
QUILLON_PRINTERS_DECLARE(line_name, Mdl_ast::line_name)
QUILLON_PRINTERS_DECLARE(annotation_name, Mdl_ast::annotation_name)
QUILLON_PRINTERS_DECLARE(port_name, Mdl_ast::port_name)
QUILLON_PRINTERS_DECLARE(port_number, Mdl_ast::port_number)
QUILLON_PRINTERS_DECLARE(object_name, Mdl_ast::object_name)
QUILLON_PRINTERS_DECLARE(object_type, Mdl_ast::object_type)
QUILLON_PRINTERS_DECLARE(array_name, Mdl_ast::array_name)
QUILLON_PRINTERS_DECLARE(ui_name, Mdl_ast::ui_name)
QUILLON_PRINTERS_DECLARE(matstruct_name, Mdl_ast::matstruct_name)
QUILLON_PRINTERS_DECLARE(matstruct_type, Mdl_ast::matstruct_type)
QUILLON_PRINTERS_DECLARE(zorder, Mdl_ast::zorder)
QUILLON_PRINTERS_DECLARE(enum, Mdl_ast::enum_)
QUILLON_PRINTERS_DECLARE(model_version, Mdl_ast::model_version)
QUILLON_PRINTERS_DECLARE(configuration_longident, Mdl_ast::configuration_longident)
QUILLON_PRINTERS_DECLARE(line_type, Mdl_ast::line_type)
QUILLON_PRINTERS_DECLARE(connection_type, Mdl_ast::connection_type)
QUILLON_PRINTERS_DECLARE(array_type, Mdl_ast::array_type)
QUILLON_PRINTERS_DECLARE(block_sf_block_type, Mdl_ast::block_sf_block_type)
QUILLON_PRINTERS_DECLARE(custom_property_type, Mdl_ast::custom_property_type)
QUILLON_PRINTERS_DECLARE(naturals, Mdl_ast::naturals)
QUILLON_PRINTERS_DECLARE(integer_matrix, Mdl_ast::integer_matrix)
QUILLON_PRINTERS_DECLARE(object_id, Mdl_ast::object_id)
QUILLON_PRINTERS_DECLARE(simple_value, Mdl_ast::simple_value)
QUILLON_PRINTERS_DECLARE(simple_values, Mdl_ast::simple_values)
QUILLON_PRINTERS_DECLARE(model_value, Mdl_ast::model_value)
QUILLON_PRINTERS_DECLARE(model_values, Mdl_ast::model_values)
QUILLON_PRINTERS_DECLARE(simple_binding, Mdl_ast::simple_binding)
QUILLON_PRINTERS_DECLARE(binding, Mdl_ast::binding)
QUILLON_PRINTERS_DECLARE(bindings, Mdl_ast::bindings)

// Defaults sections, fonts and colours.
QUILLON_PRINTERS_DECLARE(color, Mdl_ast::color)
QUILLON_PRINTERS_DECLARE(font_item, Mdl_ast::font_item)
QUILLON_PRINTERS_DECLARE(font_items, Mdl_ast::font_items)
QUILLON_PRINTERS_DECLARE(font_and_color, Mdl_ast::font_and_color)
QUILLON_PRINTERS_DECLARE(block_graphical_default, Mdl_ast::block_graphical_default)
QUILLON_PRINTERS_DECLARE(block_graphical_defaults, Mdl_ast::block_graphical_defaults)
QUILLON_PRINTERS_DECLARE(block_parameter_defaults, Mdl_ast::block_parameter_defaults)
QUILLON_PRINTERS_DECLARE(block_parameter_defaults_list, Mdl_ast::block_parameter_defaults_list)
QUILLON_PRINTERS_DECLARE(line_graphical_default, Mdl_ast::line_graphical_default)
QUILLON_PRINTERS_DECLARE(line_graphical_defaults, Mdl_ast::line_graphical_defaults)
QUILLON_PRINTERS_DECLARE(mask_graphical_default, Mdl_ast::mask_graphical_default)
QUILLON_PRINTERS_DECLARE(mask_graphical_defaults, Mdl_ast::mask_graphical_defaults)
QUILLON_PRINTERS_DECLARE(mask_parameter_default, Mdl_ast::mask_parameter_default)
QUILLON_PRINTERS_DECLARE(mask_parameter_defaults, Mdl_ast::mask_parameter_defaults)
QUILLON_PRINTERS_DECLARE(annotation_graphical_default, Mdl_ast::annotation_graphical_default)
QUILLON_PRINTERS_DECLARE(annotation_graphical_defaults, Mdl_ast::annotation_graphical_defaults)
QUILLON_PRINTERS_DECLARE(horizontal_alignment, Mdl_ast::horizontal_alignment)
QUILLON_PRINTERS_DECLARE(vertical_alignment, Mdl_ast::vertical_alignment)

// Model section, configuration sets, workspace and MatData.
QUILLON_PRINTERS_DECLARE(model_section, Mdl_ast::model_section)
QUILLON_PRINTERS_DECLARE(model_configuration_parameters, Mdl_ast::model_configuration_parameters)
QUILLON_PRINTERS_DECLARE(model_configuration_parameter, Mdl_ast::model_configuration_parameter)
QUILLON_PRINTERS_DECLARE(graphical_interface_items, Mdl_ast::graphical_interface_items)
QUILLON_PRINTERS_DECLARE(graphical_interface_item, Mdl_ast::graphical_interface_item)
QUILLON_PRINTERS_DECLARE(io_port_binding_items, Mdl_ast::io_port_binding_items)
QUILLON_PRINTERS_DECLARE(io_port_binding_item, Mdl_ast::io_port_binding_item)
QUILLON_PRINTERS_DECLARE(model_configurations, Mdl_ast::model_configurations)
QUILLON_PRINTERS_DECLARE(model_configuration, Mdl_ast::model_configuration)
QUILLON_PRINTERS_DECLARE(model_set_configuration_option, Mdl_ast::model_set_configuration_option)
QUILLON_PRINTERS_DECLARE(configuration_set, Mdl_ast::configuration_set)
QUILLON_PRINTERS_DECLARE(model_workspace, Mdl_ast::model_workspace)
QUILLON_PRINTERS_DECLARE(model_workspace_datas, Mdl_ast::model_workspace_datas)
QUILLON_PRINTERS_DECLARE(model_workspace_data, Mdl_ast::model_workspace_data)
QUILLON_PRINTERS_DECLARE(workspace_data_source_type, Mdl_ast::workspace_data_source_type)
QUILLON_PRINTERS_DECLARE(matdata_section, Mdl_ast::matdata_section)
QUILLON_PRINTERS_DECLARE(matdata_section_item, Mdl_ast::matdata_section_item)
QUILLON_PRINTERS_DECLARE(matdata_records, Mdl_ast::matdata_records)
QUILLON_PRINTERS_DECLARE(matdata_record, Mdl_ast::matdata_record)

// Lines and annotations.
QUILLON_PRINTERS_DECLARE(lines, Mdl_ast::lines)
QUILLON_PRINTERS_DECLARE(line, Mdl_ast::line)
QUILLON_PRINTERS_DECLARE(line_items, Mdl_ast::line_items)
QUILLON_PRINTERS_DECLARE(line_item, Mdl_ast::line_item)
QUILLON_PRINTERS_DECLARE(line_source, Mdl_ast::line_source)
QUILLON_PRINTERS_DECLARE(line_connector, Mdl_ast::line_connector)
QUILLON_PRINTERS_DECLARE(port_value, Mdl_ast::port_value)
QUILLON_PRINTERS_DECLARE(line_target, Mdl_ast::line_target)
QUILLON_PRINTERS_DECLARE(line_target_branch_items, Mdl_ast::line_target_branch_items)
QUILLON_PRINTERS_DECLARE(line_target_branch_item, Mdl_ast::line_target_branch_item)
QUILLON_PRINTERS_DECLARE(points, Mdl_ast::points)
QUILLON_PRINTERS_DECLARE(labels, Mdl_ast::labels)
QUILLON_PRINTERS_DECLARE(annotations, Mdl_ast::annotations)
QUILLON_PRINTERS_DECLARE(annotation, Mdl_ast::annotation)
QUILLON_PRINTERS_DECLARE(annotation_items, Mdl_ast::annotation_items)
QUILLON_PRINTERS_DECLARE(annotation_item, Mdl_ast::annotation_item)
QUILLON_PRINTERS_DECLARE(position, Mdl_ast::position)
QUILLON_PRINTERS_DECLARE(block_sid, Mdl_ast::block_sid)
QUILLON_PRINTERS_DECLARE(block_sid_compound, Mdl_ast::block_sid_compound)
QUILLON_PRINTERS_DECLARE(system_connector, Mdl_ast::system_connector)
QUILLON_PRINTERS_DECLARE(system_connectors, Mdl_ast::system_connectors)

// Blocks, masks and systems.
QUILLON_PRINTERS_DECLARE(system, Mdl_ast::system)
QUILLON_PRINTERS_DECLARE(blocks, Mdl_ast::blocks)
QUILLON_PRINTERS_DECLARE(block, Mdl_ast::block)
QUILLON_PRINTERS_DECLARE(block_vendor, Mdl_ast::block_vendor)
QUILLON_PRINTERS_DECLARE(block_items, Mdl_ast::block_items)
QUILLON_PRINTERS_DECLARE(block_item, Mdl_ast::block_item)
QUILLON_PRINTERS_DECLARE(block_ports_description, Mdl_ast::block_ports_description)
QUILLON_PRINTERS_DECLARE(block_port, Mdl_ast::block_port)
QUILLON_PRINTERS_DECLARE(block_port_bindings, Mdl_ast::block_port_bindings)
QUILLON_PRINTERS_DECLARE(block_port_binding, Mdl_ast::block_port_binding)
QUILLON_PRINTERS_DECLARE(block_mask_item, Mdl_ast::block_mask_item)
QUILLON_PRINTERS_DECLARE(mdl_semi_texts, Mdl_ast::mdl_semi_texts)
QUILLON_PRINTERS_DECLARE(mdl_comma_texts, Mdl_ast::mdl_comma_texts)
QUILLON_PRINTERS_DECLARE(mdl_pipe_texts, Mdl_ast::mdl_pipe_texts)
QUILLON_PRINTERS_DECLARE(mdl_pipe_expressions, Mdl_ast::mdl_pipe_expressions)
QUILLON_PRINTERS_DECLARE(mdl_comma_bools, Mdl_ast::mdl_comma_bools)
QUILLON_PRINTERS_DECLARE(mdl_expression, Mdl_ast::mdl_expression)
QUILLON_PRINTERS_DECLARE(object_description, Mdl_ast::object_description)
QUILLON_PRINTERS_DECLARE(object_item, Mdl_ast::object_item)
QUILLON_PRINTERS_DECLARE(dollar_binding, Mdl_ast::dollar_binding)
QUILLON_PRINTERS_DECLARE(custom_property, Mdl_ast::custom_property)
QUILLON_PRINTERS_DECLARE(enum_str_pairs, Mdl_ast::enum_str_pairs)
QUILLON_PRINTERS_DECLARE(enum_str_pair, Mdl_ast::enum_str_pair)
QUILLON_PRINTERS_DECLARE(matstruct_items, Mdl_ast::matstruct_items)
QUILLON_PRINTERS_DECLARE(matstruct_item, Mdl_ast::matstruct_item)
QUILLON_PRINTERS_DECLARE(array_description, Mdl_ast::array_description)
QUILLON_PRINTERS_DECLARE(dimension, Mdl_ast::dimension)
QUILLON_PRINTERS_DECLARE(array_items, Mdl_ast::array_items)
QUILLON_PRINTERS_DECLARE(array_item, Mdl_ast::array_item)
QUILLON_PRINTERS_DECLARE(vendor_ident, Mdl_ast::vendor_ident)
QUILLON_PRINTERS_DECLARE(vendor_binding, Mdl_ast::vendor_binding)
QUILLON_PRINTERS_DECLARE(vendor_items, Mdl_ast::vendor_items)
QUILLON_PRINTERS_DECLARE(vendor_item, Mdl_ast::vendor_item)

// Block-interface sections and the simulink file.
QUILLON_PRINTERS_DECLARE(simulink_file_contents, Mdl_ast::simulink_file_contents)
QUILLON_PRINTERS_DECLARE(simulink_file, Mdl_ast::simulink_file)
QUILLON_PRINTERS_DECLARE(interface, Mdl_ast::interface)
QUILLON_PRINTERS_DECLARE(interface_blocks, Mdl_ast::interface_blocks)
QUILLON_PRINTERS_DECLARE(interface_block, Mdl_ast::interface_block)
QUILLON_PRINTERS_DECLARE(interface_block_parameters, Mdl_ast::interface_block_parameters)
QUILLON_PRINTERS_DECLARE(interface_block_parameter, Mdl_ast::interface_block_parameter)

// Stateflow section.
QUILLON_PRINTERS_DECLARE(stateflow_id, Mdl_ast::stateflow_id)
QUILLON_PRINTERS_DECLARE(stateflow_ref, Mdl_ast::stateflow_ref)
QUILLON_PRINTERS_DECLARE(stateflow_numbers, Mdl_ast::stateflow_numbers)
QUILLON_PRINTERS_DECLARE(stateflow_number, Mdl_ast::stateflow_number)
QUILLON_PRINTERS_DECLARE(stateflow_src_dst_items, Mdl_ast::stateflow_src_dst_items)
QUILLON_PRINTERS_DECLARE(stateflow_src_dst_item, Mdl_ast::stateflow_src_dst_item)
QUILLON_PRINTERS_DECLARE(stateflow_eml_items, Mdl_ast::stateflow_eml_items)
QUILLON_PRINTERS_DECLARE(stateflow_eml_item, Mdl_ast::stateflow_eml_item)
QUILLON_PRINTERS_DECLARE(stateflow_props_items, Mdl_ast::stateflow_props_items)
QUILLON_PRINTERS_DECLARE(stateflow_props_item, Mdl_ast::stateflow_props_item)
QUILLON_PRINTERS_DECLARE(stateflow_props_array_items, Mdl_ast::stateflow_props_array_items)
QUILLON_PRINTERS_DECLARE(stateflow_props_array_item, Mdl_ast::stateflow_props_array_item)
QUILLON_PRINTERS_DECLARE(stateflow_props_type_items, Mdl_ast::stateflow_props_type_items)
QUILLON_PRINTERS_DECLARE(stateflow_props_type_item, Mdl_ast::stateflow_props_type_item)
QUILLON_PRINTERS_DECLARE(stateflow_items, Mdl_ast::stateflow_items)
QUILLON_PRINTERS_DECLARE(stateflow_item, Mdl_ast::stateflow_item)
QUILLON_PRINTERS_DECLARE(stateflow_data, Mdl_ast::stateflow_data)
QUILLON_PRINTERS_DECLARE(stateflow_event, Mdl_ast::stateflow_event)
QUILLON_PRINTERS_DECLARE(stateflow_junction, Mdl_ast::stateflow_junction)
QUILLON_PRINTERS_DECLARE(stateflow_transition, Mdl_ast::stateflow_transition)
QUILLON_PRINTERS_DECLARE(stateflow_target, Mdl_ast::stateflow_target)
QUILLON_PRINTERS_DECLARE(stateflow_datas, Mdl_ast::stateflow_datas)
QUILLON_PRINTERS_DECLARE(stateflow_events, Mdl_ast::stateflow_events)
QUILLON_PRINTERS_DECLARE(stateflow_junctions, Mdl_ast::stateflow_junctions)
QUILLON_PRINTERS_DECLARE(stateflow_transitions, Mdl_ast::stateflow_transitions)
QUILLON_PRINTERS_DECLARE(stateflow_targets, Mdl_ast::stateflow_targets)
QUILLON_PRINTERS_DECLARE(stateflow_states, Mdl_ast::stateflow_states)
QUILLON_PRINTERS_DECLARE(stateflow_charts, Mdl_ast::stateflow_charts)
QUILLON_PRINTERS_DECLARE(stateflow_state, Mdl_ast::stateflow_state)
QUILLON_PRINTERS_DECLARE(stateflow_chart, Mdl_ast::stateflow_chart)
QUILLON_PRINTERS_DECLARE(stateflow_machine, Mdl_ast::stateflow_machine)
QUILLON_PRINTERS_DECLARE(stateflow_instance, Mdl_ast::stateflow_instance)
QUILLON_PRINTERS_DECLARE(stateflow_section_items, Mdl_ast::stateflow_section_items)
QUILLON_PRINTERS_DECLARE(stateflow_section_item, Mdl_ast::stateflow_section_item)
QUILLON_PRINTERS_DECLARE(stateflow_section, Mdl_ast::stateflow_section)
// Generic in the type of one font and colour item.
template <class PP, class P>
void printer_poly_annotation_graphical_default(PP&& pp, Og_printer::context c, Format::formatter& f,
                                               const Mdl_ast::poly_annotation_graphical_default<P>& v) {
  // Og_printer::for_type<P> is given the caller's printer pp for values of type P, and
  // Og_printer::with turns the result into a callable applied to c, f and v. pp is forwarded
  // exactly once, so a printer passed as an rvalue may be moved from and is not touched again
  // here. The context c is passed through unchanged, so a call nested inside another printer keeps
  // its caller's context.
  Og_printer::with(Og_printer::for_type<P>(std::forward<PP>(pp)))(c, f, v);
}
// PP and P are both deduced: P from the type of v, PP from the printer argument. A lambda or
// function object printing P can therefore be passed directly without naming the template
// arguments.
template <class PP, class P>
void print_poly_annotation_graphical_default(PP&& pp, Format::formatter& f,
                                             const Mdl_ast::poly_annotation_graphical_default<P>& v) {
  // The context is fixed here, so print_ always starts from Context_plain. Code that needs another
  // context calls printer_poly_annotation_graphical_default, which takes the context as its second
  // argument.
  printer_poly_annotation_graphical_default(std::forward<PP>(pp), Og_printer::context::Context_plain, f, v);
}

// Generic in the type S of one Stateflow section.
#define QUILLON_MDL_AST_POLY_PRINTERS(name)                                                              \
  template <class PS, class S>                                                                         \
  void printer_##name(PS&& ps, Og_printer::context c, Format::formatter& f, const Mdl_ast::name<S>& v) { \
    Og_printer::with(Og_printer::for_type<S>(std::forward<PS>(ps)))(c, f, v);                          \
  }                                                                                                    \
  template <class PS, class S>                                                                         \
  void print_##name(PS&& ps, Format::formatter& f, const Mdl_ast::name<S>& v) {                        \
    printer_##name(std::forward<PS>(ps), Og_printer::context::Context_plain, f, v);                    \
  }
// Each use expands to a printer_ and print_ pair with the same shape as the annotation pair above,
// taking the section printer ps first. For example, the poly_implementation line yields
// printer_poly_implementation(ps, c, f, v) and print_poly_implementation(ps, f, v) for v of type
// Mdl_ast::poly_implementation<S>. Adding a type means one more line here, and the name must be a
// one-parameter template in Mdl_ast. The #undef then keeps the macro from reaching files that
// include this header.
QUILLON_MDL_AST_POLY_PRINTERS(poly_simulink_file)
QUILLON_MDL_AST_POLY_PRINTERS(poly_simulink_file_contents)
QUILLON_MDL_AST_POLY_PRINTERS(poly_implementation)
QUILLON_MDL_AST_POLY_PRINTERS(poly_implementation_section_items)
QUILLON_MDL_AST_POLY_PRINTERS(poly_implementation_section_item)
#undef QUILLON_MDL_AST_POLY_PRINTERS

}  // namespace quillon::Mdl_ast_print
