// Mdl_action_ast_print: the structural printers of the action model, printer_t and print_t for every
// type t; the link and connector-pair records print with the split model's names.
#pragma once
#include "basics/og_printer.hpp"
#include "mdl/action/mdl_action_ast.hpp"
#include "mdl/split/mdl_split_ast_print.hpp"

// Compiled once, in mdl_action_ast_print.cpp.
#define QUILLON_MDL_ACTION_AST_TYPES(X)                                                                \
  X(action_directed_connector_desc) X(action_event_connector_desc) X(action_connection_connector_desc) \
  X(action_directed_connector) X(action_connection_connector) X(action_directed_connectors)          \
  X(action_event_connectors) X(action_connection_connectors) X(action_link_desc) X(action_link)      \
  X(action_links) X(action_block) X(action_system) X(action_model) X(directed_connector_desc)

namespace quillon::Mdl_action_ast_print {

// Declares printer_t and print_t for every name in the list, each over the Mdl_action_ast type of
// the same name; the helper macro is undefined right after use so that it does not spread to the
// files that include this header.
#define QUILLON_MDL_ACTION_AST_DECLARE(name) QUILLON_PRINTERS_DECLARE(name, Mdl_action_ast::name)
QUILLON_MDL_ACTION_AST_TYPES(QUILLON_MDL_ACTION_AST_DECLARE)
#undef QUILLON_MDL_ACTION_AST_DECLARE
// The interface table of a file prints through its own printer.
QUILLON_PRINTERS_DECLARE(action_simulink_file, Mdl_action_ast::action_simulink_file)

// The generic printers, shared with the split model.
using Mdl_split_ast_print::print_explicit_block;
using Mdl_split_ast_print::print_explicit_model;
using Mdl_split_ast_print::print_explicit_simulink_file;
using Mdl_split_ast_print::print_explicit_system;
using Mdl_split_ast_print::print_poly_split_link;
using Mdl_split_ast_print::print_split_connector_port;
using Mdl_split_ast_print::print_split_link_connectors;
using Mdl_split_ast_print::printer_explicit_block;
using Mdl_split_ast_print::printer_explicit_model;
using Mdl_split_ast_print::printer_explicit_simulink_file;
using Mdl_split_ast_print::printer_explicit_system;
using Mdl_split_ast_print::printer_poly_split_link;
using Mdl_split_ast_print::printer_split_connector_port;
using Mdl_split_ast_print::printer_split_link_connectors;

// Since poly_action_link is poly_split_link, this printer only forwards to the split one with the
// same element printer pl and context c. Links of the two models therefore print in the same way.
template <class PL, class L>
void printer_poly_action_link(PL&& pl, Og_printer::context c, Format::formatter& f,
                              const Mdl_action_ast::poly_action_link<L>& v) {
  printer_poly_split_link(std::forward<PL>(pl), c, f, v);
}
// The print_ form is the printer_ form with the plain context filled in, so the caller gives no
// context; the two print_ functions below follow the same pattern.
template <class PL, class L>
void print_poly_action_link(PL&& pl, Format::formatter& f, const Mdl_action_ast::poly_action_link<L>& v) {
  printer_poly_split_link(std::forward<PL>(pl), Og_printer::context::Context_plain, f, v);
}
// Connector pairs print through the split printer: ps prints the S side and pd the D side, with
// context c passed on unchanged.
template <class PS, class PD, class S, class D>
void printer_action_link_connectors(PS&& ps, PD&& pd, Og_printer::context c, Format::formatter& f,
                                    const Mdl_action_ast::action_link_connectors<S, D>& v) {
  printer_split_link_connectors(std::forward<PS>(ps), std::forward<PD>(pd), c, f, v);
}
template <class PS, class PD, class S, class D>
void print_action_link_connectors(PS&& ps, PD&& pd, Format::formatter& f,
                                  const Mdl_action_ast::action_link_connectors<S, D>& v) {
  printer_split_link_connectors(std::forward<PS>(ps), std::forward<PD>(pd), Og_printer::context::Context_plain, f, v);
}
// One connector, a block name and a port description, with pp printing the description; the split
// printer does the work.
template <class PP, class P>
void printer_action_connector_port(PP&& pp, Og_printer::context c, Format::formatter& f,
                                   const Mdl_action_ast::action_connector_port<P>& v) {
  printer_split_connector_port(std::forward<PP>(pp), c, f, v);
}
// The plain-context form of the connector printer above.
template <class PP, class P>
void print_action_connector_port(PP&& pp, Format::formatter& f, const Mdl_action_ast::action_connector_port<P>& v) {
  printer_split_connector_port(std::forward<PP>(pp), Og_printer::context::Context_plain, f, v);
}

}  // namespace quillon::Mdl_action_ast_print
