// Mdl_stateflow_explicit_ast_print: the structural printers of the explicit Stateflow section.
#pragma once
#include "basics/og_printer.hpp"
#include "mdl/explicit/mdl_stateflow_explicit_ast.hpp"

namespace quillon::Mdl_stateflow_explicit_ast_print {

// Each printer declared here has a QUILLON_PRINTERS_DEFINE of the same name and type in the
// matching source file. Since the explicit item is an alias of the deep Stateflow item, the item
// printer receives deep items unchanged.
QUILLON_PRINTERS_DECLARE(explicit_stateflow_section, Mdl_stateflow_explicit_ast::explicit_stateflow_section)
QUILLON_PRINTERS_DECLARE(explicit_stateflow_section_items, Mdl_stateflow_explicit_ast::explicit_stateflow_section_items)
QUILLON_PRINTERS_DECLARE(explicit_stateflow_section_item, Mdl_stateflow_explicit_ast::explicit_stateflow_section_item)

}  // namespace quillon::Mdl_stateflow_explicit_ast_print
