// Ast_types_print: structural printers of the model text types.
#pragma once
#include "basics/og_printer.hpp"
#include "infra/ast_types.hpp"

namespace quillon::Ast_types_print {
// natural is Unatural_types::natural and mdl_font_name is std::string, so these two printers cover
// types defined elsewhere under this header's names. The other printers cover the wrapped types of
// ast_types.hpp.
QUILLON_PRINTERS(natural, Ast_types::natural)
QUILLON_PRINTERS(mdl_name, Ast_types::mdl_name)
QUILLON_PRINTERS(mdl_path, Ast_types::mdl_path)
QUILLON_PRINTERS(mdl_text, Ast_types::mdl_text)
QUILLON_PRINTERS(mdl_code, Ast_types::mdl_code)
QUILLON_PRINTERS(mdl_shallow_code, Ast_types::mdl_shallow_code)
QUILLON_PRINTERS(mdl_bool, Ast_types::mdl_bool)
QUILLON_PRINTERS(mdl_port_number, Ast_types::mdl_port_number)
QUILLON_PRINTERS(mdl_font_name, Ast_types::mdl_font_name)
QUILLON_PRINTERS(mdl_font, Ast_types::mdl_font)
}  // namespace quillon::Ast_types_print
