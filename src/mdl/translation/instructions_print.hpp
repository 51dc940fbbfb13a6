// Instructions_print: the structural printers of the code model, for debug traces and messages.
#pragma once
#include "basics/format.hpp"
#include "basics/og_printer.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Instructions_print {

// Declares, with one QUILLON_PRINTERS_DECLARE per type, a printer for each type of the
// Instructions code model, so debug traces and messages can show any part of a compiled model. The
// list goes from plain values such as naturals, model text, host identifiers and host strings,
// through Scicos fonts, colours, block types, parameter bindings and mask modes, to connectors,
// points, sizes, positions and simulation parameters. It ends with code, instruction and the whole
// t. In every line the first argument repeats the type's own name within Instructions.
QUILLON_PRINTERS_DECLARE(natural, Instructions::natural)
QUILLON_PRINTERS_DECLARE(mdl_text, Instructions::mdl_text)
QUILLON_PRINTERS_DECLARE(diagram_name, Instructions::diagram_name)
QUILLON_PRINTERS_DECLARE(host_id, Instructions::host_id)
QUILLON_PRINTERS_DECLARE(host_ident, Instructions::host_ident)
QUILLON_PRINTERS_DECLARE(host_block_ident, Instructions::host_block_ident)
QUILLON_PRINTERS_DECLARE(host_block_tag_ident, Instructions::host_block_tag_ident)
QUILLON_PRINTERS_DECLARE(host_diagram_ident, Instructions::host_diagram_ident)
QUILLON_PRINTERS_DECLARE(host_model_ident, Instructions::host_model_ident)
QUILLON_PRINTERS_DECLARE(host_function_ident, Instructions::host_function_ident)
QUILLON_PRINTERS_DECLARE(host_string, Instructions::host_string)
QUILLON_PRINTERS_DECLARE(scicos_font_size, Instructions::scicos_font_size)
QUILLON_PRINTERS_DECLARE(scicos_font_value, Instructions::scicos_font_value)
QUILLON_PRINTERS_DECLARE(scicos_color, Instructions::scicos_color)
QUILLON_PRINTERS_DECLARE(scicos_block_type, Instructions::scicos_block_type)
QUILLON_PRINTERS_DECLARE(scicos_ident, Instructions::scicos_ident)
QUILLON_PRINTERS_DECLARE(matlab_script, Instructions::matlab_script)
QUILLON_PRINTERS_DECLARE(code_value, Instructions::code_value)
QUILLON_PRINTERS_DECLARE(scicos_block_parameter_bindings, Instructions::scicos_block_parameter_bindings)
QUILLON_PRINTERS_DECLARE(scicos_block_parameter_binding, Instructions::scicos_block_parameter_binding)
QUILLON_PRINTERS_DECLARE(scicos_block_parameter_value, Instructions::scicos_block_parameter_value)
QUILLON_PRINTERS_DECLARE(evaluation_mode, Instructions::evaluation_mode)
QUILLON_PRINTERS_DECLARE(enable_mode, Instructions::enable_mode)
QUILLON_PRINTERS_DECLARE(visible_mode, Instructions::visible_mode)
QUILLON_PRINTERS_DECLARE(mask, Instructions::mask)
QUILLON_PRINTERS_DECLARE(mask_parameter, Instructions::mask_parameter)
QUILLON_PRINTERS_DECLARE(mask_parameter_value, Instructions::mask_parameter_value)
QUILLON_PRINTERS_DECLARE(context, Instructions::context)
QUILLON_PRINTERS_DECLARE(workspace, Instructions::workspace)
QUILLON_PRINTERS_DECLARE(directed_connector_src, Instructions::directed_connector_src)
QUILLON_PRINTERS_DECLARE(directed_connector_dst, Instructions::directed_connector_dst)
QUILLON_PRINTERS_DECLARE(connection_connector_src, Instructions::connection_connector_src)
QUILLON_PRINTERS_DECLARE(connection_connector_dst, Instructions::connection_connector_dst)
QUILLON_PRINTERS_DECLARE(scicos_point, Instructions::scicos_point)
QUILLON_PRINTERS_DECLARE(scicos_size, Instructions::scicos_size)
QUILLON_PRINTERS_DECLARE(scicos_position, Instructions::scicos_position)
QUILLON_PRINTERS_DECLARE(scicos_simulation_parameters, Instructions::scicos_simulation_parameters)
QUILLON_PRINTERS_DECLARE(code, Instructions::code)
QUILLON_PRINTERS_DECLARE(instruction, Instructions::instruction)
QUILLON_PRINTERS_DECLARE(t, Instructions::t)

}  // namespace quillon::Instructions_print
