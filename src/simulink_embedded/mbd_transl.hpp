// Mbd_transl: rewrites a scoped Fcn-block expression: constant input indices become inputs, prefix
// plus goes, a minus sign folds into a number, predefined functions get applications of their own.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "simulink_embedded/mbd_deep_ast.hpp"

namespace quillon::Mbd_transl {

Mbd_deep_ast::expression transl(const Mbd_deep_ast::expression& e);
// The integer a number text spells; anything else fails with "int_of_string".
std::int64_t transl_parameter(const std::string& text);
// The text of the number's negation.
std::string mk_uminus(const std::string& text);
// The input a translated constant index names (a number, possibly in one pair of parentheses), else
// the form the builder makes around the index. A non-positive index is a fatal error.
Mbd_deep_ast::expression transl_uparameter_expr(
    const std::function<Mbd_deep_ast::expression(Mbd_deep_ast::expression)>& make,
    Mbd_deep_ast::expression index);
// Writes "transl: fatal error <message>" on standard error, then fails with "transl".
[[noreturn]] void transl_error(const std::string& message);

}  // namespace quillon::Mbd_transl
