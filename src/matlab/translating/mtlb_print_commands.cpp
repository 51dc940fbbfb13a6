// Mtlb_make_host_print: control statements, functions and declarations.
#include "matlab/translating/mtlb_make_host_print.hpp"
#include "matlab/translating/mtlb_print_visit.hpp"

namespace quillon::Mtlb_make_host_print {

using detail::overloaded;

void printer::print_command(formatter& f, const M::command& v) const {
  std::visit(overloaded{
                 [&](const M::Declaration& d) { print_declaration(f, d.value); },
                 [&](const M::Switch& s) {
                   Format::fprintf(f, "@[<v>@[<v 2>%s %s%a%s %s@,%a@]@,%s@]", H.switch_keyword,
                                   H.switch_paren_open, p(&printer::print_expression), s.subject,
                                   H.switch_paren_close, H.switch_body_open, p(&printer::print_case_list), s.cases,
                                   H.switch_end_keyword);
                 },
                 [&](const M::IfCommand& i) { print_if_command(f, i.value); },
                 [&](const M::LoopCommand& l) { print_loop_command(f, l.value); },
                 [&](const M::JumpCommand& j) { print_jump_command(f, j.value); },
                 [&](const M::ExceptCommand& x) { print_except_command(f, x.value); },
                 [](const M::SciptFile&) {},
                 [&](const M::MFunction& m) { print_mfunction(f, m.value); },
             },
             *v.ast_desc);
}

// ---- Switch ------------------------------------------------------------------------------------

void printer::print_case_list(formatter& f, const M::case_list& v) const {
  auto cases = [&](const std::vector<M::switch_case>& l) {
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i > 0) Format::pp_print_cut(f);
      print_switch_case(f, l[i]);
    }
  };
  std::visit(overloaded{
                 [](const M::Nocase&) {},
                 [&](const M::DefaultCase& d) { print_default_case(f, d.otherwise); },
                 [&](const M::Cases& c) { cases(c.cases); },
                 [&](const M::CasesOther& c) {
                   cases(c.cases);
                   print_default_case(f, c.otherwise);
                 },
             },
             *v.ast_desc);
}

void printer::print_switch_case(formatter& f, const M::switch_case& v) const {
  const M::Case& c = *v.ast_desc;
  auto break_keyword = [this](formatter& g) {
    if (!H.case_break_keyword.empty()) Format::fprintf(g, "@ %s", H.case_break_keyword);
  };
  if (c.comments.ast_desc->empty())
    Format::fprintf(f, "@[<v>@[<v 2>case %s%a%s%s@,%a%t@]@]", H.switch_paren_open, p(&printer::print_opt_list),
                    c.head, H.switch_paren_close, H.case_value_suffix, p(&printer::print_opt_list), c.body,
                    break_keyword);
  else
    Format::fprintf(f, "@[<v>@[<v 2>case %a@,%s%a%s%s@,%a%t@]@]", p(&printer::print_opt_list), c.comments,
                    H.switch_paren_open, p(&printer::print_opt_list), c.head, H.switch_paren_close,
                    H.case_value_suffix, p(&printer::print_opt_list), c.body, break_keyword);
}

void printer::print_default_case(formatter& f, const M::default_case& v) const {
  auto break_keyword = [this](formatter& g) {
    if (!H.case_break_keyword.empty()) Format::fprintf(g, "@ %s", H.case_break_keyword);
  };
  Format::fprintf(f, "@,@[<v 2>%s @,%a%t@]", H.default_keyword, p(&printer::print_opt_list), v.ast_desc->body,
                  break_keyword);
}

// ---- If ----------------------------------------------------------------------------------------

void printer::print_if_command(formatter& f, const M::if_command& v) const {
  auto branches = [this](formatter& g, const std::vector<M::if_cmd>& l) {
    for (const M::if_cmd& b : l) print_if_cmd(g, b);
  };
  const std::string end = closer("endif");
  std::visit(overloaded{
                 [&](const M::IfCmd& i) { Format::fprintf(f, "@[<v>%a@,%s@]", branches, i.branches, end); },
                 [&](const M::IfCmdWithElse& i) {
                   Format::fprintf(f, "@[<v>%a%a@,%s@]", branches, i.branches, p(&printer::print_else_clause),
                                   i.otherwise, end);
                 },
             },
             *v.ast_desc);
}

