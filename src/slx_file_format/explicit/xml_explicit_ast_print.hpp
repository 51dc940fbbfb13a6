// Xml_explicit_ast_print: the structural printers of the explicit SLX tree, printer_t and print_t
// for every type t; print_explicit_blockdiagram is the debug dump of a whole model.
#pragma once
#include "basics/og_printer.hpp"
#include "slx_file_format/explicit/xml_explicit_ast.hpp"

// Every type prints with the generic structural printer (the priorities 0 to 3 are its four
// contexts), compiled once in xml_explicit_ast_print.cpp. Another name for a type prints as that
// type. One line per type, by layer.
#define QUILLON_XML_EXPLICIT_AST_TYPES(X)                                                              \
  /* values, bindings, objects and arrays */                                                           \
  X(explicit_version) X(explicit_model_version) X(explicit_reference) X(explicit_list_type)           \
  X(explicit_position) X(explicit_dimension) X(explicit_object_id) X(explicit_encoding)               \
  X(parameter_class) X(explicit_cell_class) X(explicit_field_class) X(explicit_document_value)       \
  X(explicit_binding) X(explicit_bindings) X(explicit_custom_property) X(explicit_cell)               \
  X(explicit_matstruct_item) X(explicit_matstruct_items) X(explicit_array) X(explicit_array_item)     \
  X(explicit_array_items) X(explicit_object) X(explicit_object_item) X(explicit_object_items)         \
  X(explicit_list)                                                                                     \
  /* systems, blocks, lines and ports */                                                               \
  X(sid) X(explicit_system) X(explicit_blocks) X(explicit_block) X(explicit_block_items)               \
  X(explicit_block_item) X(explicit_port) X(explicit_port_items) X(explicit_port_item)                \
  X(explicit_lines) X(explicit_line) X(explicit_line_items) X(explicit_line_item) X(explicit_branch)  \
  X(explicit_branch_items) X(explicit_branch_item) X(explicit_annotations) X(explicit_annotation)      \
  X(explicit_connectors) X(explicit_connector) X(explicit_block_parameter_defaults)                    \
  X(explicit_block_parameter_default)                                                                  \
  /* model, configuration and defaults */                                                              \
  X(explicit_xml_model) X(explicit_blockdiagram) X(explicit_model_sections)                            \
  X(explicit_implementation_section_item) X(explicit_section) X(explicit_model_workspace)             \
  X(explicit_model_configuration) X(explicit_configuration_set) X(explicit_system_defaults)           \
  X(explicit_block_defaults) X(explicit_annotation_defaults) X(explicit_line_defaults)                 \
  X(explicit_mask_defaults) X(explicit_mask_parameter_defaults) X(config_manager_settings)            \
  X(editor_settings) X(simulation_settings) X(verification) X(external_mode)                          \
  X(model_reference_settings) X(concurrent_execution_settings)                                         \
  /* Stateflow */                                                                                      \
  X(explicit_id) X(explicit_ssid_number) X(explicit_data_id) X(explicit_debug) X(explicit_target_items) \
  X(explicit_active_state_output) X(explicit_src) X(explicit_dst) X(explicit_slide)                   \
  X(explicit_sub_view_s) X(explicit_fixpt) X(explicit_stateflow_array) X(explicit_range)              \
  X(explicit_eml) X(explicit_simulink) X(explicit_layout_info) X(explicit_table_ui_prefs)             \
  X(explicit_transition_cell_items) X(explicit_instance_items) X(explicit_event_item)                 \
  X(explicit_event_items) X(explicit_stateflow_section) X(explicit_stateflow_section_items)           \
  X(explicit_stateflow_section_item) X(explicit_machine) X(explicit_machine_items)                    \
  X(explicit_machine_item) X(explicit_instance) X(explicit_children) X(explicit_child)                \
  X(explicit_chart) X(explicit_chart_items) X(explicit_chart_item) X(explicit_state)                  \
  X(explicit_state_items) X(explicit_state_item) X(explicit_transition) X(explicit_transition_items)  \
  X(explicit_transition_item) X(explicit_junction) X(explicit_junction_items)                         \
  X(explicit_junction_item) X(explicit_event) X(explicit_data) X(explicit_data_items)                 \
  X(explicit_data_item) X(explicit_props) X(explicit_props_items) X(explicit_props_item)              \
  X(explicit_type) X(explicit_type_items) X(explicit_type_item) X(explicit_target) X(explicit_table)  \
  X(explicit_table_items) X(explicit_table_item) X(explicit_state_cell) X(explicit_transition_cell)   \
  X(explicit_autogen) X(explicit_autogen_items) X(explicit_autogen_item) X(explicit_truth_table)      \
  X(explicit_truth_table_items) X(explicit_truth_table_item)

namespace quillon::Xml_explicit_ast_print {

// Each X(name) in the list becomes QUILLON_PRINTERS_DECLARE(name, Xml_explicit_ast::name). For
// example, X(explicit_binding) declares the printers of Xml_explicit_ast::explicit_binding, among
// them print_explicit_binding, which add_binding in the systems classifier hands to
// Format::fprintf. The .cpp expands this same list with QUILLON_PRINTERS_DEFINE, so one edit to
// the list adds both declaration and definition, and the two cannot name different types.
#define QUILLON_XML_EXPLICIT_AST_DECLARE(name) QUILLON_PRINTERS_DECLARE(name, Xml_explicit_ast::name)
// Expanded over every name in the list at once, so a type left out of the list gets no printer.
// Several names are aliases of one type, such as explicit_debug, explicit_src and explicit_dst,
// which are all explicit_bindings, yet each alias still gets its own printer name. The macro is
// undefined right after, so the name stays free for the .cpp, which uses its own expansion macro.
QUILLON_XML_EXPLICIT_AST_TYPES(QUILLON_XML_EXPLICIT_AST_DECLARE)
#undef QUILLON_XML_EXPLICIT_AST_DECLARE

}  // namespace quillon::Xml_explicit_ast_print
