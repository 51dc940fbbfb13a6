// Mbd_predefined: the operators and functions an Fcn-block expression knows by name, and what an
// identifier denotes.
#include "simulink_embedded/mbd_predefined.hpp"

#include <array>
#include <cstddef>
#include <utility>

#include "basics/errors.hpp"

namespace quillon::Mbd_predefined {

namespace {

// recognised is the text accepted when reading, value is the enumerator, and named_back is the
// text printed for it.
template <class V>
struct entry {
  const char* recognised;
  V value;
  std::string named_back;
};

// Reading "!" gives Not and naming it back gives "!" again; the deep printer shows it as "~".
const std::array<entry<unary_op>, 3> unary_ops{{
    {"+", unary_op::Plus, "+"},
    {"-", unary_op::Minus, "-"},
    {"!", unary_op::Not, "!"},
}};

// Three operators are named back differently from how they are read: "||" as "|", "&&" as "&", and
// "!=" as "~=".
const std::array<entry<binary_op>, 13> binary_ops{{
    {"||", binary_op::Or, "|"},
    {"&&", binary_op::And, "&"},
    {"==", binary_op::Eq, "=="},
    {"<", binary_op::Lt, "<"},
    {">", binary_op::Gt, ">"},
    {"<=", binary_op::Le, "<="},
    {">=", binary_op::Ge, ">="},
    {"!=", binary_op::Ne, "~="},
    {"+", binary_op::Add, "+"},
    {"-", binary_op::Sub, "-"},
    {"*", binary_op::Mul, "*"},
    {"/", binary_op::Div, "/"},
    {"^", binary_op::Pow, "^"},
}};

// "sign" is a second spelling of "sgn"; it is named back as "sgn".
const std::array<entry<unary_prim>, 26> unary_prims{{
    {"abs", unary_prim::Abs, "abs"},       {"acos", unary_prim::Acos, "acos"},
    {"acosh", unary_prim::Acosh, "acosh"}, {"asin", unary_prim::Asin, "asin"},
    {"asinh", unary_prim::Asinh, "asinh"}, {"atan", unary_prim::Atan, "atan"},
    {"atanh", unary_prim::Atanh, "atanh"}, {"ceil", unary_prim::Ceil, "ceil"},
    {"cos", unary_prim::Cos, "cos"},       {"cosh", unary_prim::Cosh, "cosh"},
    {"exp", unary_prim::Exp, "exp"},       {"fabs", unary_prim::Fabs, "fabs"},
    {"floor", unary_prim::Floor, "floor"}, {"round", unary_prim::Round, "round"},
    {"int", unary_prim::Int, "int"},       {"inv", unary_prim::Inv, "inv"},
    {"ln", unary_prim::Ln, "ln"},          {"log", unary_prim::Log, "log"},
    {"log10", unary_prim::Log10, "log10"}, {"sgn", unary_prim::Sgn, "sgn"},
    {"sin", unary_prim::Sin, "sin"},       {"sinh", unary_prim::Sinh, "sinh"},
    {"sqrt", unary_prim::Sqrt, "sqrt"},    {"tan", unary_prim::Tan, "tan"},
    {"tanh", unary_prim::Tanh, "tanh"},    {"sign", unary_prim::Sgn, "sgn"},
}};

// Pow and Power are separate values, and both are named back under their own name.
const std::array<entry<binary_prim>, 7> binary_prims{{
    {"pow", binary_prim::Pow, "pow"},
    {"power", binary_prim::Power, "power"},
    {"atan2", binary_prim::Atan2, "atan2"},
    {"hypot", binary_prim::Hypot, "hypot"},
    {"min", binary_prim::Min, "min"},
    {"max", binary_prim::Max, "max"},
    {"rem", binary_prim::Rem, "rem"},
}};

// A linear scan in table order, where the first exact match wins. A text with no match throws
// Not_found; there is no case folding or trimming.
template <class V, std::size_t N>
V of_string(const std::array<entry<V>, N>& table, const std::string& s) {
  for (const entry<V>& e : table)
    if (s == e.recognised) return e.value;
  throw Not_found();
}

// Tables list each value first in declaration order, so the value is its own index.
template <class V, std::size_t N>
const std::string& to_string(const std::array<entry<V>, N>& table, V v) {
  // For example, Sgn is enumerator 19, so unary_prims[19] gives "sgn". The extra "sign" entry sits
  // at index 25, past every enumerator, so it is reached only when reading.
  return table[static_cast<std::size_t>(v)].named_back;
}

}  // namespace

// Each of the four readers scans its own table and throws Not_found for an unknown text.
unary_op unary_op_of_string(const std::string& s) { return of_string(unary_ops, s); }
binary_op binary_op_of_string(const std::string& s) { return of_string(binary_ops, s); }
unary_prim unary_prim_of_string(const std::string& s) { return of_string(unary_prims, s); }
binary_prim binary_prim_of_string(const std::string& s) { return of_string(binary_prims, s); }

// Each of the four writers indexes its own table by the enumerator.
const std::string& string_of_unary_op(unary_op v) { return to_string(unary_ops, v); }
const std::string& string_of_binary_op(binary_op v) { return to_string(binary_ops, v); }
const std::string& string_of_unary_prim(unary_prim v) { return to_string(unary_prims, v); }
const std::string& string_of_binary_prim(binary_prim v) { return to_string(binary_prims, v); }

// The unary table is tried first, then the binary one. For example, "sign" gives Unary_prim{Sgn},
// "atan2" gives Binary_prim{Atan2}, and "x" gives Other_name{"x"}.
global global_of_string(const std::string& s) {
  try {
    return Unary_prim{unary_prim_of_string(s)};
  } catch (const Not_found&) {
  }
  try {
    return Binary_prim{binary_prim_of_string(s)};
  } catch (const Not_found&) {
  }
  return Other_name{s};
}

// The named-back text for the two function cases. For Other_name the stored name is returned as
// written, so "sign" read in comes back as "sgn".
std::string string_of_global(const global& g) {
  if (const auto* u = std::get_if<Unary_prim>(&g)) return string_of_unary_prim(u->prim);
  if (const auto* b = std::get_if<Binary_prim>(&g)) return string_of_binary_prim(b->prim);
  return std::get<Other_name>(g).name;
}

}  // namespace quillon::Mbd_predefined