void printer::print_if_cmd(formatter& f, const M::if_cmd& v) const {
  const auto opt = p(&printer::print_opt_list);
  const auto cond = p(&printer::print_condition);
  const bool keyword = !H.then_keyword.empty();
  std::visit(overloaded{
                 [&](const M::If& i) {
                   const auto [head, body] = head_and_body(i.head, i.body, keyword);
                   if (i.comments.ast_desc->empty())
                     Format::fprintf(f, "@[<v 2>@[<h>if %a@]@,%a@]", cond, head, opt, body);
                   else
                     Format::fprintf(f, "@[<v 2>if %a@,%a@,%a@]", opt, i.comments, cond, head, opt, body);
                 },
                 [&](const M::ElseIf& i) {
                   const auto [head, body] = head_and_body(i.head, i.body, keyword);
                   if (i.comments.ast_desc->empty())
                     Format::fprintf(f, "@,@[<v 2>@[<h>elseif %a@]@,%a@]", cond, head, opt, body);
                   else
                     Format::fprintf(f, "@,@[<v 2>elseif %a@,%a@,%a@]", opt, i.comments, cond, head, opt, body);
                 },
             },
             *v.ast_desc);
}

// A head read with the statements that follow it on its line ("if c, s; end") holds more than
// the condition. Written without separators before a keyword, they would glue to the condition:
// they open the body instead.
std::pair<M::opt_list, M::opt_list> printer::head_and_body(const M::opt_list& head, const M::opt_list& body,
                                                           bool without_separators) {
  auto counts = [](const M::exprsep& e) {
    const M::expr_desc& d = *e.ast_desc->statement.ast_desc;
    return !(std::holds_alternative<M::Empty>(d) || std::holds_alternative<M::Comments>(d) ||
             std::holds_alternative<M::Pcomments>(d) || std::holds_alternative<M::Dcomments>(d));
  };
  if (!without_separators || head.ast_desc->size() != 1) return {head, body};
  const M::exprs& line = (*head.ast_desc)[0];
  const M::exprs_desc& statements = *line.ast_desc;
  std::size_t first = 0;
  while (first < statements.size() && !counts(statements[first])) ++first;
  std::size_t next = first + 1;
  while (next < statements.size() && !counts(statements[next])) ++next;
  if (next >= statements.size()) return {head, body};
  const M::exprs condition{line.ast_loc, Box<M::exprs_desc>(M::exprs_desc(statements.begin(), statements.begin() + next)),
                           line.ast_info};
  const M::exprs rest{line.ast_loc, Box<M::exprs_desc>(M::exprs_desc(statements.begin() + next, statements.end())),
                      line.ast_info};
  M::opt_list_desc lists{rest};
  lists.insert(lists.end(), body.ast_desc->begin(), body.ast_desc->end());
  return {M::opt_list{head.ast_loc, Box<M::opt_list_desc>(M::opt_list_desc{condition}), head.ast_info},
          M::opt_list{body.ast_loc, Box<M::opt_list_desc>(std::move(lists)), body.ast_info}};
}

void printer::print_else_clause(formatter& f, const M::else_clause& v) const {
  Format::fprintf(f, "@,@[<v 2>else @,%a@]", p(&printer::print_opt_list), v.ast_desc->body);
}

// ---- Loops -------------------------------------------------------------------------------------

std::optional<printer::implicit_vector> printer::check_implicit_vector(const M::opt_list& header) {
  const M::opt_list_desc& lists = *header.ast_desc;
  if (lists.size() != 1 || lists[0].ast_desc->size() != 1) return std::nullopt;
  const auto* e = std::get_if<M::Expression>(&*(*lists[0].ast_desc)[0].ast_desc->statement.ast_desc);
  if (e == nullptr) return std::nullopt;
  const auto* a = std::get_if<M::AssignExpr>(&*e->value.ast_desc);
  if (a == nullptr) return std::nullopt;
  const M::Assign& assign = *a->value.ast_desc;
  const auto* s = std::get_if<M::SimpleExpr>(&*assign.value.ast_desc);
  if (s == nullptr) return std::nullopt;
  const auto* c = std::get_if<M::ColonExpr>(&*s->value.ast_desc);
  if (c == nullptr) return std::nullopt;
  return implicit_vector{assign.lhs, assign.op, c->operands};
}

