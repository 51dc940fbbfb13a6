// The structural printer of the explicit pass's file, compiled once.
#include "mdl/explicit/mdl_explicit_ast_print.hpp"

#include "basics/format.hpp"

namespace quillon::Mdl_explicit_ast_print {

// Fixes the generic file printer to the explicit_line link type by passing printer_explicit_line
// as the line printer. The template then dispatches the model, library and interface alternatives.
void printer_explicit_line_simulink_file(Og_printer::context c, Format::formatter& f,
                                         const Mdl_explicit_ast::explicit_line_simulink_file& v) {
  printer_explicit_simulink_file(Mdl_implementation_explicit_ast_print::printer_explicit_line, c, f, v);
}
void print_explicit_line_simulink_file(Format::formatter& f, const Mdl_explicit_ast::explicit_line_simulink_file& v) {
  printer_explicit_line_simulink_file(Og_printer::context::Context_plain, f, v);
}

}  // namespace quillon::Mdl_explicit_ast_print
