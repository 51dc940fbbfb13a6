// The structural printers of the explicit model's types that are not generic, compiled once.
#include "mdl/explicit/mdl_implementation_explicit_ast_print.hpp"

#include "basics/format.hpp"

namespace quillon::Mdl_implementation_explicit_ast_print {

#define QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_DEFINE(name) \
  QUILLON_PRINTERS_DEFINE(name, Mdl_implementation_explicit_ast::name)
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_TYPES(QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_DEFINE)
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_DEFINE(explicit_line_model)
#undef QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_DEFINE

}  // namespace quillon::Mdl_implementation_explicit_ast_print
