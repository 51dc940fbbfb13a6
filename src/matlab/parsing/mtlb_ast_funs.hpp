// Mtlb_ast_funs: what the MATLAB grammar's actions do to the tree: splitting the comment lines,
// head and body of a control statement, counting the functions of a file and lifting the ones
// read nested; a few node builders and predicates besides. Nothing here changes its arguments.
#pragma once
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "matlab/parsing/ast_node_utils.hpp"
#include "matlab/parsing/mtlb_ast.hpp"

namespace quillon::Mtlb_ast_funs {

// Statement lists, in source order.
using lists = Mtlb_ast::opt_list_desc;
// (comment statement lists before the head, head statement lists, body statement lists)
using split_result = std::tuple<lists, lists, lists>;
// (functions ended by the end of input, functions ended by "end")
using count = std::pair<std::int64_t, std::int64_t>;

// ---- Node builders ------------------------------------------------------------------------------

inline constexpr Mtlb_ast::info parsing_info = Mtlb_ast::parsing::ParsingMtlb;

// A node over the span of the production being reduced (the grammar action passes it).
template <class D>
Mtlb_ast::node<D> mk(const Mtlb_location::t& loc, D desc) {
  return Ast_node_utils::make_ast_node(loc, std::move(desc), parsing_info);
}
template <class D>
Mtlb_ast::node<D> mk_dummy_ast_node(D desc) {
  return Ast_node_utils::make_dummy_ast_node(std::move(desc))(parsing_info);
}
// Same span, that description, the information ParsingMtlb.
template <class D, class I>
Mtlb_ast::node<D> change_ast_desc(const Ast_node::ast_node<D, I>& n, D desc) {
  return Ast_node_utils::change_ast_node_contents(n, std::move(desc), parsing_info);
}
// The statement as Expression of an AssignExpr node, both over the statement's span and
// information.
Mtlb_ast::expr set_assign(const Mtlb_ast::expr& statement, const Mtlb_ast::assign_expr& a);
// [d] when d is Expression of a SimpleExpr, else [].
std::vector<Mtlb_ast::expr_desc> get_expr(const Mtlb_ast::expr_desc& d);

// ---- Predicates and accessors -------------------------------------------------------------------

// The assignment a statement holds, looking through parentheses around it: [a] or [].
std::vector<Mtlb_ast::assign_expr> get_assign(const Mtlb_ast::expr_desc& d);
// Every statement a line comment ("%" or "#"); a block comment does not count. True for [].
bool exprseps_are_comments(const Mtlb_ast::exprs_desc& l);
bool exprs_are_comments(const Mtlb_ast::exprs& e);
// A plain expression statement: Expression of a SimpleExpr.
bool check_exprsep(const Mtlb_ast::exprsep& s);
bool check_expr(const Mtlb_ast::expr& e);
// A function statement: Command of MFunction.
bool exprsep_is_mfunction(const Mtlb_ast::exprsep& s);
std::optional<Mtlb_ast::mfunction> exprsep_get_mfunction(const Mtlb_ast::exprsep& s);
// The function statement rebuilt around that description, every node keeping its span and
// information; nothing for another statement.
std::optional<Mtlb_ast::exprsep> exprsep_set_mfunction(const Mtlb_ast::mfunction_desc& d, const Mtlb_ast::exprsep& s);
Mtlb_ast::opt_list function_get_body_opt_list(const Mtlb_ast::mfunction& f);
Mtlb_ast::mfunction function_set_body_opt_list(const Mtlb_ast::mfunction& f, const lists& l);
Mtlb_ast::body body_set_body_opt_list(const Mtlb_ast::body& b, const lists& l);

// ---- Head split -------------------------------------------------------------------------------

// The grammar calls these with the flag true and three empty lists. Comment statement lists met
// before the head come out in source order, after those of c.
split_result exprs_list_split(bool flag, lists c, lists a2, lists a3, const lists& l);
// The same with the loop-assignment head of "for".
split_result exprseps_list_assign_split(bool flag, lists c, lists a2, lists a3, const lists& l);
// (head, rest) of one statement list.
std::pair<Mtlb_ast::exprs, Mtlb_ast::exprs> exprs_split(const Mtlb_ast::exprs& h);
std::pair<Mtlb_ast::exprs, Mtlb_ast::exprs> exprseps_assign_split(const Mtlb_ast::exprs& h);

// ---- Counting functions -----------------------------------------------------------------------

// Function statements of the lists and, through their bodies, of the functions inside them.
count fct_count_exprs_list(const lists& l);
count fct_count_exprs(const Mtlb_ast::exprs& e);
count fct_count_exprs_desc(const Mtlb_ast::exprs_desc& d);
count fct_count_exprsep_desc(const Mtlb_ast::exprsep_desc& d);
count fct_count_expr_desc(const Mtlb_ast::expr_desc& d);
count fct_count_command_desc(const Mtlb_ast::command_desc& d);
count fct_count_mfunction_desc(const Mtlb_ast::mfunction_desc& d);
count fct_count_body_desc(const Mtlb_ast::body_desc& d);
count fct_count_opt_list_desc(const Mtlb_ast::opt_list& statements, const Mtlb_ast::endfun& end);
count fct_count_end_fun_desc(Mtlb_ast::endfun_desc d);

// ---- Lifting nested functions -------------------------------------------------------------------

// The lists with every function read inside another's body lifted to the top level: the
// functions in source order, each without the ones that followed it.
lists fct_extract(const lists& l);
// (the exprseps but the first function statement, in order; that function statement). A list
// never holds two function statements as read; a second one would stay among the others.
std::pair<Mtlb_ast::exprs_desc, std::optional<Mtlb_ast::exprsep>> fct_extract_exprs_desc(const Mtlb_ast::exprs_desc& d);
// (the lists up to the first holding a function statement, that one without it; the list
// [function statement], followed by the lists after it, which the grammar never leaves).
std::pair<lists, lists> fct_extract_exprs_list(const lists& l);
// ([the function statement, the function nested in its body removed], the lists lifted out of
// the body); ([], []) for another statement.
std::pair<Mtlb_ast::exprs_desc, lists> fct_extract_from_fun(const Mtlb_ast::exprsep& s);
// fct_extract_from_fun of the list's only element; ([], []) for [].
std::pair<Mtlb_ast::exprs_desc, lists> fct_extract_r(const Mtlb_ast::exprs_desc& d);
std::pair<Mtlb_ast::mfunction, lists> fct_extract_from_fun1(const Mtlb_ast::mfunction& f);

}  // namespace quillon::Mtlb_ast_funs
