// Hand-built MATLAB trees for the printer tests, and printing them for a host.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "../parsing/tree_builders.hpp"
#include "matlab/translating/mtlb_calvex_host.hpp"
#include "matlab/translating/mtlb_make_host_print.hpp"
#include "matlab/translating/mtlb_matlab_host.hpp"
#include "matlab/translating/mtlb_modelica_host.hpp"
#include "matlab/translating/mtlb_nsp_host.hpp"
#include "matlab/translating/mtlb_octave_host.hpp"
#include "matlab/translating/mtlb_ppf.hpp"
#include "matlab/translating/mtlb_qzm_host.hpp"
#include "matlab/translating/mtlb_scicoslab_host.hpp"

namespace quillon::test {

// Maps a host name to its dictionary by exact match. Any name not listed, including "CalVex" and
// any misspelling, falls through to the CalVex dictionary, so an unknown name gives CalVex output
// rather than an error.
inline const Mtlb_host::host_dictionary& host_named(const std::string& name) {
  if (name == "ScicosLab") return Mtlb_scicoslab_host::dictionary();
  if (name == "Nsp") return Mtlb_nsp_host::dictionary();
  if (name == "Modelica") return Mtlb_modelica_host::dictionary();
  if (name == "Octave") return Mtlb_octave_host::dictionary();
  if (name == "MATLAB") return Mtlb_matlab_host::dictionary();
  if (name == "Qzm") return Mtlb_qzm_host::dictionary();
  return Mtlb_calvex_host::dictionary();
}

// These are the seven names the all-host loops iterate. Each name but "CalVex" matches one branch
// of host_named; "CalVex" reaches its dictionary through the final fallback.
inline const char* const host_names[] = {"ScicosLab", "Nsp", "Modelica", "Octave", "MATLAB", "Qzm", "CalVex"};

// Adds shorthands that nest the expression levels: an oper_expr wraps a primary, a simple_expr
// wraps a one-part ColonExpr, and an expression wraps a SimpleExpr.
struct mbuilder : builder {
  mbuilder() { i = std::monostate{}; }

  // Builds an identifier as a primary lifted to operator level, so it can be an operand of bin,
  // prefix, postfix or index.
  oper_expr id(const std::string& s) const { return n(oper_expr_desc{PrimaryExpr{n(primary_expr_desc{PexpIdentifier{ident(s)}})}}); }
  oper_expr lit(mtlb_constant c) const {
    return n(oper_expr_desc{PrimaryExpr{n(primary_expr_desc{PexpConstant{n(constant_desc{std::move(c)})}})}});
  }
  // Builds a number literal at operator level, e.g. onum("2") gives Num{"2"}. It is used where an
  // oper_expr is needed, as for range bounds.
  oper_expr onum(const std::string& s) const { return lit(Num{s}); }
  oper_expr primary(primary_expr_desc p) const { return n(oper_expr_desc{PrimaryExpr{n(std::move(p))}}); }
  // A ColonExpr with one part is a plain operand, not a range. With two or three parts it is a
  // colon expression, as range builds.
  simple_expr simple(oper_expr o) const { return n(simple_expr_desc{ColonExpr{{std::move(o)}}}); }
  expression e(oper_expr o) const { return n(expression_desc{SimpleExpr{simple(std::move(o))}}); }
  expression e(simple_expr_desc s) const { return n(expression_desc{SimpleExpr{n(std::move(s))}}); }
  // Parts are in source order: start, step, end. LoopsPerHost passes {1, 2, 10}, which MATLAB
  // prints as "1: 2: 10" and CalVex reorders to "1, 10, 2".
  expression range(std::vector<oper_expr> parts) const { return e(simple_expr_desc{ColonExpr{std::move(parts)}}); }
  oper_expr bin(const std::string& op, oper_expr a, oper_expr b) const {
    return n(oper_expr_desc{BinaryOp{op, std::move(a), std::move(b)}});
  }
  oper_expr prefix(const std::string& op, oper_expr a) const { return n(oper_expr_desc{PrefixOpUnary{op, std::move(a)}}); }
  oper_expr postfix(const std::string& op, oper_expr a) const { return n(oper_expr_desc{PostfixOp{op, std::move(a)}}); }
  // Each argument becomes an ArgExpression, in order. Parentheses are the default; passing "{" and
  // "}" gives cell indexing, which CalVex prints as "c(2)".
  oper_expr index(oper_expr a, std::vector<expression> args, const char* open = "(", const char* close = ")") const {
    arg_list_desc l;
    for (auto& x : args) l.push_back(n(arg_desc{ArgExpression{std::move(x)}}));
    return n(oper_expr_desc{IndexExpr{std::move(a), n(std::move(l)), open, close}});
  }
  // The target is the simple_expr inside var(lhs); std::get throws std::bad_variant_access if that
  // holds anything but a SimpleExpr. The op text is passed on unchanged, and Assignments passes
  // both "+" and "*=".
  expr assign_stmt(const std::string& lhs, const expression& v, const std::string& op = "=") const {
    const simple_expr target = std::get<SimpleExpr>(*var(lhs).ast_desc).value;
    return stmt(n(expression_desc{AssignExpr{n(assign_expr_desc{Assign{op, n(assign_lhs_desc{LhsSimple{target}}), v}})}}));
  }
  // One statement list per line; each element a statement with its separator.
  exprs row(std::vector<std::pair<expr, sep_desc>> l) const {
    // Each pair becomes one line through line(x, s), in order. The separator decides what follows:
    // Newline{3} leaves two blank lines, and Comma{0} keeps the next statement on the same line.
    exprs_desc d;
    for (auto& [x, s] : l) d.push_back(line(x, s));
    return list(std::move(d));
  }
  // A block holding one row of one statement, ended by a line end unless told otherwise. It is
  // used for conditions, loop headers and bodies.
  opt_list one(const expr& x, sep_desc s = Newline{1}) const { return block({row({{x, s}})}); }
  // A block of no rows. Before a head it prints nothing; as a body it leaves a line holding only
  // indentation.
  opt_list empty_block() const { return block({}); }
  // Each element of lists is one top-level statement list; an empty vector prints as "".
  mtlb_ast program(std::vector<exprs> lists) const { return n(mtlb_ast_desc{Ast{std::move(lists)}}); }
};

// The program as the host prints it, with its continuation texts.
inline std::string print_program(const std::string& host, const Mtlb_ast::mtlb_ast& p) {
  // The same host dictionary supplies the printer and the tag_newlines continuation texts that
  // make_tag_sprinter uses when a line is broken.
  const Mtlb_make_host_print::printer pr(host_named(host));
  const Mtlb_host::host_dictionary& h = host_named(host);
  // The lambda captures pr by reference, so pr must live through this call, which it does as a
  // local.
  return Mtlb_ppf::make_tag_sprinter(
      h.tag_newlines, [&](Format::formatter& f, const Mtlb_ast::mtlb_ast& v) { pr.print_matlab_ast(f, v); }, p);
}

}  // namespace quillon::test