void printer::print_assign_do(formatter& f, const implicit_vector& v) const {
  const auto& [lhs, op, parts] = v;
  const auto part = p(&printer::print_oper_expr);
  auto range = [&](formatter& g) {
    if (!H.bracketed_ranges || parts.size() >= 4) {
      print_colon_list(g, parts);
    } else if (parts.size() == 1) {
      print_oper_expr(g, parts[0]);
    } else if (parts.size() == 2) {
      Format::fprintf(g, "%a, %a", part, parts[0], part, parts[1]);
    } else if (parts.size() == 3) {
      // The source range is start:step:stop; the host wants the step last.
      Format::fprintf(g, "%a, %a, %a", part, parts[0], part, parts[2], part, parts[1]);
    }
  };
  Format::fprintf(f, "@[<h>%a %s %t@]", p(&printer::print_assign_lhs), lhs, assignment_operator(op), range);
}

void printer::print_loop_command(formatter& f, const M::loop_command& v) const {
  const auto opt = p(&printer::print_opt_list);
  const auto delim = p(&printer::print_opt_list_with_delim);
  std::visit(overloaded{
                 [&](const M::WhileCommand& w) {
                   const std::string end = closer("endwhile");
                   const auto [head, body] = head_and_body(w.head, w.body, !H.do_keyword.empty());
                   if (w.comments.ast_desc->empty())
                     Format::fprintf(f, "@[<v>@[<v 2>while %a%s@,%a@]@,%s@]", delim, head, H.do_keyword, opt, body,
                                     end);
                   else
                     Format::fprintf(f, "@[<v>@[<v 2>while %a@,%a%s@,%a@]@,%s@]", opt, w.comments, delim, head,
                                     H.do_keyword, opt, body, end);
                 },
                 [&](const M::DoUntilCommand& d) {
                   Format::fprintf(f, "@[<v>@[<v 2>do @,%a@]@,until %a@]", opt, d.body,
                                   p(&printer::print_expression), d.condition);
                 },
                 [&](const M::ForCommand& l) {
                   const std::string end = closer("endfor");
                   const std::optional<implicit_vector> range = check_implicit_vector(l.head);
                   const auto [header, body] = head_and_body(l.head, l.body, !range && !H.do_keyword.empty());
                   auto head = [&](formatter& g) {
                     if (range)
                       print_assign_do(g, *range);
                     else
                       print_opt_list_with_delim(g, header);
                   };
                   if (l.comments.ast_desc->empty())
                     Format::fprintf(f, "@[<v>@[<v 2>for %t%s@,%a@]@,%s@]", head, H.do_keyword, opt, body, end);
                   else
                     Format::fprintf(f, "@[<v>@[<v 2>for %a@,%t%s@,%a@]@,%s@]", opt, l.comments, head,
                                     H.do_keyword, opt, body, end);
                 },
             },
             *v.ast_desc);
}

// ---- Exceptions and jumps ----------------------------------------------------------------------

void printer::print_except_command(formatter& f, const M::except_command& v) const {
  const auto opt = p(&printer::print_opt_list);
  const std::string end = closer("end_try_catch");
  std::visit(overloaded{
                 [&](const M::UnwindCommand& u) {
                   Format::fprintf(f, "@[<v>@[<v 2>%s@,%a@]@,@[<v 2>%s@,%a@]@,%s@]", "unwind_protect", opt,
                                   u.body, "unwind_protect_cleanup", opt, u.cleanup, "end_unwind_protect");
                 },
                 [&](const M::TryCatchCommand& t) {
                   // The catch variable stays on the catch line.
                   auto variable = [&](formatter& g) {
                     if (t.catch_ident) Format::fprintf(g, " %a", p(&printer::print_identifier), *t.catch_ident);
                   };
                   Format::fprintf(f, "@[<v>@[<v 2>try@,%a@]@,@[<v 2>catch%t@,%a@]@,%s@]", opt, t.body, variable,
                                   opt, t.handler, end);
                 },
                 [&](const M::TryCommand& t) {
                   Format::fprintf(f, "@[<v>@[<v 2>try@,%a@]@,%s@]", opt, t.body, end);
                 },
             },
             *v.ast_desc);
}

void printer::print_jump_command(formatter& f, const M::jump_command& v) const {
  std::visit(overloaded{
                 [&](const M::Break&) { Format::pp_print_string(f, "break"); },
                 [&](const M::Continue&) { Format::pp_print_string(f, "continue"); },
                 [&](const M::FReturn& r) {
                   if (H.outputs_in_header)
                     Format::pp_print_string(f, "return");
                   else
                     Format::fprintf(f, "return %a", p(&printer::print_return_list), r.outputs);
                 },
             },
             *v.ast_desc);
}

// ---- Functions ---------------------------------------------------------------------------------

