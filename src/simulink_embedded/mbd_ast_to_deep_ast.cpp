// Mbd_ast_to_deep_ast: scoping of a parsed Fcn-block expression: names looked up among the predefined
// ones, inputs numbered.
#include "simulink_embedded/mbd_ast_to_deep_ast.hpp"

#include <type_traits>
#include <utility>

#include "basics/conversions.hpp"

namespace quillon::Mbd_ast_to_deep_ast {

namespace A = Mbd_ast;
namespace D = Mbd_deep_ast;
namespace P = Mbd_predefined;

// The text is the whole Param lexeme, or "u" itself. Anything after the first character is read as
// a decimal number, so "u12" gives 12.
std::int64_t deep_parameter(const std::string& text) {
  if (text == "u") return 1;
  return int_of_string(std::string_view(text).substr(1));
}

// Rebuilds the tree bottom-up, node for node. Names are resolved through Mbd_predefined, and an
// unknown operator text raises Not_found from the lookup.
D::expression deep(const A::expression& e) {
  return std::visit(
      [](const auto& x) -> D::expression {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, A::Uparam>) {
          // A bare "u" and "u1" both become input 1.
          return D::Sime_input{1};
        } else if constexpr (std::is_same_v<T, A::Float>) {
          return D::Sime_float{x.text};
        } else if constexpr (std::is_same_v<T, A::String>) {
          return D::Sime_string{x.contents};
        } else if constexpr (std::is_same_v<T, A::Ident>) {
          // Never fails: a name found in neither function table becomes Other_name.
          return D::Sime_variable{P::global_of_string(x.name)};
        } else if constexpr (std::is_same_v<T, A::Uparam_paren>) {
          return D::Sime_uparam_paren{deep(*x.index)};
        } else if constexpr (std::is_same_v<T, A::Uparam_bracket>) {
          return D::Sime_uparam_bracket{deep(*x.index)};
        } else if constexpr (std::is_same_v<T, A::Param>) {
          // For example, Param "u3" becomes Sime_input{3}.
          return D::Sime_input{deep_parameter(x.text)};
        } else if constexpr (std::is_same_v<T, A::Unary_application>) {
          // The operator is looked up before the operand is scoped, so an unknown operator fails
          // before any error inside the operand can.
          const P::unary_op op = P::unary_op_of_string(x.op);
          return D::Sime_unary_application{op, deep(*x.operand)};
        } else if constexpr (std::is_same_v<T, A::Infix_application>) {
          const P::binary_op op = P::binary_op_of_string(x.op);
          // Named locals fix the order as left, then right; inside a braced initializer the order
          // of evaluation would follow the list anyway, but here it is explicit.
          D::expression left = deep(*x.left);
          D::expression right = deep(*x.right);
          return D::Sime_infix_application{op, std::move(left), std::move(right)};
        } else if constexpr (std::is_same_v<T, A::Application>) {
          D::expression f = deep(*x.function);
          std::vector<D::expression> args;
          // Arguments keep their source order.
          args.reserve(x.arguments.size());
          for (const A::expression& a : x.arguments) args.push_back(deep(a));
          return D::Sime_application{std::move(f), std::move(args)};
        } else if constexpr (std::is_same_v<T, A::Field_access>) {
          return D::Sime_field_access{deep(*x.record), x.field};
        } else {
          static_assert(std::is_same_v<T, A::Parenthesis>);
          // Nested parentheses collapse to one pair.
          if (std::holds_alternative<A::Parenthesis>(*x.inner)) return deep(*x.inner);
          // Tracing (((a))): the two outer layers each see a Parenthesis inside and recurse, and
          // only the innermost becomes Sime_parenthesis{a}.
          return D::Sime_parenthesis{deep(*x.inner)};
        }
      },
      e);
}

}  // namespace quillon::Mbd_ast_to_deep_ast
