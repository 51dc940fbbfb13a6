// Mdl_rename_ast_print: the structural printers of the rename model, printer_t and print_t for every
// type t; the link and connector-pair records print with the split model's names.
#pragma once
#include <utility>

#include "basics/og_printer.hpp"
#include "mdl/action/mdl_action_ast_print.hpp"
#include "mdl/action/mdl_rename_ast.hpp"

// Compiled once, in mdl_rename_ast_print.cpp.
#define QUILLON_MDL_RENAME_AST_TYPES(X)                                                                   \
  X(natural) X(connection_port_info) X(rename_connection_connector_desc) X(rename_directed_connector)   \
  X(rename_connection_connector) X(rename_connection_connectors) X(rename_directed_connectors)          \
  X(rename_event_connectors) X(rename_link_desc) X(rename_link) X(rename_links) X(rename_block)         \
  X(rename_system) X(rename_model)

namespace quillon::Mdl_rename_ast_print {

#define QUILLON_MDL_RENAME_AST_DECLARE(name) QUILLON_PRINTERS_DECLARE(name, Mdl_rename_ast::name)
QUILLON_MDL_RENAME_AST_TYPES(QUILLON_MDL_RENAME_AST_DECLARE)
#undef QUILLON_MDL_RENAME_AST_DECLARE
// The interface table of a file prints through its own printer.
QUILLON_PRINTERS_DECLARE(rename_simulink_file, Mdl_rename_ast::rename_simulink_file)

// Shared with the action and split models.
using Mdl_action_ast_print::print_action_directed_connectors;
using Mdl_action_ast_print::print_action_event_connectors;
using Mdl_action_ast_print::print_action_link_connectors;
using Mdl_action_ast_print::print_explicit_block;
using Mdl_action_ast_print::print_explicit_model;
using Mdl_action_ast_print::print_explicit_simulink_file;
using Mdl_action_ast_print::print_explicit_system;
using Mdl_action_ast_print::printer_action_directed_connectors;
using Mdl_action_ast_print::printer_action_event_connectors;
using Mdl_action_ast_print::printer_action_link_connectors;
using Mdl_action_ast_print::printer_explicit_block;
using Mdl_action_ast_print::printer_explicit_model;
using Mdl_action_ast_print::printer_explicit_simulink_file;
using Mdl_action_ast_print::printer_explicit_system;

template <class PL, class L>
void printer_poly_rename_link(PL&& pl, Og_printer::context c, Format::formatter& f,
                              const Mdl_rename_ast::poly_rename_link<L>& v) {
  Mdl_split_ast_print::printer_poly_split_link(std::forward<PL>(pl), c, f, v);
}
template <class PL, class L>
void print_poly_rename_link(PL&& pl, Format::formatter& f, const Mdl_rename_ast::poly_rename_link<L>& v) {
  Mdl_split_ast_print::printer_poly_split_link(std::forward<PL>(pl), Og_printer::context::Context_plain, f, v);
}

}  // namespace quillon::Mdl_rename_ast_print
