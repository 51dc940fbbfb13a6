// Mdl_interface_explicit_ast_print: the structural printers of the block-interface tables.
#pragma once
#include "basics/og_printer.hpp"
#include "mdl/explicit/mdl_interface_explicit_ast.hpp"

// This one list of types serves both sides: it is expanded here into printer declarations and in
// the source file into definitions. A type added here therefore gets both, and the two sides
// cannot drift apart.
#define QUILLON_MDL_INTERFACE_EXPLICIT_AST_TYPES(X)                                                    \
  X(explicit_interface_block_desc) X(explicit_interface_block_parameters_table) X(explicit_interface_block) \
  X(explicit_interface_block_table) X(explicit_interface) X(explicit_interfaces)

namespace quillon::Mdl_interface_explicit_ast_print {

#define QUILLON_MDL_INTERFACE_EXPLICIT_AST_DECLARE(name) QUILLON_PRINTERS_DECLARE(name, Mdl_interface_explicit_ast::name)
// Each listed type gets printers for the matching type in Mdl_interface_explicit_ast.
QUILLON_MDL_INTERFACE_EXPLICIT_AST_TYPES(QUILLON_MDL_INTERFACE_EXPLICIT_AST_DECLARE)
#undef QUILLON_MDL_INTERFACE_EXPLICIT_AST_DECLARE

}  // namespace quillon::Mdl_interface_explicit_ast_print
