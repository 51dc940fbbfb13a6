// Ast_node_print: the structural printer of a node, given the printers of its description and
// of its information.
#pragma once
#include "basics/og_printer.hpp"
#include "matlab/parsing/ast_node.hpp"

namespace quillon::Ast_node_print {

template <class PD, class PI, class D, class I>
void printer_ast_node(PD pd, PI pi, Og_printer::context c, Format::formatter& f, const Ast_node::ast_node<D, I>& n) {
  Og_printer::with(Og_printer::for_type<D>(pd), Og_printer::for_type<I>(pi))(c, f, n);
}
template <class PD, class PI, class D, class I>
void printer_t(PD pd, PI pi, Og_printer::context c, Format::formatter& f, const Ast_node::ast_node<D, I>& n) {
  printer_ast_node(pd, pi, c, f, n);
}

// A callback for "%t" printing the node at the top level; it holds its own copy of the node
// (the description is shared, not copied), so it may outlive the argument.
template <class PD, class PI, class D, class I>
auto print_ast_node(PD pd, PI pi, const Ast_node::ast_node<D, I>& n) {
  return [pd, pi, n](Format::formatter& f) { printer_ast_node(pd, pi, Og_printer::context::Context_plain, f, n); };
}

}  // namespace quillon::Ast_node_print
