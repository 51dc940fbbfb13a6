// Mdl_stateflow_explicit_ast: the Stateflow section that an explicit model carries beside its root system.
#pragma once
#include <vector>

#include "basics/describe.hpp"
#include "mdl/dast/mdl_stateflow_deep_ast.hpp"

namespace quillon::Mdl_stateflow_explicit_ast {

using explicit_stateflow_section_item = Mdl_stateflow_deep_ast::deep_stateflow_section_item;
using explicit_stateflow_section_items = std::vector<explicit_stateflow_section_item>;

struct Explicit_stateflow_section {
  explicit_stateflow_section_items items;
};
QUILLON_CONSTRUCTOR(Mdl_stateflow_explicit_ast, Explicit_stateflow_section, (items))
using explicit_stateflow_section = Explicit_stateflow_section;

}  // namespace quillon::Mdl_stateflow_explicit_ast
