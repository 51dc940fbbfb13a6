// Ast_types_print: structural printers of the model text types.
#pragma once
#include "basics/og_printer.hpp"
#include "infra/ast_types.hpp"

namespace quillon::Ast_types {
// The natural inside prints as a plain integer.
inline void quillon_print(Og_printer::context c, Format::formatter& f, const Mdl_port_number& p) {
  Og_printer::layout::constructor_open(c, f, "Ast_types", "Mdl_port_number", 1);
  Og_printer::printer_Int(Og_printer::context::Context_argument, f, p.number.to_int());
  Og_printer::layout::constructor_close(c, f, 1);
}
}  // namespace quillon::Ast_types

namespace quillon::Ast_types_print {

// A natural prints as a plain integer.
inline void printer_natural(Og_printer::context c, Format::formatter& f, const Ast_types::natural& n) {
  Og_printer::printer_Int(c, f, n.to_int());
}
inline void print_natural(Format::formatter& f, const Ast_types::natural& n) {
  printer_natural(Og_printer::context::Context_plain, f, n);
}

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
