// Mbd_deep_ast_pprint: prints a translated Fcn-block expression in the Scicos expression syntax.
#pragma once
#include "basics/format.hpp"
#include "simulink_embedded/mbd_deep_ast.hpp"

namespace quillon::Mbd_deep_ast_pprint {

void pprint(Format::formatter& ppf, const Mbd_deep_ast::expression& e);

// "+", "-", and "~" for not.
void print_unary_op(Format::formatter& ppf, const Mbd_predefined::unary_op& op);
void print_binary_op(Format::formatter& ppf, const Mbd_predefined::binary_op& op);
// The Scicos name: "fabs" prints "abs", "ln" "log", "sgn" "sign".
void print_unary_prim(Format::formatter& ppf, const Mbd_predefined::unary_prim& p);
void print_binary_prim(Format::formatter& ppf, const Mbd_predefined::binary_prim& p);
void print_variable(Format::formatter& ppf, const Mbd_predefined::global& g);
// False for "pow" and "power", which print as the infix "^".
bool is_prefix_binary_prim(Mbd_predefined::binary_prim p);
// Closed forms stand as operands without parentheses.
bool is_closed_expression(const Mbd_deep_ast::expression& e);
void pprint_closed_expression(Format::formatter& ppf, const Mbd_deep_ast::expression& e);
// The arguments separated by ", ".
void print_args(Format::formatter& ppf, const std::vector<Mbd_deep_ast::expression>& args);

}  // namespace quillon::Mbd_deep_ast_pprint
