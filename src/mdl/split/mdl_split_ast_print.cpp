// The structural printers of the split model's types that are not generic, compiled once.
#include "mdl/split/mdl_split_ast_print.hpp"

#include "basics/format.hpp"

namespace quillon::Mdl_split_ast_print {

#define QUILLON_MDL_SPLIT_AST_DEFINE(name) QUILLON_PRINTERS_DEFINE(name, Mdl_split_ast::name)
QUILLON_MDL_SPLIT_AST_TYPES(QUILLON_MDL_SPLIT_AST_DEFINE)
#undef QUILLON_MDL_SPLIT_AST_DEFINE

void printer_split_simulink_file(Og_printer::context c, Format::formatter& f, const Mdl_split_ast::split_simulink_file& v) {
  Mdl_explicit_ast_print::printer_explicit_simulink_file(printer_split_link, c, f, v);
}
void print_split_simulink_file(Format::formatter& f, const Mdl_split_ast::split_simulink_file& v) {
  printer_split_simulink_file(Og_printer::context::Context_plain, f, v);
}

}  // namespace quillon::Mdl_split_ast_print
