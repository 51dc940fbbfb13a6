// Mbd_deep_ast: the translated embedded expression, made by scoping and rewritten by translation.
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "basics/box.hpp"
#include "basics/describe.hpp"
#include "simulink_embedded/mbd_predefined.hpp"

namespace quillon::Mbd_deep_ast {

// These are declared ahead so that the variant can be named before the structs. The structs then
// refer back to it through Box and vectors.
struct Sime_float;
struct Sime_string;
struct Sime_variable;
struct Sime_uparam_paren;
struct Sime_uparam_bracket;
struct Sime_input;
struct Sime_unary_application;
struct Sime_infix_application;
struct Sime_unary_prim_application;
struct Sime_binary_prim_application;
struct Sime_application;
struct Sime_field_access;
struct Sime_parenthesis;

using expression =
    std::variant<Sime_float, Sime_string, Sime_variable, Sime_uparam_paren, Sime_uparam_bracket, Sime_input,
                 Sime_unary_application, Sime_infix_application, Sime_unary_prim_application,
                 Sime_binary_prim_application, Sime_application, Sime_field_access, Sime_parenthesis>;

// A number, its text as written (with a folded minus sign in front after translation).
struct Sime_float {
  std::string text;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_float, (text))
struct Sime_string {
  std::string contents;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_string, (contents))
struct Sime_variable {
  // It comes from global_of_string: one of the unary functions, one of the binary functions, or
  // Other_name with the text as written.
  Mbd_predefined::global name;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_variable, (name))
// An input whose index is not a constant.
struct Sime_uparam_paren {
  // A scoped expression, printed inside "u (...)".
  Box<expression> index;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_uparam_paren, (index))
struct Sime_uparam_bracket {
  // Printed inside "u [...]".
  Box<expression> index;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_uparam_bracket, (index))
// The block input of that number.
struct Sime_input {
  // It is 1 for a bare "u" and n for "un". It prints as "u" followed by the number, so "u" comes
  // back as "u1".
  std::int64_t number;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_input, (number))
struct Sime_unary_application {
  // Printed as "+", "-" or "~".
  Mbd_predefined::unary_op op;
  Box<expression> operand;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_unary_application, (op, operand))
struct Sime_infix_application {
  // Printed by its named-back text, so Ne prints "~=" and Or prints "|".
  Mbd_predefined::binary_op op;
  Box<expression> left;
  Box<expression> right;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_infix_application, (op, left, right))
struct Sime_unary_prim_application {
  // The printer maps Fabs, Ln and Sgn to "abs", "log" and "sign".
  Mbd_predefined::unary_prim prim;
  Box<expression> argument;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_unary_prim_application, (prim, argument))
struct Sime_binary_prim_application {
  // With Pow or Power, the node prints as first ^ second rather than as a call.
  Mbd_predefined::binary_prim prim;
  Box<expression> first;
  Box<expression> second;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_binary_prim_application, (prim, first, second))
struct Sime_application {
  Box<expression> function;
  // Arguments keep their source order and may be empty.
  std::vector<expression> arguments;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_application, (function, arguments))
struct Sime_field_access {
  Box<expression> record;
  // The field name as written.
  std::string field;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_field_access, (record, field))
struct Sime_parenthesis {
  // As scoping builds it, inner is never itself a Sime_parenthesis.
  Box<expression> inner;
};
QUILLON_CONSTRUCTOR(Mbd_deep_ast, Sime_parenthesis, (inner))

}  // namespace quillon::Mbd_deep_ast
