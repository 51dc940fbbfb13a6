// Mdl_to_deep_ast: the named step "pass dast", and an .mdl file read up to the deep model.
#pragma once
#include <string>

#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_to_deep_ast {

// The step's name in the debug traces "Starting %s" and "Ending %s".
inline constexpr const char* pass_name = "pass dast";

// "pass dast": Mdl_ast_to_deep_ast::simulink_file_to_deep_ast framed by Configuration::fdebug_call.
Mdl_deep_ast::deep_simulink_file pass(const Mdl_ast::simulink_file& file);

// "mdl file parsing", "pass stateflow tree building", then "pass dast".
Mdl_deep_ast::deep_simulink_file read_mdl_file(const std::string& file_name);

}  // namespace quillon::Mdl_to_deep_ast
