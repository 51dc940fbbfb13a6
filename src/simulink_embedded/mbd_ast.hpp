// Mbd_ast: the parsed tree of a Simulink Fcn-block expression, as the grammar builds it.
#pragma once
#include <string>
#include <variant>
#include <vector>

#include "basics/box.hpp"
#include "basics/describe.hpp"

namespace quillon::Mbd_ast {

struct Uparam;
struct Float;
struct String;
struct Ident;
struct Uparam_paren;
struct Uparam_bracket;
struct Param;
struct Unary_application;
struct Infix_application;
struct Application;
struct Field_access;
struct Parenthesis;

using expression = std::variant<Uparam, Float, String, Ident, Uparam_paren, Uparam_bracket, Param,
                                Unary_application, Infix_application, Application, Field_access, Parenthesis>;

// The bare input "u".
struct Uparam {};
QUILLON_CONSTRUCTOR(Mbd_ast, Uparam, ())
// A number, its text as written.
struct Float {
  std::string text;
};
QUILLON_CONSTRUCTOR(Mbd_ast, Float, (text))
struct String {
  std::string contents;
};
QUILLON_CONSTRUCTOR(Mbd_ast, String, (contents))
struct Ident {
  std::string name;
};
QUILLON_CONSTRUCTOR(Mbd_ast, Ident, (name))
// "u(e)".
struct Uparam_paren {
  Box<expression> index;
};
QUILLON_CONSTRUCTOR(Mbd_ast, Uparam_paren, (index))
// "u[e]".
struct Uparam_bracket {
  Box<expression> index;
};
QUILLON_CONSTRUCTOR(Mbd_ast, Uparam_bracket, (index))
// "u1", "u2" ...: the whole lexeme.
struct Param {
  std::string text;
};
QUILLON_CONSTRUCTOR(Mbd_ast, Param, (text))
struct Unary_application {
  std::string op;
  Box<expression> operand;
};
QUILLON_CONSTRUCTOR(Mbd_ast, Unary_application, (op, operand))
struct Infix_application {
  std::string op;
  Box<expression> left;
  Box<expression> right;
};
QUILLON_CONSTRUCTOR(Mbd_ast, Infix_application, (op, left, right))
struct Application {
  Box<expression> function;
  std::vector<expression> arguments;
};
QUILLON_CONSTRUCTOR(Mbd_ast, Application, (function, arguments))
struct Field_access {
  Box<expression> record;
  std::string field;
};
QUILLON_CONSTRUCTOR(Mbd_ast, Field_access, (record, field))
// Parentheses of the source are a node of their own.
struct Parenthesis {
  Box<expression> inner;
};
QUILLON_CONSTRUCTOR(Mbd_ast, Parenthesis, (inner))

}  // namespace quillon::Mbd_ast
