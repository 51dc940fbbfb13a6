// Mbd_deep_ast_pprint: prints a translated Fcn-block expression in the Scicos expression syntax.
#include "simulink_embedded/mbd_deep_ast_pprint.hpp"

#include <type_traits>

namespace quillon::Mbd_deep_ast_pprint {

namespace D = Mbd_deep_ast;
namespace P = Mbd_predefined;

// Not is the one case that differs from its named-back "!"; the other operators print their table
// text.
void print_unary_op(Format::formatter& ppf, const P::unary_op& op) {
  Format::fprintf(ppf, "%s", op == P::unary_op::Not ? "~" : P::string_of_unary_op(op).c_str());
}

// The table text, so "!=" that was read comes back as "~=", and "||" as "|".
void print_binary_op(Format::formatter& ppf, const P::binary_op& op) {
  Format::fprintf(ppf, "%s", P::string_of_binary_op(op));
}

// Fabs, Ln and Sgn are renamed here. Every other function prints its table name, and "sign" that
// was read is named back as "sgn" before this mapping turns Sgn into "sign".
void print_unary_prim(Format::formatter& ppf, const P::unary_prim& p) {
  switch (p) {
    case P::unary_prim::Fabs: Format::fprintf(ppf, "abs"); break;
    case P::unary_prim::Ln: Format::fprintf(ppf, "log"); break;
    case P::unary_prim::Sgn: Format::fprintf(ppf, "sign"); break;
    default: Format::fprintf(ppf, "%s", P::string_of_unary_prim(p));
  }
}

void print_binary_prim(Format::formatter& ppf, const P::binary_prim& p) {
  Format::fprintf(ppf, "%s", P::string_of_binary_prim(p));
}

// Prints the table name for a known function and the text as written for Other_name. No Scicos
// renaming is applied, so a bare fabs prints "fabs".
void print_variable(Format::formatter& ppf, const P::global& g) { Format::fprintf(ppf, "%s", P::string_of_global(g)); }

// Only these two prims print as infix; the rest print as name (a, b).
bool is_prefix_binary_prim(P::binary_prim p) { return p != P::binary_prim::Pow && p != P::binary_prim::Power; }

// Leaves, the "u" forms, field access and parenthesis count as closed. Unary, infix, prim
// applications and calls do not.
bool is_closed_expression(const D::expression& e) {
  return std::holds_alternative<D::Sime_float>(e) || std::holds_alternative<D::Sime_string>(e) ||
         std::holds_alternative<D::Sime_variable>(e) || std::holds_alternative<D::Sime_uparam_paren>(e) ||
         std::holds_alternative<D::Sime_uparam_bracket>(e) || std::holds_alternative<D::Sime_input>(e) ||
         std::holds_alternative<D::Sime_field_access>(e) || std::holds_alternative<D::Sime_parenthesis>(e);
}

// For example, pow(x + 1, 2) prints "(x + 1) ^ 2", and pow(u1, 2) prints "u1 ^ 2".
void pprint_closed_expression(Format::formatter& ppf, const D::expression& e) {
  if (is_closed_expression(e)) pprint(ppf, e);
  else Format::fprintf(ppf, "(%a)", pprint, e);
}

// An empty vector prints nothing, which leaves "f ()".
void print_args(Format::formatter& ppf, const std::vector<D::expression>& args) {
  bool first = true;
  for (const D::expression& a : args) {
    if (first) Format::fprintf(ppf, "%a", pprint, a);
    else Format::fprintf(ppf, ", %a", pprint, a);
    first = false;
  }
}

namespace {

// "pow" and "power" print as the infix "^" without parentheses of their own: as the operand of
// another infix operator they are put between parentheses, so that pow(a, b)^c keeps its grouping.
void print_infix_operand(Format::formatter& ppf, const D::expression& e) {
  // Only Pow and Power operands get extra parentheses. An infix operand that is itself infix
  // relies on a Sime_parenthesis node for its grouping.
  const auto* b = std::get_if<D::Sime_binary_prim_application>(&e);
  if (b != nullptr && !is_prefix_binary_prim(b->prim)) Format::fprintf(ppf, "(%a)", pprint, e);
  else pprint(ppf, e);
}

}  // namespace

// Dispatches on each alternative and recurses through the Box children. The helpers above decide
// where parentheses are added.
void pprint(Format::formatter& ppf, const D::expression& e) {
  std::visit(
      [&ppf](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, D::Sime_float>) {
          Format::fprintf(ppf, "%s", x.text);
        } else if constexpr (std::is_same_v<T, D::Sime_string>) {
          Format::fprintf(ppf, "%S", x.contents);
        } else if constexpr (std::is_same_v<T, D::Sime_variable>) {
          print_variable(ppf, x.name);
        } else if constexpr (std::is_same_v<T, D::Sime_uparam_paren>) {
          Format::fprintf(ppf, "u (%a)", pprint, *x.index);
        } else if constexpr (std::is_same_v<T, D::Sime_uparam_bracket>) {
          Format::fprintf(ppf, "u [%a]", pprint, *x.index);
        } else if constexpr (std::is_same_v<T, D::Sime_input>) {
          // The number prints in decimal, so input 3 prints "u3".
          Format::fprintf(ppf, "u%d", x.number);
        } else if constexpr (std::is_same_v<T, D::Sime_unary_application>) {
          // Unlike the parsed-tree printer, the operand is not put in parentheses: Minus applied
          // to x prints "- x".
          Format::fprintf(ppf, "%a %a", print_unary_op, x.op, pprint, *x.operand);
        } else if constexpr (std::is_same_v<T, D::Sime_infix_application>) {
          // For example, pow(a, b) * c prints "(a ^ b) * c".
          Format::fprintf(ppf, "%a %a %a", print_infix_operand, *x.left, print_binary_op, x.op, print_infix_operand,
                          *x.right);
        } else if constexpr (std::is_same_v<T, D::Sime_unary_prim_application>) {
          Format::fprintf(ppf, "%a (%a)", print_unary_prim, x.prim, pprint, *x.argument);
        } else if constexpr (std::is_same_v<T, D::Sime_binary_prim_application>) {
          // The prefix form is written as "min (a, b)"; Pow and Power take the infix ^ form with
          // closed operands.
          if (is_prefix_binary_prim(x.prim))
            Format::fprintf(ppf, "%a (%a, %a)", print_binary_prim, x.prim, pprint, *x.first, pprint, *x.second);
          else
            Format::fprintf(ppf, "%a ^ %a", pprint_closed_expression, *x.first, pprint_closed_expression, *x.second);
        } else if constexpr (std::is_same_v<T, D::Sime_application>) {
          Format::fprintf(ppf, "%a (%a)", pprint, *x.function, print_args, x.arguments);
        } else if constexpr (std::is_same_v<T, D::Sime_field_access>) {
          Format::fprintf(ppf, "%a.%s", pprint, *x.record, x.field);
        } else {
          static_assert(std::is_same_v<T, D::Sime_parenthesis>);
          // Every alternative has its own branch, so this static_assert fails at compile time if
          // the variant gains one.
          Format::fprintf(ppf, "(%a)", pprint, *x.inner);
        }
      },
      e);
}

}  // namespace quillon::Mbd_deep_ast_pprint
