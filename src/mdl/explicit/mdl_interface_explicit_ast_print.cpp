// The structural printers of the block-interface tables, compiled once.
#include "mdl/explicit/mdl_interface_explicit_ast_print.hpp"

#include "basics/format.hpp"
#include "basics/hash_table_print.hpp"

namespace quillon::Mdl_interface_explicit_ast_print {

QUILLON_PRINTERS_DEFINE(explicit_interface_block_desc, Mdl_interface_explicit_ast::explicit_interface_block_desc)
QUILLON_PRINTERS_DEFINE(explicit_interface_block_parameters_table,
                        Mdl_interface_explicit_ast::explicit_interface_block_parameters_table)
QUILLON_PRINTERS_DEFINE(explicit_interface_block, Mdl_interface_explicit_ast::explicit_interface_block)
QUILLON_PRINTERS_DEFINE(explicit_interface_block_table, Mdl_interface_explicit_ast::explicit_interface_block_table)
QUILLON_PRINTERS_DEFINE(explicit_interface, Mdl_interface_explicit_ast::explicit_interface)
QUILLON_PRINTERS_DEFINE(explicit_interfaces, Mdl_interface_explicit_ast::explicit_interfaces)

}  // namespace quillon::Mdl_interface_explicit_ast_print
