// The structural printers of the explicit model's leaf types, compiled once.
#include "mdl/explicit/mdl_basics_explicit_ast_print.hpp"

#include "basics/format.hpp"

namespace quillon::Mdl_basics_explicit_ast_print {

#define QUILLON_MDL_BASICS_EXPLICIT_AST_DEFINE(name) QUILLON_PRINTERS_DEFINE(name, Mdl_basics_explicit_ast::name)
QUILLON_MDL_BASICS_EXPLICIT_AST_TYPES(QUILLON_MDL_BASICS_EXPLICIT_AST_DEFINE)
#undef QUILLON_MDL_BASICS_EXPLICIT_AST_DEFINE

}  // namespace quillon::Mdl_basics_explicit_ast_print
