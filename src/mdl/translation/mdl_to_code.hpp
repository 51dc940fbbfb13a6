// Mdl_to_code: the model road from a model tree (or an .mdl file) through every pass to the code
// model; the compile driver's compilation stage.
#pragma once
#include <string>

#include "mdl/action/mdl_rename_ast.hpp"
#include "mdl/translation/instructions.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_to_code {

// A model's or library's code; the empty code for an interface.
Instructions::code pass(const Mdl_rename_ast::rename_simulink_file& file);
Instructions::code treat_simulink_ast(const Mdl_ast::simulink_file& tree);
Instructions::code read_mdl_file(const std::string& file_name);

}  // namespace quillon::Mdl_to_code
