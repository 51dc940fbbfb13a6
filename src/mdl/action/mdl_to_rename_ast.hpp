// Mdl_to_rename_ast: the rename pass over a whole file, and a model tree or an .mdl file read up to
// the rename model.
#pragma once
#include <string>

#include "mdl/action/mdl_action_ast.hpp"
#include "mdl/action/mdl_rename_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_to_rename_ast {

// A model or library gets its root system through the rename pass; an interface table passes unchanged.
Mdl_rename_ast::rename_simulink_file pass(const Mdl_action_ast::action_simulink_file& file);

// Up to the action pass, then the rename pass.
Mdl_rename_ast::rename_simulink_file treat_simulink_ast(const Mdl_ast::simulink_file& file);
Mdl_rename_ast::rename_simulink_file read_mdl_file(const std::string& file_name);

}  // namespace quillon::Mdl_to_rename_ast
