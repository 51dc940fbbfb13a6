// The action pass's driver: only the model body's root system is replaced.
#include "mdl/action/mdl_to_action_ast.hpp"

#include <variant>

#include "mdl/action/mdl_action.hpp"
#include "mdl/split/mdl_to_split_ast.hpp"

namespace quillon::Mdl_to_action_ast {

namespace E = quillon::Mdl_explicit_ast;
namespace S = quillon::Mdl_split_ast;
namespace A = quillon::Mdl_action_ast;

// Each kind maps to the same kind over action links, so a library stays a library and only its
// model is converted.
A::action_simulink_file pass(const S::split_simulink_file& file) {
  if (const auto* m = std::get_if<E::Explicit_model<S::split_link>>(&file))
    return E::Explicit_model<A::action_link>{Mdl_action::action_model(m->model)};
  if (const auto* l = std::get_if<E::Explicit_library<S::split_link>>(&file))
    return E::Explicit_library<A::action_link>{Mdl_action::action_model(l->model)};
  // The interface table is copied, not converted; only the link type parameter changes.
  return E::Explicit_interface<A::action_link>{std::get<E::Explicit_interface<S::split_link>>(file).interface};
}

A::action_simulink_file treat_simulink_ast(const Mdl_ast::simulink_file& file) {
  // Everything up to the split model runs first, so its failures surface before any action
  // conversion.
  const S::split_simulink_file split_file = Mdl_to_split_ast::treat_simulink_ast(file);
  return pass(split_file);
}

A::action_simulink_file read_mdl_file(const std::string& file_name) {
  // Reading and parsing the file belong to the split stage; this call only adds the last step.
  const S::split_simulink_file split_file = Mdl_to_split_ast::read_mdl_file(file_name);
  return pass(split_file);
}

}  // namespace quillon::Mdl_to_action_ast
