// The model road's passes, kept apart from the code model's headers until the compilation lands.
#include "compiler/mdl_model_passes.hpp"

#include "configuration/say.hpp"
#include "mdl/action/mdl_to_action_ast.hpp"
#include "mdl/action/mdl_to_rename_ast.hpp"

namespace quillon::Mdl_model_passes {

void treat_simulink_ast(const Mdl_ast::simulink_file& tree) {
  const Mdl_action_ast::action_simulink_file action_file = Mdl_to_action_ast::treat_simulink_ast(tree);
  const Mdl_rename_ast::rename_simulink_file renamed = Mdl_to_rename_ast::pass(action_file);
  (void)renamed;
  Say::fatal_error("code-model compilation is not built yet");
}

}  // namespace quillon::Mdl_model_passes
