// The structural printers of the block-interface tables, compiled once.
#include "mdl/explicit/mdl_interface_explicit_ast_print.hpp"

#include "basics/format.hpp"
#include "basics/hash_table_print.hpp"

namespace quillon::Mdl_interface_explicit_ast_print {

#define QUILLON_MDL_INTERFACE_EXPLICIT_AST_DEFINE(name) QUILLON_PRINTERS_DEFINE(name, Mdl_interface_explicit_ast::name)
QUILLON_MDL_INTERFACE_EXPLICIT_AST_TYPES(QUILLON_MDL_INTERFACE_EXPLICIT_AST_DEFINE)
#undef QUILLON_MDL_INTERFACE_EXPLICIT_AST_DEFINE

}  // namespace quillon::Mdl_interface_explicit_ast_print
