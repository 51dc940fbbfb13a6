// Mdl_to_action_ast: the action pass over a whole file, and a model tree or an .mdl file read up to
// the action model.
#pragma once
#include <string>

#include "mdl/action/mdl_action_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_to_action_ast {

// A model or library gets its root system through the action pass; an interface table passes unchanged.
Mdl_action_ast::action_simulink_file pass(const Mdl_split_ast::split_simulink_file& file);

// Up to the split pass, then the action pass.
Mdl_action_ast::action_simulink_file treat_simulink_ast(const Mdl_ast::simulink_file& file);
Mdl_action_ast::action_simulink_file read_mdl_file(const std::string& file_name);

}  // namespace quillon::Mdl_to_action_ast
