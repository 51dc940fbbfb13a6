// The reading pass of .mdl files (Mdl_to_ast): a model, library or block-interface file to the
// model tree, in two named steps.
#pragma once
#include <string>

#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_to_ast {

// "mdl file parsing" (Mdl_to_parsing_ast::pass), then "pass stateflow tree building", each
// framed by the debug traces of Configuration::fdebug_call. Lexical and parse errors pass to the
// caller (see Mdl_to_parsing_ast for their messages and statuses).
Mdl_ast::simulink_file read_mdl_file(const std::string& file_name);

}  // namespace quillon::Mdl_to_ast
