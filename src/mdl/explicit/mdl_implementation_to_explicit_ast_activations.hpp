// Mdl_implementation_to_explicit_ast (activations): how sub-systems and blocks are activated
// (enabled, triggered, by an if action), from the port blocks of a sub-system's body and from a
// block's port flags, with the small accessors of a block's graphics and parameters.
#pragma once
#include <optional>

#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/explicit/mdl_basics_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

// The text compared exactly: "either", "falling", "function-call", "rising", "unset". A value that
// is not a string fails with the "Inheritance: " error; an unknown text with an explicit-phase error.
Mdl_implementation_explicit_ast::explicit_trigger_type explicit_trigger_type_of_deep_value(
    const Mdl_basics_deep_ast::deep_value& value);
// TriggerType of the table, "unset" when absent.
Mdl_implementation_explicit_ast::explicit_trigger_type find_trigger_type(
    const Mdl_implementation_explicit_ast::explicit_binding_table& table);
// "case", "default", "else", "elseif", "then", "unset", as for trigger types.
Mdl_implementation_explicit_ast::explicit_action_type explicit_action_type_of_deep_value(
    const Mdl_basics_deep_ast::deep_value& value);
Mdl_implementation_explicit_ast::explicit_action_type find_action_type(
    const Mdl_implementation_explicit_ast::explicit_binding_table& table);

using explicit_line_sub_system_activation =
    Mdl_implementation_explicit_ast::explicit_sub_system_activation<Mdl_implementation_explicit_ast::explicit_line>;

// The activation after seeing one block of the sub-system's body: EnablePort, TriggerPort and
// ActionPort blocks change it or conflict with it; every other block leaves it.
explicit_line_sub_system_activation find_desc(
    const explicit_line_sub_system_activation& current,
    const Mdl_implementation_explicit_ast::explicit_block<Mdl_implementation_explicit_ast::explicit_line>& block);
// find_desc over the direct children of the body, first to last.
explicit_line_sub_system_activation find_sub_system_explicit_activation(
    const explicit_line_sub_system_activation& initial,
    const Mdl_implementation_explicit_ast::explicit_system<Mdl_implementation_explicit_ast::explicit_line>& body);

// From the enable, trigger and if-action flags of the block's ports description.
Mdl_implementation_explicit_ast::explicit_simple_block_activation find_block_explicit_activation(
    const Mdl_implementation_explicit_ast::explicit_block_body& body);

// An activated sub-system is treated as an atomic unit, whatever the model said.
Mdl_basics_explicit_ast::explicit_treat_as_atomic_unit correct_treat_as_atomic_unit_option(
    const Mdl_basics_explicit_ast::explicit_treat_as_atomic_unit& setting,
    const explicit_line_sub_system_activation& activation);

// ---- Accessors ----------------------------------------------------------------------------------

inline const Mdl_implementation_explicit_ast::explicit_block_graphical& explicit_block_graphical(
    const Mdl_implementation_explicit_ast::explicit_block_body& body) {
  return body.explicit_block_all_bindings.explicit_block_graphical;
}
inline const Mdl_basics_explicit_ast::explicit_ports_description& get_ports_description(
    const Mdl_implementation_explicit_ast::explicit_block_body& body) {
  return explicit_block_graphical(body).explicit_block_ports_description;
}
template <class L>
const Mdl_implementation_explicit_ast::explicit_block_graphical& get_explicit_block_graphical(
    const Mdl_implementation_explicit_ast::explicit_block<L>& block) {
  return explicit_block_graphical(*block.explicit_block_body);
}
template <class L>
const Mdl_basics_explicit_ast::explicit_ports_description& get_explicit_block_ports_description(
    const Mdl_implementation_explicit_ast::explicit_block<L>& block) {
  return get_ports_description(*block.explicit_block_body);
}
template <class L>
const Mdl_implementation_explicit_ast::explicit_block_parameters& get_explicit_block_parameters(
    const Mdl_implementation_explicit_ast::explicit_block<L>& block) {
  return block.explicit_block_body->explicit_block_all_bindings.explicit_block_parameters;
}

}  // namespace quillon::Mdl_implementation_to_explicit_ast
