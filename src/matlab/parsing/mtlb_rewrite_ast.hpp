// Mtlb_rewrite_ast: from the reader's tree to the printers' tree: every node's information
// emptied, and every "return" given the output list of the function around it.
#pragma once
#include <utility>

#include "matlab/parsing/ast_node.hpp"
#include "matlab/parsing/mtlb_ast.hpp"

namespace quillon::Mtlb_rewrite_ast {

// The node with the same span, its description mapped by f, and the empty information.
template <class F, class D, class I>
Mtlb_ast::node<D> rewrite_ast_node(F&& f, const Ast_node::ast_node<D, I>& n) {
  // Only the description is rewritten, by f applied once to the dereferenced box, so ast_desc must
  // hold a value here. The span is copied and the input's information, of any type I, is dropped,
  // which is why the result's type names only D. A node-level rewrite can pass as f a lambda that
  // calls the matching description-level rewrite with its context.
  return Mtlb_ast::node<D>{n.ast_loc, Box<D>(f(*n.ast_desc)), Mtlb_ast::info{}};
}

// EmptyReturn over the span of the given node, with the empty information.
template <class D, class I>
Mtlb_ast::return_list make_empty_return_list(const Ast_node::ast_node<D, I>& n) {
  return Mtlb_ast::return_list{n.ast_loc, Box<Mtlb_ast::return_list_desc>(Mtlb_ast::EmptyReturn{}), Mtlb_ast::info{}};
}

// One operation per type. Those that take a return list first carry the outputs of the
// innermost function around the value (the whole program's EmptyReturn outside any function).
Mtlb_ast::mtlb_ast rewrite_mtlb_ast(const Mtlb_ast::mtlb_ast& v);
// The root's description is the first value to receive a context. rewrite_mtlb_ast takes none, so
// whatever context the description gets must be built in that function, for example the
// program-wide EmptyReturn.
Mtlb_ast::mtlb_ast_desc rewrite_mtlb_ast_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::mtlb_ast_desc& v);
// Each statement list inherits the caller's context unchanged. Lists at any depth inside the same
// function therefore share one output list.
Mtlb_ast::exprs rewrite_exprs(const Mtlb_ast::return_list& ctx, const Mtlb_ast::exprs& v);
// rewrite_exprs of a list given away: the parts of it that nothing else holds are rewritten in
// place rather than copied; the result is equal.
Mtlb_ast::exprs rewrite_owned_exprs(const Mtlb_ast::return_list& ctx, Mtlb_ast::exprs v);
Mtlb_ast::exprs_desc rewrite_exprs_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::exprs_desc& v);
Mtlb_ast::exprsep rewrite_exprsep(const Mtlb_ast::return_list& ctx, const Mtlb_ast::exprsep& v);
Mtlb_ast::exprsep_desc rewrite_exprsep_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::exprsep_desc& v);
// Separators take no context, so no return list passes through them to anything beneath.
Mtlb_ast::sep rewrite_sep(const Mtlb_ast::sep& v);
Mtlb_ast::sep_desc rewrite_sep_desc(const Mtlb_ast::sep_desc& v);
Mtlb_ast::expr rewrite_expr(const Mtlb_ast::return_list& ctx, const Mtlb_ast::expr& v);
Mtlb_ast::expr_desc rewrite_expr_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::expr_desc& v);
// A word list takes no context. Whatever it holds is rewritten without knowing the outputs of the
// function it sits in.
Mtlb_ast::word_list rewrite_word_list(const Mtlb_ast::word_list& v);
Mtlb_ast::word_list_desc rewrite_word_list_desc(const Mtlb_ast::word_list_desc& v);
Mtlb_ast::expression rewrite_expression(const Mtlb_ast::return_list& ctx, const Mtlb_ast::expression& v);
Mtlb_ast::expression_desc rewrite_expression_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::expression_desc& v);
Mtlb_ast::command rewrite_command(const Mtlb_ast::return_list& ctx, const Mtlb_ast::command& v);
Mtlb_ast::command_desc rewrite_command_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::command_desc& v);
// Jump commands take the context like every other statement kind. The header's aim of giving each
// "return" its function's outputs rests on this parameter reaching them.
Mtlb_ast::jump_command rewrite_jump_command(const Mtlb_ast::return_list& ctx, const Mtlb_ast::jump_command& v);
Mtlb_ast::jump_command_desc rewrite_jump_command_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::jump_command_desc& v);
Mtlb_ast::primary_expr rewrite_primary_expr(const Mtlb_ast::return_list& ctx, const Mtlb_ast::primary_expr& v);
Mtlb_ast::primary_expr_desc rewrite_primary_expr_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::primary_expr_desc& v);
// Identifiers and the meta and superclass forms below take no context. Only their information is
// emptied.
Mtlb_ast::identifier rewrite_identifier(const Mtlb_ast::identifier& v);
Mtlb_ast::identifier_desc rewrite_identifier_desc(const Mtlb_ast::identifier_desc& v);
Mtlb_ast::meta_identifier rewrite_meta_identifier(const Mtlb_ast::meta_identifier& v);
Mtlb_ast::meta_identifier_desc rewrite_meta_identifier_desc(const Mtlb_ast::meta_identifier_desc& v);
Mtlb_ast::superclass_identifier rewrite_superclass_identifier(const Mtlb_ast::superclass_identifier& v);
Mtlb_ast::superclass_identifier_desc rewrite_superclass_identifier_desc(const Mtlb_ast::superclass_identifier_desc& v);
// Arguments carry a context because an argument can hold an expression that itself needs one.
Mtlb_ast::arg_list rewrite_arg_list(const Mtlb_ast::return_list& ctx, const Mtlb_ast::arg_list& v);
Mtlb_ast::arg_list_desc rewrite_arg_list_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::arg_list_desc& v);
Mtlb_ast::arg rewrite_arg(const Mtlb_ast::return_list& ctx, const Mtlb_ast::arg& v);
Mtlb_ast::arg_desc rewrite_arg_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::arg_desc& v);
Mtlb_ast::oper_expr rewrite_oper_expr(const Mtlb_ast::return_list& ctx, const Mtlb_ast::oper_expr& v);
Mtlb_ast::oper_expr_desc rewrite_oper_expr_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::oper_expr_desc& v);
Mtlb_ast::simple_expr rewrite_simple_expr(const Mtlb_ast::return_list& ctx, const Mtlb_ast::simple_expr& v);
Mtlb_ast::simple_expr_desc rewrite_simple_expr_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::simple_expr_desc& v);
// Constants need no context: they hold no statements or expressions.
Mtlb_ast::constant rewrite_constant(const Mtlb_ast::constant& v);
Mtlb_ast::constant_desc rewrite_constant_desc(const Mtlb_ast::constant_desc& v);
// A parameter list takes the context of the code around it, not the outputs of the function it
// belongs to.
Mtlb_ast::param_list rewrite_param_list(const Mtlb_ast::return_list& ctx, const Mtlb_ast::param_list& v);
Mtlb_ast::param_list_desc rewrite_param_list_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::param_list_desc& v);
Mtlb_ast::assign_lhs rewrite_assign_lhs(const Mtlb_ast::return_list& ctx, const Mtlb_ast::assign_lhs& v);
Mtlb_ast::assign_lhs_desc rewrite_assign_lhs_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::assign_lhs_desc& v);
Mtlb_ast::assign_expr rewrite_assign_expr(const Mtlb_ast::return_list& ctx, const Mtlb_ast::assign_expr& v);
Mtlb_ast::assign_expr_desc rewrite_assign_expr_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::assign_expr_desc& v);
Mtlb_ast::declaration rewrite_declaration(const Mtlb_ast::return_list& ctx, const Mtlb_ast::declaration& v);
Mtlb_ast::declaration_desc rewrite_declaration_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::declaration_desc& v);
Mtlb_ast::decl2 rewrite_decl2(const Mtlb_ast::return_list& ctx, const Mtlb_ast::decl2& v);
Mtlb_ast::decl2_desc rewrite_decl2_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::decl2_desc& v);
// Case lists, the cases in them and the default case all pass the same context down, so every
// branch of a switch sees the same outputs.
Mtlb_ast::case_list rewrite_case_list(const Mtlb_ast::return_list& ctx, const Mtlb_ast::case_list& v);
Mtlb_ast::case_list_desc rewrite_case_list_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::case_list_desc& v);
Mtlb_ast::switch_case rewrite_switch_case(const Mtlb_ast::return_list& ctx, const Mtlb_ast::switch_case& v);
Mtlb_ast::switch_case_desc rewrite_switch_case_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::switch_case_desc& v);
Mtlb_ast::default_case rewrite_default_case(const Mtlb_ast::return_list& ctx, const Mtlb_ast::default_case& v);
Mtlb_ast::default_case_desc rewrite_default_case_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::default_case_desc& v);
Mtlb_ast::opt_list rewrite_opt_list(const Mtlb_ast::return_list& ctx, const Mtlb_ast::opt_list& v);
Mtlb_ast::opt_list_desc rewrite_opt_list_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::opt_list_desc& v);
// Both if forms and the else clause carry the context of the enclosing function into each branch.
Mtlb_ast::if_command rewrite_if_command(const Mtlb_ast::return_list& ctx, const Mtlb_ast::if_command& v);
Mtlb_ast::if_command_desc rewrite_if_command_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::if_command_desc& v);
Mtlb_ast::if_cmd rewrite_if_cmd(const Mtlb_ast::return_list& ctx, const Mtlb_ast::if_cmd& v);
Mtlb_ast::if_cmd_desc rewrite_if_cmd_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::if_cmd_desc& v);
Mtlb_ast::else_clause rewrite_else_clause(const Mtlb_ast::return_list& ctx, const Mtlb_ast::else_clause& v);
Mtlb_ast::else_clause_desc rewrite_else_clause_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::else_clause_desc& v);
// Loop and exception commands hand the same context to their bodies. A return inside a loop or a
// try block still gets the outputs of the function around it.
Mtlb_ast::loop_command rewrite_loop_command(const Mtlb_ast::return_list& ctx, const Mtlb_ast::loop_command& v);
Mtlb_ast::loop_command_desc rewrite_loop_command_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::loop_command_desc& v);
Mtlb_ast::except_command rewrite_except_command(const Mtlb_ast::return_list& ctx, const Mtlb_ast::except_command& v);
Mtlb_ast::except_command_desc rewrite_except_command_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::except_command_desc& v);
// Unlike the statement forms, a function takes no context. The outputs its body's context carries
// cannot come from an enclosing function, so they must be settled here, from this function's own
// return list.
Mtlb_ast::mfunction rewrite_mfunction(const Mtlb_ast::mfunction& v);
Mtlb_ast::mfunction_desc rewrite_mfunction_desc(const Mtlb_ast::mfunction_desc& v);
// A body receives the context chosen by its function. In a nested function this is the inner
// function's, since the innermost function rules.
Mtlb_ast::body rewrite_body(const Mtlb_ast::return_list& ctx, const Mtlb_ast::body& v);
Mtlb_ast::body_desc rewrite_body_desc(const Mtlb_ast::return_list& ctx, const Mtlb_ast::body_desc& v);
// The closing "end" of a function needs no context; only its information is emptied.
Mtlb_ast::endfun rewrite_endfun(const Mtlb_ast::endfun& v);
Mtlb_ast::endfun_desc rewrite_endfun_desc(const Mtlb_ast::endfun_desc& v);
// The output list itself takes no context. A function's outputs never depend on those of a
// function around it.
Mtlb_ast::return_list rewrite_return_list(const Mtlb_ast::return_list& v);
Mtlb_ast::return_list_desc rewrite_return_list_desc(const Mtlb_ast::return_list_desc& v);
// The comparison, star and division operator nodes carry no expressions here, so they need no
// context.
Mtlb_ast::compare rewrite_compare(const Mtlb_ast::compare& v);
Mtlb_ast::compare_desc rewrite_compare_desc(const Mtlb_ast::compare_desc& v);
Mtlb_ast::stars rewrite_stars(const Mtlb_ast::stars& v);
Mtlb_ast::stars_desc rewrite_stars_desc(const Mtlb_ast::stars_desc& v);
Mtlb_ast::divs rewrite_divs(const Mtlb_ast::divs& v);
Mtlb_ast::divs_desc rewrite_divs_desc(const Mtlb_ast::divs_desc& v);
// These five have only a plain or description-level rewrite, with no node-level partner declared:
// mtlb_constant, wcmds_desc and the three operator descriptions.
Mtlb_ast::mtlb_constant rewrite_mtlb_constant(const Mtlb_ast::mtlb_constant& v);
Mtlb_ast::wcmds_desc rewrite_wcmds_desc(const Mtlb_ast::wcmds_desc& v);
Mtlb_ast::op_compare_desc rewrite_op_compare_desc(const Mtlb_ast::op_compare_desc& v);
Mtlb_ast::op_stars_desc rewrite_op_stars_desc(const Mtlb_ast::op_stars_desc& v);
Mtlb_ast::op_divs_desc rewrite_op_divs_desc(const Mtlb_ast::op_divs_desc& v);

}  // namespace quillon::Mtlb_rewrite_ast
