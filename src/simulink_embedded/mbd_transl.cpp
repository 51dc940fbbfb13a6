// Mbd_transl: rewrites a scoped Fcn-block expression: constant input indices become inputs, prefix
// plus goes, a minus sign folds into a number, predefined functions get applications of their own.
#include "simulink_embedded/mbd_transl.hpp"

#include <type_traits>
#include <utility>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/say.hpp"

namespace quillon::Mbd_transl {

namespace D = Mbd_deep_ast;
namespace P = Mbd_predefined;

// The whole conversion goes through int_of_string, so an index such as "2.5" fails rather than
// being truncated to 2.
std::int64_t transl_parameter(const std::string& text) { return int_of_string(text); }

// Negation is purely textual: "2.5" becomes "-2.5" without being parsed, so the number keeps
// exactly the spelling it had in the source.
std::string mk_uminus(const std::string& text) { return "-" + text; }

void transl_error(const std::string& message) {
  // The %! flushes the error formatter before the throw, so the message is out even if nothing
  // catches the Failure.
  Format::fprintf(Format::err_formatter(), "transl: fatal error %s\n%!", message);
  throw Failure("transl");
}

D::expression transl_uparameter_expr(const std::function<D::expression(D::expression)>& make, D::expression index) {
  const D::Sime_float* number = std::get_if<D::Sime_float>(&index);
  // Only one pair of parentheses is looked through: u((3)) becomes input 3, while u(((3))) keeps
  // its bracketed form.
  if (const auto* p = std::get_if<D::Sime_parenthesis>(&index)) number = std::get_if<D::Sime_float>(&*p->inner);
  // A non-constant index, such as u(k+1), is rebuilt by the builder into the same paren or bracket
  // form it came from.
  if (number == nullptr) return make(std::move(index));
  const std::int64_t n = transl_parameter(number->text);
  // Inputs are numbered from 1: u(0) or u(-1) would name an input no block has.
  if (n <= 0) Say::fatal_error(Format::sprintf("input index %d is not positive: inputs are numbered from 1", n));
  return D::Sime_input{n};
}

namespace {

// Arguments are translated and kept in their source order, so errors are raised for the leftmost
// argument first.
std::vector<D::expression> transl_all(const std::vector<D::expression>& args) {
  std::vector<D::expression> r;
  r.reserve(args.size());
  for (const D::expression& a : args) r.push_back(transl(a));
  return r;
}

// The field access an applied function is, directly or in one pair of parentheses.
const D::Sime_field_access* applied_field(const D::expression& f) {
  // Only a single enclosing pair is stripped, matching what transl_uparameter_expr accepts for
  // indices.
  if (const auto* p = std::get_if<D::Sime_parenthesis>(&f)) return std::get_if<D::Sime_field_access>(&*p->inner);
  return std::get_if<D::Sime_field_access>(&f);
}

// A predefined function becomes a prim node only with its exact arity. A unary prim given two
// arguments falls through to a plain application, with the function variable left unchanged.
D::expression transl_application(const D::Sime_application& x) {
  if (const auto* v = std::get_if<D::Sime_variable>(&*x.function)) {
    if (const auto* u = std::get_if<P::Unary_prim>(&v->name); u != nullptr && x.arguments.size() == 1)
      return D::Sime_unary_prim_application{u->prim, transl(x.arguments[0])};
    if (const auto* b = std::get_if<P::Binary_prim>(&v->name); b != nullptr && x.arguments.size() == 2) {
      // The arguments are translated in separate statements so the first is always done before the
      // second. Argument evaluation order inside a braced initializer would not otherwise be
      // controlled here.
      D::expression first = transl(x.arguments[0]);
      D::expression second = transl(x.arguments[1]);
      return D::Sime_binary_prim_application{b->prim, std::move(first), std::move(second)};
    }
  }
  // A call through a field, such as s.f(x) or (s.f)(x), is allowed only when the record is a plain
  // variable. Something like (g(x)).f(1) stops with transl_error.
  if (const D::Sime_field_access* fa = applied_field(*x.function)) {
    if (!std::holds_alternative<D::Sime_variable>(*fa->record))
      transl_error(Format::sprintf("illegal record access to field %s of a non variable expression", fa->field));
    // The field access is rebuilt bare, so the one pair of parentheses around it, if any, is
    // dropped from the result.
    D::expression field = D::Sime_field_access{transl(*fa->record), fa->field};
    return D::Sime_application{std::move(field), transl_all(x.arguments)};
  }
  D::expression f = transl(*x.function);
  return D::Sime_application{std::move(f), transl_all(x.arguments)};
}

}  // namespace

D::expression transl(const D::expression& e) {
  return std::visit(
      [&e](const auto& x) -> D::expression {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, D::Sime_float> || std::is_same_v<T, D::Sime_string> ||
                      std::is_same_v<T, D::Sime_variable> || std::is_same_v<T, D::Sime_input>) {
          // Leaves, including inputs already produced earlier, come back as a copy of e unchanged.
          return e;
        } else if constexpr (std::is_same_v<T, D::Sime_uparam_paren> || std::is_same_v<T, D::Sime_uparam_bracket>) {
          // The builder recreates T, so a non-constant index keeps whichever of the two brackets
          // it had.
          return transl_uparameter_expr([](D::expression i) -> D::expression { return T{std::move(i)}; },
                                        transl(*x.index));
        } else if constexpr (std::is_same_v<T, D::Sime_unary_application>) {
          // Prefix plus is dropped entirely: +x translates to just x.
          if (x.op == P::unary_op::Plus) return transl(*x.operand);
          if (x.op == P::unary_op::Minus)
            if (const auto* n = std::get_if<D::Sime_float>(&*x.operand)) return D::Sime_float{mk_uminus(n->text)};
          return D::Sime_unary_application{x.op, transl(*x.operand)};
        } else if constexpr (std::is_same_v<T, D::Sime_infix_application>) {
          // Left is translated before right for the same ordering reason as the binary prim
          // arguments.
          D::expression left = transl(*x.left);
          D::expression right = transl(*x.right);
          return D::Sime_infix_application{x.op, std::move(left), std::move(right)};
        } else if constexpr (std::is_same_v<T, D::Sime_unary_prim_application>) {
          return D::Sime_unary_prim_application{x.prim, transl(*x.argument)};
        } else if constexpr (std::is_same_v<T, D::Sime_binary_prim_application>) {
          D::expression first = transl(*x.first);
          D::expression second = transl(*x.second);
          return D::Sime_binary_prim_application{x.prim, std::move(first), std::move(second)};
        } else if constexpr (std::is_same_v<T, D::Sime_application>) {
          return transl_application(x);
        } else if constexpr (std::is_same_v<T, D::Sime_field_access>) {
          return D::Sime_field_access{transl(*x.record), x.field};
        } else {
          // Any new expression alternative that is not handled above fails to compile here instead
          // of being silently passed through.
          static_assert(std::is_same_v<T, D::Sime_parenthesis>);
          return D::Sime_parenthesis{transl(*x.inner)};
        }
      },
      e);
}

}  // namespace quillon::Mbd_transl
