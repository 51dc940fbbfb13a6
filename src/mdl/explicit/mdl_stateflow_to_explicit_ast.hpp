// Mdl_stateflow_to_explicit_ast: the model's Stateflow section carried into the explicit model.
#pragma once
#include "mdl/dast/mdl_stateflow_deep_ast.hpp"
#include "mdl/explicit/mdl_stateflow_explicit_ast.hpp"

namespace quillon::Mdl_stateflow_to_explicit_ast {

inline const Mdl_stateflow_explicit_ast::explicit_stateflow_section_item& explicit_stateflow_section_item(
    const Mdl_stateflow_deep_ast::deep_stateflow_section_item& item) {
  return item;
}
// The items unchanged, in the reverse of the deep order (which is the reverse of the file's).
Mdl_stateflow_explicit_ast::explicit_stateflow_section explicit_stateflow_section(
    const Mdl_stateflow_deep_ast::deep_stateflow_section& section);

}  // namespace quillon::Mdl_stateflow_to_explicit_ast
