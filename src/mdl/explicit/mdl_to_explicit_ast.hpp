// Mdl_to_explicit_ast: the explicit pass, and a model tree or an .mdl file read up to the explicit model.
#pragma once
#include <string>

#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl/explicit/mdl_explicit_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_to_explicit_ast {

// In debug mode the whole deep file is traced first; a model or library loads the configured
// interfaces before any of it is converted.
Mdl_explicit_ast::explicit_line_simulink_file pass(const Mdl_deep_ast::deep_simulink_file& file);

// "pass dast", then the explicit pass.
Mdl_explicit_ast::explicit_line_simulink_file treat_simulink_ast(const Mdl_ast::simulink_file& file);

// "mdl file parsing", "pass stateflow tree building", "pass dast", then the explicit pass.
Mdl_explicit_ast::explicit_line_simulink_file read_mdl_file(const std::string& file_name);

}  // namespace quillon::Mdl_to_explicit_ast
