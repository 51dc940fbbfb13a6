// Mbd_predefined: the operators and functions an Fcn-block expression knows by name, and what an
// identifier denotes.
#pragma once
#include <string>
#include <variant>

#include "basics/describe.hpp"

namespace quillon::Mbd_predefined {

// "+", "-", "!".
enum class unary_op { Plus, Minus, Not };
QUILLON_ENUM(Mbd_predefined, unary_op, Plus, Minus, Not)

// Recognised from "||" "&&" "==" "<" ">" "<=" ">=" "!=" "+" "-" "*" "/" "^", in this order.
enum class binary_op { Or, And, Eq, Lt, Gt, Le, Ge, Ne, Add, Sub, Mul, Div, Pow };
QUILLON_ENUM(Mbd_predefined, binary_op, Or, And, Eq, Lt, Gt, Le, Ge, Ne, Add, Sub, Mul, Div, Pow)

enum class unary_prim {
  Abs, Acos, Acosh, Asin, Asinh, Atan, Atanh, Ceil, Cos, Cosh, Exp, Fabs, Floor, Round, Int, Inv,
  Ln, Log, Log10, Sgn, Sin, Sinh, Sqrt, Tan, Tanh
};
QUILLON_ENUM(Mbd_predefined, unary_prim, Abs, Acos, Acosh, Asin, Asinh, Atan, Atanh, Ceil, Cos, Cosh, Exp,
             Fabs, Floor, Round, Int, Inv, Ln, Log, Log10, Sgn, Sin, Sinh, Sqrt, Tan, Tanh)

enum class binary_prim { Pow, Power, Atan2, Hypot, Min, Max, Rem };
QUILLON_ENUM(Mbd_predefined, binary_prim, Pow, Power, Atan2, Hypot, Min, Max, Rem)

struct Unary_prim {
  unary_prim prim;
};
QUILLON_CONSTRUCTOR(Mbd_predefined, Unary_prim, (prim))
struct Binary_prim {
  binary_prim prim;
};
QUILLON_CONSTRUCTOR(Mbd_predefined, Binary_prim, (prim))
// A variable, a constant, or a function the translator does not know.
struct Other_name {
  std::string name;
};
QUILLON_CONSTRUCTOR(Mbd_predefined, Other_name, (name))
using global = std::variant<Unary_prim, Binary_prim, Other_name>;

// Text to value; an unknown text raises Not_found.
unary_op unary_op_of_string(const std::string& s);
binary_op binary_op_of_string(const std::string& s);
unary_prim unary_prim_of_string(const std::string& s);
binary_prim binary_prim_of_string(const std::string& s);

// The text a value is named back as.
const std::string& string_of_unary_op(unary_op v);
const std::string& string_of_binary_op(binary_op v);
const std::string& string_of_unary_prim(unary_prim v);
const std::string& string_of_binary_prim(binary_prim v);

// The unary functions, then the binary ones; any other name is Other_name. Never fails.
global global_of_string(const std::string& s);
std::string string_of_global(const global& g);

}  // namespace quillon::Mbd_predefined
