// Mdl_deep_ast_print: the structural printers of the deep model's files, models, systems, blocks,
// objects and arrays, printer_t and print_t for every type t.
#pragma once

#include "basics/og_printer.hpp"
#include "mdl/dast/mdl_deep_ast.hpp"

// Every type prints with the generic structural printer, compiled once in the .cpp rather than
// in every file that prints a deep value. A type that is another type under a deep name
// prints as that type, qualified by the module that declares it.
namespace quillon::Mdl_deep_ast_print {

// Other names and forwarded types.
QUILLON_PRINTERS_DECLARE(deep_file_name, Mdl_deep_ast::deep_file_name)
QUILLON_PRINTERS_DECLARE(natural, Mdl_deep_ast::natural)
QUILLON_PRINTERS_DECLARE(ident, Mdl_deep_ast::ident)
QUILLON_PRINTERS_DECLARE(deep_prop_name, Mdl_deep_ast::deep_prop_name)
QUILLON_PRINTERS_DECLARE(deep_name, Mdl_deep_ast::deep_name)
QUILLON_PRINTERS_DECLARE(deep_block_name, Mdl_deep_ast::deep_block_name)
QUILLON_PRINTERS_DECLARE(deep_system_name, Mdl_deep_ast::deep_system_name)
QUILLON_PRINTERS_DECLARE(deep_array_name, Mdl_deep_ast::deep_array_name)
QUILLON_PRINTERS_DECLARE(deep_class_name, Mdl_deep_ast::deep_class_name)
QUILLON_PRINTERS_DECLARE(deep_object_name, Mdl_deep_ast::deep_object_name)
QUILLON_PRINTERS_DECLARE(deep_object_type, Mdl_deep_ast::deep_object_type)
QUILLON_PRINTERS_DECLARE(deep_block_source_type, Mdl_deep_ast::deep_block_source_type)
QUILLON_PRINTERS_DECLARE(configuration_name, Mdl_deep_ast::configuration_name)
QUILLON_PRINTERS_DECLARE(deep_block_source_path, Mdl_deep_ast::deep_block_source_path)
QUILLON_PRINTERS_DECLARE(deep_object_id, Mdl_deep_ast::deep_object_id)
QUILLON_PRINTERS_DECLARE(deep_value, Mdl_deep_ast::deep_value)
QUILLON_PRINTERS_DECLARE(deep_binding, Mdl_deep_ast::deep_binding)
QUILLON_PRINTERS_DECLARE(deep_bindings, Mdl_deep_ast::deep_bindings)
QUILLON_PRINTERS_DECLARE(deep_mask, Mdl_deep_ast::deep_mask)
QUILLON_PRINTERS_DECLARE(deep_ports_description, Mdl_deep_ast::deep_ports_description)
QUILLON_PRINTERS_DECLARE(deep_block_items, Mdl_deep_ast::deep_block_items)
QUILLON_PRINTERS_DECLARE(deep_line, Mdl_deep_ast::deep_line)
QUILLON_PRINTERS_DECLARE(deep_annotation, Mdl_deep_ast::deep_annotation)
QUILLON_PRINTERS_DECLARE(deep_position, Mdl_deep_ast::deep_position)
QUILLON_PRINTERS_DECLARE(deep_model_defaults, Mdl_deep_ast::deep_model_defaults)
QUILLON_PRINTERS_DECLARE(deep_sf_block_type, Mdl_deep_ast::deep_sf_block_type)
QUILLON_PRINTERS_DECLARE(deep_sid, Mdl_deep_ast::deep_sid)
QUILLON_PRINTERS_DECLARE(object_description, Mdl_deep_ast::object_description)
QUILLON_PRINTERS_DECLARE(deep_array_type, Mdl_deep_ast::deep_array_type)
QUILLON_PRINTERS_DECLARE(component_name, Mdl_deep_ast::component_name)
QUILLON_PRINTERS_DECLARE(deep_matdata_section_item, Mdl_deep_ast::deep_matdata_section_item)
QUILLON_PRINTERS_DECLARE(deep_chart_file_number, Mdl_deep_ast::deep_chart_file_number)
QUILLON_PRINTERS_DECLARE(deep_machine_name, Mdl_deep_ast::deep_machine_name)
QUILLON_PRINTERS_DECLARE(deep_block_regular_type, Mdl_deep_ast::deep_block_regular_type)

// Library links and block interfaces.
QUILLON_PRINTERS_DECLARE(deep_block_reference_type, Mdl_deep_ast::deep_block_reference_type)
QUILLON_PRINTERS_DECLARE(deep_interface_block_parameter_type, Mdl_deep_ast::deep_interface_block_parameter_type)
QUILLON_PRINTERS_DECLARE(deep_interface_block_binding, Mdl_deep_ast::deep_interface_block_binding)
QUILLON_PRINTERS_DECLARE(deep_interface_block_bindings, Mdl_deep_ast::deep_interface_block_bindings)
QUILLON_PRINTERS_DECLARE(deep_interface_block_desc, Mdl_deep_ast::deep_interface_block_desc)
QUILLON_PRINTERS_DECLARE(deep_interface_block, Mdl_deep_ast::deep_interface_block)
QUILLON_PRINTERS_DECLARE(deep_interface_blocks, Mdl_deep_ast::deep_interface_blocks)
QUILLON_PRINTERS_DECLARE(deep_interface, Mdl_deep_ast::deep_interface)

// Objects and arrays.
QUILLON_PRINTERS_DECLARE(deep_object_item, Mdl_deep_ast::deep_object_item)
QUILLON_PRINTERS_DECLARE(deep_object_items, Mdl_deep_ast::deep_object_items)
QUILLON_PRINTERS_DECLARE(deep_object_description, Mdl_deep_ast::deep_object_description)
QUILLON_PRINTERS_DECLARE(deep_array_item, Mdl_deep_ast::deep_array_item)
QUILLON_PRINTERS_DECLARE(deep_array_items, Mdl_deep_ast::deep_array_items)
QUILLON_PRINTERS_DECLARE(deep_array_description, Mdl_deep_ast::deep_array_description)

// Systems and blocks.
QUILLON_PRINTERS_DECLARE(deep_block_body_element, Mdl_deep_ast::deep_block_body_element)
QUILLON_PRINTERS_DECLARE(deep_block_body_elements, Mdl_deep_ast::deep_block_body_elements)
QUILLON_PRINTERS_DECLARE(deep_s_function_desc, Mdl_deep_ast::deep_s_function_desc)
QUILLON_PRINTERS_DECLARE(deep_block_desc, Mdl_deep_ast::deep_block_desc)
QUILLON_PRINTERS_DECLARE(deep_block, Mdl_deep_ast::deep_block)
QUILLON_PRINTERS_DECLARE(deep_system_blocks, Mdl_deep_ast::deep_system_blocks)
QUILLON_PRINTERS_DECLARE(deep_system_connector, Mdl_deep_ast::deep_system_connector)
QUILLON_PRINTERS_DECLARE(deep_system_connectors, Mdl_deep_ast::deep_system_connectors)
QUILLON_PRINTERS_DECLARE(deep_lines, Mdl_deep_ast::deep_lines)
QUILLON_PRINTERS_DECLARE(deep_annotations, Mdl_deep_ast::deep_annotations)
QUILLON_PRINTERS_DECLARE(deep_system, Mdl_deep_ast::deep_system)

// Configuration, workspace and MatData.
QUILLON_PRINTERS_DECLARE(deep_environment, Mdl_deep_ast::deep_environment)
QUILLON_PRINTERS_DECLARE(vendor_bindings, Mdl_deep_ast::vendor_bindings)
QUILLON_PRINTERS_DECLARE(object_descriptions, Mdl_deep_ast::object_descriptions)
QUILLON_PRINTERS_DECLARE(vendor_component, Mdl_deep_ast::vendor_component)
QUILLON_PRINTERS_DECLARE(vendor_components, Mdl_deep_ast::vendor_components)
QUILLON_PRINTERS_DECLARE(deep_model_configuration, Mdl_deep_ast::deep_model_configuration)
QUILLON_PRINTERS_DECLARE(deep_model_configurations, Mdl_deep_ast::deep_model_configurations)
QUILLON_PRINTERS_DECLARE(deep_model_configuration_section, Mdl_deep_ast::deep_model_configuration_section)
QUILLON_PRINTERS_DECLARE(deep_workspace_data_source_type, Mdl_deep_ast::deep_workspace_data_source_type)
QUILLON_PRINTERS_DECLARE(deep_model_code_workspace_data, Mdl_deep_ast::deep_model_code_workspace_data)
QUILLON_PRINTERS_DECLARE(deep_model_workspace_data, Mdl_deep_ast::deep_model_workspace_data)
QUILLON_PRINTERS_DECLARE(deep_model_workspace, Mdl_deep_ast::deep_model_workspace)
QUILLON_PRINTERS_DECLARE(deep_model_matdata, Mdl_deep_ast::deep_model_matdata)
QUILLON_PRINTERS_DECLARE(deep_model_matdatas, Mdl_deep_ast::deep_model_matdatas)
QUILLON_PRINTERS_DECLARE(deep_model_stateflow, Mdl_deep_ast::deep_model_stateflow)

// Models and files.
QUILLON_PRINTERS_DECLARE(deep_version, Mdl_deep_ast::deep_version)
QUILLON_PRINTERS_DECLARE(deep_model_version, Mdl_deep_ast::deep_model_version)
QUILLON_PRINTERS_DECLARE(deep_model_body, Mdl_deep_ast::deep_model_body)
QUILLON_PRINTERS_DECLARE(deep_implementation_model, Mdl_deep_ast::deep_implementation_model)
QUILLON_PRINTERS_DECLARE(deep_implementation, Mdl_deep_ast::deep_implementation)
QUILLON_PRINTERS_DECLARE(deep_simulink_file, Mdl_deep_ast::deep_simulink_file)

}  // namespace quillon::Mdl_deep_ast_print
