// Mdl_basics_explicit_ast_print: the structural printers of the explicit model's leaf types,
// printer_t and print_t for every type t.
#pragma once
#include "basics/og_printer.hpp"
#include "mdl/explicit/mdl_basics_explicit_ast.hpp"

// A type that is another module's type prints exactly as that type does (an explicit value as a
// deep value); only the seven types of the module's own print "Mdl_basics_explicit_ast.".
// The printers are compiled once, in mdl_basics_explicit_ast_print.cpp.
#define QUILLON_MDL_BASICS_EXPLICIT_AST_TYPES(X)                                                    \
  X(natural) X(mdl_text) X(mdl_font_name) X(explicit_value) X(explicit_binding) X(explicit_bindings) \
  X(explicit_points) X(explicit_color) X(explicit_rotation) X(explicit_mirror)                      \
  X(explicit_number_of_regular_ports) X(explicit_number_of_implicit_ports) X(explicit_position)     \
  X(explicit_state) X(explicit_tag) X(explicit_zorder) X(explicit_block_name) X(explicit_block_port) \
  X(explicit_port_number) X(explicit_block_ports) X(explicit_ports_description) X(explicit_line_name) \
  X(explicit_placement) X(explicit_drop_shadow) X(explicit_show_name) X(explicit_hide_automatic_name) \
  X(explicit_treat_as_atomic_unit) X(explicit_system_sample_time) X(explicit_zoom_factor)           \
  X(explicit_sid) X(explicit_font_and_colors) X(explicit_font_size) X(explicit_font_angle)           \
  X(explicit_font_weight) X(explicit_annotation_position) X(explicit_annotation_graphical_defaults)  \
  X(explicit_annotation_graphical_default) X(explicit_branches) X(explicit_branch)                  \
  X(explicit_mask_parameter_ident) X(explicit_mask_parameter_style) X(explicit_mask_parameter_prompt) \
  X(explicit_mask_parameter_evaluation) X(explicit_mask_parameter_enable)                           \
  X(explicit_mask_parameter_visible) X(explicit_source_code) X(explicit_stateflow_name)             \
  X(explicit_stateflow_chart_file_number) X(explicit_mask_parameter_rank) X(explicit_mask_type)     \
  X(explicit_mask_description) X(explicit_array) X(explicit_object) X(explicit_vendor_bindings)     \
  X(explicit_block_regular_type) X(explicit_block_reference_type) X(explicit_sf_block_type)         \
  X(explicit_model_version) X(explicit_model_workspace_data) X(explicit_active_configuration)       \
  X(explicit_font) X(explicit_mask_parameter_value) X(explicit_mask_parameter)                      \
  X(explicit_mask_parameters) X(explicit_mask) X(explicit_block_type) X(explicit_model_body_kind)

namespace quillon::Mdl_basics_explicit_ast_print {

#define QUILLON_MDL_BASICS_EXPLICIT_AST_DECLARE(name) \
  QUILLON_PRINTERS_DECLARE(name, Mdl_basics_explicit_ast::name)
QUILLON_MDL_BASICS_EXPLICIT_AST_TYPES(QUILLON_MDL_BASICS_EXPLICIT_AST_DECLARE)
#undef QUILLON_MDL_BASICS_EXPLICIT_AST_DECLARE

}  // namespace quillon::Mdl_basics_explicit_ast_print
