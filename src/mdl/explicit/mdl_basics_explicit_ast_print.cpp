// The structural printers of the explicit model's leaf types, compiled once; a deep type under an
// explicit name forwards to the deep module's printer.
#include "mdl/explicit/mdl_basics_explicit_ast_print.hpp"

#include "basics/format.hpp"
#include "mdl/dast/mdl_basics_deep_ast_print.hpp"
#include "mdl/dast/mdl_deep_ast_print.hpp"
#include "mdl/dast/mdl_stateflow_deep_ast_print.hpp"

namespace quillon::Mdl_basics_explicit_ast_print {

// Defines both printers for one explicit type name. printer_name hands its context, formatter and
// value unchanged to printer_other of the chosen module, so the explicit type prints exactly as
// that deep printer prints it, with no prefix of this module. print_name is the entry point and
// starts from Context_plain. The forwarding call compiles only while the explicit type is accepted
// by the other printer's parameter.
#define QUILLON_FORWARD(name, module, other)                                                            \
  void printer_##name(Og_printer::context c, Format::formatter& f, const Mdl_basics_explicit_ast::name& v) { \
    module::printer_##other(c, f, v);                                                                   \
  }                                                                                                     \
  void print_##name(Format::formatter& f, const Mdl_basics_explicit_ast::name& v) {                     \
    printer_##name(Og_printer::context::Context_plain, f, v);                                           \
  }
// The three shorthands differ only in which module's printer receives the value: the basics deep
// AST, the deep model or the stateflow deep AST. The second argument is that printer's suffix and
// need not mirror the explicit name; for example, explicit_array goes to deep_array_description
// and explicit_vendor_bindings goes to vendor_bindings.
#define QUILLON_BASICS(name, other) QUILLON_FORWARD(name, Mdl_basics_deep_ast_print, other)
#define QUILLON_DEEP(name, other) QUILLON_FORWARD(name, Mdl_deep_ast_print, other)
#define QUILLON_STATEFLOW(name, other) QUILLON_FORWARD(name, Mdl_stateflow_deep_ast_print, other)

// Each line defines the printer pair for one name that the header's type list declares through
// QUILLON_PRINTERS_DECLARE. Every listed name must be defined exactly once, either by one of these
// forwards or by QUILLON_GENERIC below. Moving a type from a forward to the generic printer
// changes its output from the deep type's form to this module's own.
QUILLON_BASICS(explicit_value, deep_value)
QUILLON_BASICS(explicit_binding, deep_binding)
QUILLON_BASICS(explicit_bindings, deep_bindings)
QUILLON_BASICS(explicit_points, deep_points)
QUILLON_BASICS(explicit_color, deep_color)
QUILLON_BASICS(explicit_rotation, deep_rotation)
QUILLON_BASICS(explicit_mirror, deep_mirror)
QUILLON_BASICS(explicit_number_of_regular_ports, deep_number_of_regular_ports)
QUILLON_BASICS(explicit_number_of_implicit_ports, deep_number_of_implicit_ports)
QUILLON_BASICS(explicit_position, deep_position)
QUILLON_BASICS(explicit_state, deep_state)
QUILLON_BASICS(explicit_tag, deep_tag)
QUILLON_BASICS(explicit_zorder, deep_zorder)
QUILLON_BASICS(explicit_block_name, deep_block_name)
QUILLON_BASICS(explicit_block_port, deep_block_port)
QUILLON_BASICS(explicit_port_number, deep_port_number)
QUILLON_BASICS(explicit_block_ports, deep_block_ports)
QUILLON_BASICS(explicit_ports_description, deep_ports_description)
QUILLON_BASICS(explicit_line_name, deep_line_name)
QUILLON_BASICS(explicit_placement, deep_placement)
QUILLON_BASICS(explicit_drop_shadow, deep_drop_shadow)
QUILLON_BASICS(explicit_font_and_colors, deep_font_and_colors)
QUILLON_BASICS(explicit_font_size, deep_font_size)
QUILLON_BASICS(explicit_font_angle, deep_font_angle)
QUILLON_BASICS(explicit_font_weight, deep_font_weight)
QUILLON_BASICS(explicit_annotation_position, deep_annotation_position)
QUILLON_BASICS(explicit_annotation_graphical_default, deep_annotation_graphical_default)
QUILLON_BASICS(explicit_branch, deep_branch)
QUILLON_BASICS(explicit_mask_parameter_style, deep_mask_parameter_style)
QUILLON_BASICS(explicit_mask_parameter_evaluation, deep_mask_parameter_evaluation)
QUILLON_BASICS(explicit_mask_parameter_enable, deep_mask_parameter_enable)
QUILLON_BASICS(explicit_mask_parameter_visible, deep_mask_parameter_visible)
QUILLON_BASICS(explicit_source_code, deep_source_code)
QUILLON_DEEP(explicit_array, deep_array_description)
QUILLON_DEEP(explicit_object, deep_object_description)
QUILLON_DEEP(explicit_vendor_bindings, vendor_bindings)
QUILLON_DEEP(explicit_block_reference_type, deep_block_reference_type)
QUILLON_DEEP(explicit_model_version, deep_model_version)
QUILLON_DEEP(explicit_model_workspace_data, deep_model_workspace_data)
QUILLON_DEEP(explicit_active_configuration, deep_model_configuration)
QUILLON_STATEFLOW(explicit_stateflow_name, deep_stateflow_name)
QUILLON_STATEFLOW(explicit_stateflow_chart_file_number, deep_stateflow_chart_file_number)
#undef QUILLON_STATEFLOW
#undef QUILLON_DEEP
#undef QUILLON_BASICS
#undef QUILLON_FORWARD

// The foundation and model-tree types, and the module's own types.
#define QUILLON_GENERIC(name) QUILLON_PRINTERS_DEFINE(name, Mdl_basics_explicit_ast::name)
QUILLON_GENERIC(natural)
QUILLON_GENERIC(mdl_text)
QUILLON_GENERIC(mdl_font_name)
QUILLON_GENERIC(explicit_show_name)
QUILLON_GENERIC(explicit_hide_automatic_name)
QUILLON_GENERIC(explicit_treat_as_atomic_unit)
QUILLON_GENERIC(explicit_system_sample_time)
QUILLON_GENERIC(explicit_zoom_factor)
QUILLON_GENERIC(explicit_sid)
QUILLON_GENERIC(explicit_annotation_graphical_defaults)
QUILLON_GENERIC(explicit_branches)
QUILLON_GENERIC(explicit_mask_parameter_ident)
QUILLON_GENERIC(explicit_mask_parameter_prompt)
QUILLON_GENERIC(explicit_mask_parameter_rank)
QUILLON_GENERIC(explicit_mask_type)
QUILLON_GENERIC(explicit_mask_description)
QUILLON_GENERIC(explicit_block_regular_type)
QUILLON_GENERIC(explicit_sf_block_type)
QUILLON_GENERIC(explicit_font)
QUILLON_GENERIC(explicit_mask_parameter_value)
QUILLON_GENERIC(explicit_mask_parameter)
QUILLON_GENERIC(explicit_mask_parameters)
QUILLON_GENERIC(explicit_mask)
QUILLON_GENERIC(explicit_block_type)
QUILLON_GENERIC(explicit_model_body_kind)
#undef QUILLON_GENERIC

}  // namespace quillon::Mdl_basics_explicit_ast_print
