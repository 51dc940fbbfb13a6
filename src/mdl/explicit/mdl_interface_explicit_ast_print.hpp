// Mdl_interface_explicit_ast_print: the structural printers of the block-interface tables.
#pragma once
#include "basics/og_printer.hpp"
#include "mdl/explicit/mdl_interface_explicit_ast.hpp"

namespace quillon::Mdl_interface_explicit_ast_print {

QUILLON_PRINTERS_DECLARE(explicit_interface_block_desc, Mdl_interface_explicit_ast::explicit_interface_block_desc)
QUILLON_PRINTERS_DECLARE(explicit_interface_block_parameters_table,
                         Mdl_interface_explicit_ast::explicit_interface_block_parameters_table)
QUILLON_PRINTERS_DECLARE(explicit_interface_block, Mdl_interface_explicit_ast::explicit_interface_block)
QUILLON_PRINTERS_DECLARE(explicit_interface_block_table, Mdl_interface_explicit_ast::explicit_interface_block_table)
QUILLON_PRINTERS_DECLARE(explicit_interface, Mdl_interface_explicit_ast::explicit_interface)
QUILLON_PRINTERS_DECLARE(explicit_interfaces, Mdl_interface_explicit_ast::explicit_interfaces)

}  // namespace quillon::Mdl_interface_explicit_ast_print
