// The Stateflow section of the explicit model.
#include "mdl/explicit/mdl_stateflow_to_explicit_ast.hpp"

namespace quillon::Mdl_stateflow_to_explicit_ast {

Mdl_stateflow_explicit_ast::explicit_stateflow_section explicit_stateflow_section(
    const Mdl_stateflow_deep_ast::deep_stateflow_section& section) {
  const auto& items = section.items;
  // The reverse iterators copy the items from last to first. Deep items [c, b, a] become the
  // explicit section [a, b, c], which is the order of the file.
  return Mdl_stateflow_explicit_ast::Explicit_stateflow_section{
      Mdl_stateflow_explicit_ast::explicit_stateflow_section_items(items.rbegin(), items.rend())};
}

}  // namespace quillon::Mdl_stateflow_to_explicit_ast