void printer::print_mfunction(formatter& f, const M::mfunction& v) const {
  const auto name = p(&printer::print_identifier);
  const auto opt = p(&printer::print_opt_list);
  const auto outs = p(&printer::print_return_list);
  const auto params = p(&printer::print_param_list);
  const std::string end = H.close_fun_dict_fun("endfunction");
  std::visit(
      overloaded{
          [&](const M::Function& fn) {
            std::visit(overloaded{
                           [&](const M::SimpleBody& b) {
                             if (H.outputs_in_header)
                               Format::fprintf(f, "@[<v>@[<v 2>@{<m>function %a=%a@}@,%a@]@,%s@]", outs, fn.outputs,
                                               name, fn.name, opt, b.statements, end);
                             else
                               Format::fprintf(f, "@[<v>@[<v 2>function %a@,%a@]@,return %a\n%s@]", name, fn.name,
                                               opt, b.statements, outs, fn.outputs, end);
                           },
                           [&](const M::Body& b) {
                             if (H.outputs_in_header)
                               Format::fprintf(f, "@[<v>@[<v 2>@{<m>function %a=%a%a@}@,%a@]@,%s@]", outs,
                                               fn.outputs, name, fn.name, params, b.params, opt, b.statements, end);
                             else
                               Format::fprintf(f, "@[<v>@[<v 2>@{<m>function %a%a@}@,%a@]@,return %a\n%s@]", name,
                                               fn.name, params, b.params, opt, b.statements, outs, fn.outputs, end);
                           },
                       },
                       *fn.fbody.ast_desc);
          },
          [&](const M::FunctionNoRet& fn) {
            std::visit(overloaded{
                           [&](const M::SimpleBody& b) {
                             Format::fprintf(f, "@[<v>@[<v 2>function %a@,%a@]@,%s@]", name, fn.name, opt,
                                             b.statements, end);
                           },
                           [&](const M::Body& b) {
                             Format::fprintf(f, "@[<v>@[<v 2>@{<m>function %a%a@}@,%a@]@,%s@]", name, fn.name,
                                             params, b.params, opt, b.statements, end);
                           },
                       },
                       *fn.fbody.ast_desc);
          },
      },
      *v.ast_desc);
}

void printer::print_return_list(formatter& f, const M::return_list& v) const {
  const auto* r = std::get_if<M::Return>(&*v.ast_desc);
  if (r == nullptr) return;
  auto names = [&](formatter& g) {
    for (std::size_t i = 0; i < r->names.size(); ++i) {
      if (i > 0) Format::pp_print_string(g, ", ");
      print_identifier(g, r->names[i]);
    }
  };
  if (r->names.size() == 1 || !H.outputs_in_header)
    Format::fprintf(f, "%t", names);
  else
    Format::fprintf(f, "[%t]", names);
}

void printer::print_param_list(formatter& f, const M::param_list& v) const {
  const auto* l = std::get_if<M::ParamList>(&*v.ast_desc);
  if (l == nullptr) {
    Format::pp_print_string(f, "()");
    return;
  }
  auto params = [&](formatter& g) {
    for (std::size_t i = 0; i < l->params.size(); ++i) {
      if (i > 0) Format::fprintf(g, "%s@,", ",");
      print_decl2(g, l->params[i]);
    }
  };
  Format::fprintf(f, "@[@{<m>(%t)@}@]", params);
}

// ---- Declarations ------------------------------------------------------------------------------

void printer::print_declaration(formatter& f, const M::declaration& v) const {
  auto names = [this](formatter& g, const std::vector<M::decl2>& l) {
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i > 0) Format::pp_print_string(g, H.declaration_separator);
      print_decl2(g, l[i]);
    }
  };
  std::visit(overloaded{
                 [&](const M::Global& g) { Format::fprintf(f, "@[<h>global %a@]", names, g.names); },
                 [&](const M::Static& s) {
                   Format::fprintf(f, "@[<h>%s %a@]", H.persistent_keyword, names, s.names);
                 },
             },
             *v.ast_desc);
}

void printer::print_decl2(formatter& f, const M::decl2& v) const {
  std::visit(overloaded{
                 [&](const M::MagicTilde&) { Format::pp_print_string(f, "~"); },
                 [&](const M::Declare& d) { print_identifier(f, d.name); },
                 [&](const M::DeclareSet& d) {
                   Format::fprintf(f, "%a=%a", p(&printer::print_identifier), d.name, p(&printer::print_expression),
                                   d.value);
                 },
             },
             *v.ast_desc);
}

}  // namespace quillon::Mtlb_make_host_print
