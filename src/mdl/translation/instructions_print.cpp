// Instructions_print: the structural printers of the code model, compiled once here.
#include "mdl/translation/instructions_print.hpp"

#include "mdl/translation/concat_list_print.hpp"

namespace quillon::Instructions_print {

// Each line defines the printer that the included header declares under the same name.
// concat_list_print.hpp is included for the Concat_list::clist that code is built on. Since t is
// an alias of instruction, two printers are defined for the same type under two names. The list
// also covers plain aliases such as host_id, which is a std::string, and natural, so every name
// the code model exports has a printer.
QUILLON_PRINTERS_DEFINE(natural, Instructions::natural)
QUILLON_PRINTERS_DEFINE(mdl_text, Instructions::mdl_text)
QUILLON_PRINTERS_DEFINE(diagram_name, Instructions::diagram_name)
QUILLON_PRINTERS_DEFINE(host_id, Instructions::host_id)
QUILLON_PRINTERS_DEFINE(host_ident, Instructions::host_ident)
QUILLON_PRINTERS_DEFINE(host_block_ident, Instructions::host_block_ident)
QUILLON_PRINTERS_DEFINE(host_block_tag_ident, Instructions::host_block_tag_ident)
QUILLON_PRINTERS_DEFINE(host_diagram_ident, Instructions::host_diagram_ident)
QUILLON_PRINTERS_DEFINE(host_model_ident, Instructions::host_model_ident)
QUILLON_PRINTERS_DEFINE(host_function_ident, Instructions::host_function_ident)
QUILLON_PRINTERS_DEFINE(host_string, Instructions::host_string)
QUILLON_PRINTERS_DEFINE(scicos_font_size, Instructions::scicos_font_size)
QUILLON_PRINTERS_DEFINE(scicos_font_value, Instructions::scicos_font_value)
QUILLON_PRINTERS_DEFINE(scicos_color, Instructions::scicos_color)
QUILLON_PRINTERS_DEFINE(scicos_block_type, Instructions::scicos_block_type)
QUILLON_PRINTERS_DEFINE(scicos_ident, Instructions::scicos_ident)
QUILLON_PRINTERS_DEFINE(matlab_script, Instructions::matlab_script)
QUILLON_PRINTERS_DEFINE(code_value, Instructions::code_value)
QUILLON_PRINTERS_DEFINE(scicos_block_parameter_bindings, Instructions::scicos_block_parameter_bindings)
QUILLON_PRINTERS_DEFINE(scicos_block_parameter_binding, Instructions::scicos_block_parameter_binding)
QUILLON_PRINTERS_DEFINE(scicos_block_parameter_value, Instructions::scicos_block_parameter_value)
QUILLON_PRINTERS_DEFINE(evaluation_mode, Instructions::evaluation_mode)
QUILLON_PRINTERS_DEFINE(enable_mode, Instructions::enable_mode)
QUILLON_PRINTERS_DEFINE(visible_mode, Instructions::visible_mode)
QUILLON_PRINTERS_DEFINE(mask, Instructions::mask)
QUILLON_PRINTERS_DEFINE(mask_parameter, Instructions::mask_parameter)
QUILLON_PRINTERS_DEFINE(mask_parameter_value, Instructions::mask_parameter_value)
QUILLON_PRINTERS_DEFINE(context, Instructions::context)
QUILLON_PRINTERS_DEFINE(workspace, Instructions::workspace)
QUILLON_PRINTERS_DEFINE(directed_connector_src, Instructions::directed_connector_src)
QUILLON_PRINTERS_DEFINE(directed_connector_dst, Instructions::directed_connector_dst)
QUILLON_PRINTERS_DEFINE(connection_connector_src, Instructions::connection_connector_src)
QUILLON_PRINTERS_DEFINE(connection_connector_dst, Instructions::connection_connector_dst)
QUILLON_PRINTERS_DEFINE(scicos_point, Instructions::scicos_point)
QUILLON_PRINTERS_DEFINE(scicos_size, Instructions::scicos_size)
QUILLON_PRINTERS_DEFINE(scicos_position, Instructions::scicos_position)
QUILLON_PRINTERS_DEFINE(scicos_simulation_parameters, Instructions::scicos_simulation_parameters)
QUILLON_PRINTERS_DEFINE(code, Instructions::code)
QUILLON_PRINTERS_DEFINE(instruction, Instructions::instruction)
QUILLON_PRINTERS_DEFINE(t, Instructions::t)

}  // namespace quillon::Instructions_print
