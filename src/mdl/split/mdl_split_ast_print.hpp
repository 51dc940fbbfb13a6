// Mdl_split_ast_print: the structural printers of the split model, printer_t and print_t for every
// type t; those of the types generic in a type parameter take its printer first.
#pragma once
#include <utility>

#include "basics/og_printer.hpp"
#include "mdl/explicit/mdl_explicit_ast_print.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast_print.hpp"
#include "mdl/split/mdl_split_ast.hpp"

// The printers of the types that are not generic are compiled once, in mdl_split_ast_print.cpp.
#define QUILLON_MDL_SPLIT_AST_TYPES(X)                                                                  \
  X(block_name) X(line_name) X(port_number) X(labels_option) X(explicit_font) X(explicit_relative_points) \
  X(split_connection_connector_desc) X(directed_connector_desc) X(activation_connector_desc)          \
  X(activation_connector) X(dst_directed_connector_desc) X(split_directed_link_connectors)            \
  X(split_connection_link_connectors) X(split_link_desc) X(split_link) X(split_links) X(split_block)  \
  X(split_system) X(split_model)

namespace quillon::Mdl_split_ast_print {

#define QUILLON_MDL_SPLIT_AST_DECLARE(name) QUILLON_PRINTERS_DECLARE(name, Mdl_split_ast::name)
QUILLON_MDL_SPLIT_AST_TYPES(QUILLON_MDL_SPLIT_AST_DECLARE)
#undef QUILLON_MDL_SPLIT_AST_DECLARE
// The interface table of a file prints through its own printer.
QUILLON_PRINTERS_DECLARE(split_simulink_file, Mdl_split_ast::split_simulink_file)

// The description printer first.
template <class PL, class L>
void printer_poly_split_link(PL&& pl, Og_printer::context c, Format::formatter& f,
                             const Mdl_split_ast::poly_split_link<L>& v) {
  Og_printer::with(Og_printer::for_type<L>(std::forward<PL>(pl)))(c, f, v);
}
template <class PL, class L>
void print_poly_split_link(PL&& pl, Format::formatter& f, const Mdl_split_ast::poly_split_link<L>& v) {
  printer_poly_split_link(std::forward<PL>(pl), Og_printer::context::Context_plain, f, v);
}

// The source description printer, then the destination's.
template <class PS, class PD, class S, class D>
void printer_split_link_connectors(PS&& ps, PD&& pd, Og_printer::context c, Format::formatter& f,
                                   const Mdl_split_ast::split_link_connectors<S, D>& v) {
  if constexpr (std::is_same_v<S, D>)
    Og_printer::with(Og_printer::for_type<S>(std::forward<PS>(ps)))(c, f, v);
  else
    Og_printer::with(Og_printer::for_type<S>(std::forward<PS>(ps)), Og_printer::for_type<D>(std::forward<PD>(pd)))(
        c, f, v);
}
template <class PS, class PD, class S, class D>
void print_split_link_connectors(PS&& ps, PD&& pd, Format::formatter& f,
                                 const Mdl_split_ast::split_link_connectors<S, D>& v) {
  printer_split_link_connectors(std::forward<PS>(ps), std::forward<PD>(pd), Og_printer::context::Context_plain, f, v);
}

// The description printer first.
template <class PP, class P>
void printer_split_connector_port(PP&& pp, Og_printer::context c, Format::formatter& f,
                                  const Mdl_split_ast::split_connector_port<P>& v) {
  Mdl_implementation_explicit_ast_print::printer_explicit_connector_port(std::forward<PP>(pp), c, f, v);
}
template <class PP, class P>
void print_split_connector_port(PP&& pp, Format::formatter& f, const Mdl_split_ast::split_connector_port<P>& v) {
  printer_split_connector_port(std::forward<PP>(pp), Og_printer::context::Context_plain, f, v);
}

// The link printer first: the explicit printers.
using Mdl_implementation_explicit_ast_print::print_explicit_block;
using Mdl_implementation_explicit_ast_print::print_explicit_model;
using Mdl_implementation_explicit_ast_print::print_explicit_system;
using Mdl_implementation_explicit_ast_print::printer_explicit_block;
using Mdl_implementation_explicit_ast_print::printer_explicit_model;
using Mdl_implementation_explicit_ast_print::printer_explicit_system;
using Mdl_explicit_ast_print::print_explicit_simulink_file;
using Mdl_explicit_ast_print::printer_explicit_simulink_file;

}  // namespace quillon::Mdl_split_ast_print
