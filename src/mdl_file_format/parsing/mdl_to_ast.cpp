// The .mdl reading pass (Mdl_to_ast).
#include "mdl_file_format/parsing/mdl_to_ast.hpp"

#include "basics/errors.hpp"
#include "configuration/configuration.hpp"
#include "mdl_file_format/parsing/mdl_to_parsing_ast.hpp"

namespace quillon::Mdl_to_ast {
namespace {

Mdl_ast::simulink_file stateflow_tree_building(const Mdl_parsing_ast::simulink_file&) {
  throw Failure("Mdl_parsing_ast_to_mdl_ast.parsing_simulink_file_to_ast_simulink_file is not built yet");
}

}  // namespace

Mdl_ast::simulink_file read_mdl_file(const std::string& file_name) {
  const Mdl_parsing_ast::simulink_file parsed =
      Configuration::fdebug_call("mdl file parsing", &Mdl_to_parsing_ast::pass, file_name);
  return Configuration::fdebug_call("pass stateflow tree building", &stateflow_tree_building, parsed);
}

}  // namespace quillon::Mdl_to_ast
