// Mdl_to_split_ast: the split pass over a whole file, and a model tree or an .mdl file read up to
// the split model.
#pragma once
#include <string>

#include "mdl/explicit/mdl_explicit_ast.hpp"
#include "mdl/split/mdl_split_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_to_split_ast {

// A model or library gets its root system split; an interface table passes unchanged.
Mdl_split_ast::split_simulink_file pass(const Mdl_explicit_ast::explicit_line_simulink_file& file);

// Up to the explicit pass, then the split pass.
Mdl_split_ast::split_simulink_file treat_simulink_ast(const Mdl_ast::simulink_file& file);
Mdl_split_ast::split_simulink_file read_mdl_file(const std::string& file_name);

}  // namespace quillon::Mdl_to_split_ast
