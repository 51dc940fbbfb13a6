// The structural printers of the rename model's types that are not generic, compiled once.
#include "mdl/action/mdl_rename_ast_print.hpp"

#include "basics/format.hpp"

namespace quillon::Mdl_rename_ast_print {

#define QUILLON_MDL_RENAME_AST_DEFINE(name) QUILLON_PRINTERS_DEFINE(name, Mdl_rename_ast::name)
QUILLON_MDL_RENAME_AST_TYPES(QUILLON_MDL_RENAME_AST_DEFINE)
#undef QUILLON_MDL_RENAME_AST_DEFINE

void printer_rename_simulink_file(Og_printer::context c, Format::formatter& f,
                                  const Mdl_rename_ast::rename_simulink_file& v) {
  Mdl_explicit_ast_print::printer_explicit_simulink_file(printer_rename_link, c, f, v);
}
void print_rename_simulink_file(Format::formatter& f, const Mdl_rename_ast::rename_simulink_file& v) {
  printer_rename_simulink_file(Og_printer::context::Context_plain, f, v);
}

}  // namespace quillon::Mdl_rename_ast_print
