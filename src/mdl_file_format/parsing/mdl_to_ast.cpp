// The .mdl reading pass (Mdl_to_ast).
#include "mdl_file_format/parsing/mdl_to_ast.hpp"

#include "configuration/configuration.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast_to_mdl_ast.hpp"
#include "mdl_file_format/parsing/mdl_to_parsing_ast.hpp"

namespace quillon::Mdl_to_ast {

// Runs the two steps in order, and the parsing tree is moved into the second. If the first step
// ends the run with End_of_run, the tree-building step never starts.
Mdl_ast::simulink_file read_mdl_file(const std::string& file_name) {
  Mdl_parsing_ast::simulink_file parsed =
      Configuration::fdebug_call("mdl file parsing", &Mdl_to_parsing_ast::pass, file_name);
  // Whatever fdebug_call returns from the second step is returned unchanged as the model tree.
  return Configuration::fdebug_call("pass stateflow tree building",
                                    &Mdl_parsing_ast_to_mdl_ast::parsing_simulink_file_to_ast_simulink_file,
                                    std::move(parsed));
}

}  // namespace quillon::Mdl_to_ast
