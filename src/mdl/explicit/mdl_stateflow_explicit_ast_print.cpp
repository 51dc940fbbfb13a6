// The structural printers of the explicit Stateflow section, compiled once.
#include "mdl/explicit/mdl_stateflow_explicit_ast_print.hpp"

#include "basics/format.hpp"
#include "basics/hash_table_print.hpp"

namespace quillon::Mdl_stateflow_explicit_ast_print {

QUILLON_PRINTERS_DEFINE(explicit_stateflow_section, Mdl_stateflow_explicit_ast::explicit_stateflow_section)
QUILLON_PRINTERS_DEFINE(explicit_stateflow_section_items, Mdl_stateflow_explicit_ast::explicit_stateflow_section_items)
QUILLON_PRINTERS_DEFINE(explicit_stateflow_section_item, Mdl_stateflow_explicit_ast::explicit_stateflow_section_item)

}  // namespace quillon::Mdl_stateflow_explicit_ast_print
