// Mdl_explicit_ast_print: the structural printers of an explicit file; the model's line printer comes first.
#pragma once
#include <utility>

#include "basics/og_printer.hpp"
#include "mdl/explicit/mdl_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast_print.hpp"
#include "mdl/explicit/mdl_interface_explicit_ast_print.hpp"

namespace quillon::Mdl_explicit_ast_print {

// The interface table prints through its own printer, compiled once.
template <class PL, class L>
void printer_explicit_simulink_file(PL&& pl, Og_printer::context c, Format::formatter& f,
                                    const Mdl_explicit_ast::explicit_simulink_file<L>& v) {
  using interface = Mdl_interface_explicit_ast::explicit_interface;
  Og_printer::with(Og_printer::for_type<L>(std::forward<PL>(pl)),
                   Og_printer::for_type<interface>(Mdl_interface_explicit_ast_print::printer_explicit_interface))(c, f,
                                                                                                               v);
}
template <class PL, class L>
void print_explicit_simulink_file(PL&& pl, Format::formatter& f, const Mdl_explicit_ast::explicit_simulink_file<L>& v) {
  printer_explicit_simulink_file(std::forward<PL>(pl), Og_printer::context::Context_plain, f, v);
}

QUILLON_PRINTERS_DECLARE(explicit_line_simulink_file, Mdl_explicit_ast::explicit_line_simulink_file)

}  // namespace quillon::Mdl_explicit_ast_print
