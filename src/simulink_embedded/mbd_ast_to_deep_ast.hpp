// Mbd_ast_to_deep_ast: scoping of a parsed Fcn-block expression: names looked up among the predefined
// ones, inputs numbered.
#pragma once
#include <cstdint>
#include <string>

#include "simulink_embedded/mbd_ast.hpp"
#include "simulink_embedded/mbd_deep_ast.hpp"

namespace quillon::Mbd_ast_to_deep_ast {

Mbd_deep_ast::expression deep(const Mbd_ast::expression& e);
// "u" is input 1; "u12" is input 12. A number out of range fails with "int_of_string".
std::int64_t deep_parameter(const std::string& text);

}  // namespace quillon::Mbd_ast_to_deep_ast
