// The rename pass's driver: only the model body's root system is replaced.
#include "mdl/action/mdl_to_rename_ast.hpp"

#include <variant>

#include "mdl/action/mdl_rename.hpp"
#include "mdl/action/mdl_to_action_ast.hpp"

namespace quillon::Mdl_to_rename_ast {

namespace E = quillon::Mdl_explicit_ast;
namespace A = quillon::Mdl_action_ast;
namespace R = quillon::Mdl_rename_ast;

// A model and a library go through the same rename_model call, and the wrapper kind is kept.
R::rename_simulink_file pass(const A::action_simulink_file& file) {
  if (const auto* m = std::get_if<E::Explicit_model<A::action_link>>(&file))
    return E::Explicit_model<R::rename_link>{Mdl_rename::rename_model(m->model)};
  if (const auto* l = std::get_if<E::Explicit_library<A::action_link>>(&file))
    return E::Explicit_library<R::rename_link>{Mdl_rename::rename_model(l->model)};
  // The interface table is copied; only the link type parameter changes, from action to rename
  // links.
  return E::Explicit_interface<R::rename_link>{std::get<E::Explicit_interface<A::action_link>>(file).interface};
}

R::rename_simulink_file treat_simulink_ast(const Mdl_ast::simulink_file& file) {
  // The split and action passes run first, so their failures stop the call before the rename pass.
  const A::action_simulink_file action_file = Mdl_to_action_ast::treat_simulink_ast(file);
  return pass(action_file);
}

R::rename_simulink_file read_mdl_file(const std::string& file_name) {
  // Reading goes through the action stage's reader, which itself starts from the split stage's
  // reader.
  const A::action_simulink_file action_file = Mdl_to_action_ast::read_mdl_file(file_name);
  return pass(action_file);
}

}  // namespace quillon::Mdl_to_rename_ast
