// Mdl_to_deep_ast: the named step "pass dast", and an .mdl file read up to the deep model.
#include "mdl/dast/mdl_to_deep_ast.hpp"

#include "configuration/say.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast_structure.hpp"
#include "mdl_file_format/parsing/mdl_to_ast.hpp"

namespace quillon::Mdl_to_deep_ast {

Mdl_deep_ast::deep_simulink_file pass(const Mdl_ast::simulink_file& file) {
  return Say::fdebug_call(pass_name, Mdl_ast_to_deep_ast::simulink_file_to_deep_ast, file);
}

Mdl_deep_ast::deep_simulink_file read_mdl_file(const std::string& file_name) {
  return pass(Mdl_to_ast::read_mdl_file(file_name));
}

}  // namespace quillon::Mdl_to_deep_ast
