// Small MATLAB trees built by hand for the tests, in either kind of information.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "matlab/parsing/ast_node_utils.hpp"
#include "matlab/parsing/mtlb_ast.hpp"

namespace quillon::test {

using namespace Mtlb_ast;

inline Mtlb_location::t span(std::int64_t line, std::int64_t from, std::int64_t to) {
  return Mtlb_location::mk_loc({"t.m", line, 0, from}, {"t.m", line, 0, to});
}

// Every node made with the builder's information; spans default to the dummy span.
struct builder {
  // The information given to every node this builder makes: ParsingMtlb for trees as read, info{}
  // for rewritten ones.
  info i = parsing::ParsingMtlb;

  template <class D>
  node<D> n(D d, const Mtlb_location::t& loc = Mtlb_location::dummy_loc()) const {
    // Every helper below goes through n, so a whole tree carries a single kind of information.
    return Ast_node_utils::make_ast_node(loc, std::move(d), i);
  }

  identifier ident(const std::string& s, const Mtlb_location::t& loc = Mtlb_location::dummy_loc()) const {
    return n(identifier_desc{s}, loc);
  }
  // Wraps one operator expression as the only element of a ColonExpr, inside a simple expression.
  simple_expr operand(oper_expr_desc o) const { return n(simple_expr_desc{ColonExpr{{n(o)}}}); }
  expression var(const std::string& s) const {
    // A variable is its identifier wrapped in primary, operand, simple expression and expression
    // nodes, one node per level, each with the dummy span.
    return n(expression_desc{SimpleExpr{operand(PrimaryExpr{n(primary_expr_desc{PexpIdentifier{ident(s)}})})}});
  }
  // Num keeps the number as written, such as "1", and not as a value.
  expression num(const std::string& s) const {
    const constant c = n(constant_desc{mtlb_constant{Num{s}}});
    return n(expression_desc{SimpleExpr{operand(PrimaryExpr{n(primary_expr_desc{PexpConstant{c}})})}});
  }
  expression parens(const expression& e) const {
    return n(expression_desc{SimpleExpr{operand(PrimaryExpr{n(primary_expr_desc{PexpExpression{e}})})}});
  }
  // The target reuses the simple expression inside var(lhs), taken out with std::get, so an
  // assigned name is built the same way as a name that is read.
  assign_expr assignment(const std::string& lhs, const expression& value) const {
    const simple_expr target = std::get<SimpleExpr>(*var(lhs).ast_desc).value;
    return n(assign_expr_desc{Assign{"=", n(assign_lhs_desc{LhsSimple{target}}), value}});
  }
  expression assign(const std::string& lhs, const expression& value) const {
    return n(expression_desc{AssignExpr{assignment(lhs, value)}});
  }

  expr stmt(const expression& e) const { return n(expr_desc{Expression{e}}); }
  expr comment(const std::string& t) const { return n(expr_desc{Pcomments{t}}); }
  expr command_of(command_desc c) const { return n(expr_desc{Command{n(std::move(c))}}); }
  // The outputs become what the FReturn carries: an EmptyReturn list as read, or the enclosing
  // function's outputs once rewritten.
  expr ret(const return_list& outputs) const {
    return command_of(JumpCommand{n(jump_command_desc{FReturn{outputs}})});
  }
  // The span passed here is where the EmptyReturn stands, such as the keyword for a return as
  // read.
  return_list no_outputs(const Mtlb_location::t& loc = Mtlb_location::dummy_loc()) const {
    return n(return_list_desc{EmptyReturn{}}, loc);
  }
  // "return" as read: EmptyReturn at the keyword.
  expr ret() const { return ret(no_outputs()); }

  // Pairs a statement with its separator node, Newline{1} unless another separator is given.
  exprsep line(const expr& e, sep_desc s = Newline{1}) const { return n(exprsep_desc{Exprsep{e, n(s)}}); }
  // Only the list gets the span passed in; its statements keep their own spans.
  exprs list(exprs_desc l, const Mtlb_location::t& loc = Mtlb_location::dummy_loc()) const {
    return n(std::move(l), loc);
  }
  opt_list block(opt_list_desc l) const { return n(std::move(l)); }

  // A function statement: without outputs when outputs is absent.
  expr function(const std::optional<return_list>& outputs, const identifier& name, opt_list_desc body,
                endfun_desc end = endfun_desc::Eof_fun) const {
    // The body is always a SimpleBody, and it ends with Eof_fun unless End_fun is passed.
    const Mtlb_ast::body b = n(body_desc{SimpleBody{block(std::move(body)), n(end)}});
    // With outputs, the Function form holds them ahead of the name; without them, FunctionNoRet
    // holds only the name and the body.
    mfunction_desc d = outputs ? mfunction_desc{Function{*outputs, name, b}} : mfunction_desc{FunctionNoRet{name, b}};
    return command_of(MFunction{n(std::move(d))});
  }
};

}  // namespace quillon::test
