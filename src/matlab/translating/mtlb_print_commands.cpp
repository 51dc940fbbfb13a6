// Mtlb_make_host_print: control statements, functions and declarations.
#include "matlab/translating/mtlb_make_host_print.hpp"
#include "matlab/translating/mtlb_print_visit.hpp"

namespace quillon::Mtlb_make_host_print {

// The layouts are written as the calls their formats stand for ("@[<v 2>" a vertical box of
// indentation 2, "@," a cut, "%s" and literals texts), texts that follow each other joined.
using detail::cut;
using detail::open_box;
using detail::overloaded;
using detail::text;
using detail::texts;
using Format::box_kind;
using Format::pp_close_box;
using Format::pp_close_tag;
using Format::pp_open_tag;

// Dispatches on the command's variant. Each kind has its own printer, except the switch, which is
// laid out inline, and a script file, which prints nothing.
void printer::print_command(formatter& f, const M::command& v) const {
  std::visit(overloaded{
                 [&](const M::Declaration& d) { print_declaration(f, d.value); },
                 [&](const M::Switch& s) {
                   // "@[<v>@[<v 2>%s %s%a%s %s@,%a@]@,%s@]"
                   open_box(f, box_kind::v);
                   // The outer vertical box keeps the closer at the switch's column; this inner
                   // one indents the cases by 2.
                   open_box(f, 2, box_kind::v);
                   // The head is H.switch_keyword and a space, then the subject between
                   // H.switch_paren_open and H.switch_paren_close, then H.switch_body_open.
                   texts(f, {H.switch_keyword, " ", H.switch_paren_open});
                   print_expression(f, s.subject);
                   texts(f, {H.switch_paren_close, " ", H.switch_body_open});
                   // This cut puts the first case on a new line, because print_case_list puts cuts
                   // only between cases.
                   cut(f);
                   print_case_list(f, s.cases);
                   // The inner box closes before the cut, so H.switch_end_keyword lands at the
                   // outer box's indentation, under the keyword.
                   pp_close_box(f);
                   cut(f);
                   text(f, H.switch_end_keyword);
                   pp_close_box(f);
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
  // Cuts go between cases and none before the first, because the caller has already broken the
  // line.
  auto cases = [&](const std::vector<M::switch_case>& l) {
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i > 0) cut(f);
      print_switch_case(f, l[i]);
    }
  };
  // Nocase adds nothing between the caller's cuts. A default case is always printed after any
  // ordinary cases.
  std::visit(overloaded{
                 [](const M::Nocase&) {},
                 [&](const M::DefaultCase& d) { print_default_case(f, d.otherwise); },
                 [&](const M::Cases& c) { cases(c.cases); },
                 [&](const M::CasesOther& c) {
                   // print_default_case opens with its own cut, so the default starts on a new
                   // line after the last case.
                   cases(c.cases);
                   print_default_case(f, c.otherwise);
                 },
             },
             *v.ast_desc);
}

// "@ %s" of the host's case break keyword, if it has one.
void printer::print_break_keyword(formatter& f) const {
  // An empty H.case_break_keyword writes nothing, not even the space break.
  if (H.case_break_keyword.empty()) return;
  // In the enclosing vertical box this break starts a new line, so the keyword ends the case body
  // at the body's indentation.
  Format::pp_print_space(f);
  text(f, H.case_break_keyword);
}

void printer::print_switch_case(formatter& f, const M::switch_case& v) const {
  const M::Case& c = *v.ast_desc;
  open_box(f, box_kind::v);
  open_box(f, 2, box_kind::v);
  // Without comments, "case", the opening delimiter and the value share one line. With comments,
  // the comments follow "case " and the value moves to the next line.
  if (c.comments.ast_desc->empty()) {
    // "@[<v>@[<v 2>case %s%a%s%s@,%a%t@]@]"
    texts(f, {"case ", H.switch_paren_open});
  } else {
    // "@[<v>@[<v 2>case %a@,%s%a%s%s@,%a%t@]@]"
    text(f, "case ");
    print_opt_list(f, c.comments);
    cut(f);
    text(f, H.switch_paren_open);
  }
  print_opt_list(f, c.head);
  // H.case_value_suffix follows the closing delimiter on the value's line.
  texts(f, {H.switch_paren_close, H.case_value_suffix});
  // The body goes below the value, indented 2 by the inner box.
  cut(f);
  print_opt_list(f, c.body);
  print_break_keyword(f);
  // Both boxes opened at the top close here, the inner one first.
  pp_close_box(f);
  pp_close_box(f);
}

// "@,@[<v 2>%s @,%a%t@]"
void printer::print_default_case(formatter& f, const M::default_case& v) const {
  // The default always starts on its own line, since the case before it ends without a cut.
  cut(f);
  open_box(f, 2, box_kind::v);
  // The keyword and a trailing space come first, then a cut, so the body sits 2 deeper on the
  // lines below.
  texts(f, {H.default_keyword, " "});
  cut(f);
  print_opt_list(f, v.ast_desc->body);
  print_break_keyword(f);
  pp_close_box(f);
}

// ---- If ----------------------------------------------------------------------------------------

// "@[<v>%a@,%s@]", the else clause after the branches when there is one.
void printer::print_if_command(formatter& f, const M::if_command& v) const {
  // A vertical box, so the branches, the else clause and the closer stack line by line; each part
  // brings its own leading cut.
  open_box(f, box_kind::v);
  std::visit(overloaded{
                 [&](const M::IfCmd& i) {
                   // Only elseif branches begin with a cut, so the first branch stays on the box's
                   // opening line.
                   for (const M::if_cmd& b : i.branches) print_if_cmd(f, b);
                 },
                 [&](const M::IfCmdWithElse& i) {
                   for (const M::if_cmd& b : i.branches) print_if_cmd(f, b);
                   print_else_clause(f, i.otherwise);
                 },
             },
             *v.ast_desc);
  // The closer sits at the if's column, below the last branch or the else clause.
  cut(f);
  text(f, T.end_if);
  pp_close_box(f);
}

void printer::print_if_cmd(formatter& f, const M::if_cmd& v) const {
  // head_and_body may split the head only when H.then_keyword is non-empty. With an empty one, the
  // head and body print as read.
  const bool keyword = !H.then_keyword.empty();
  // "@[<v 2>@[<h>if %a@]@,%a@]", or "@[<v 2>if %a@,%a@,%a@]" with the comments after the
  // keyword; an elseif starts with a cut.
  auto branch = [&](const char* keyword_text, const M::opt_list& comments, const M::opt_list& head,
                    const M::opt_list& body) {
    const auto split = head_and_body(head, body, keyword);
    // Without a split, the condition and the statements are the lists as read.
    const M::opt_list& condition = split ? split->first : head;
    const M::opt_list& statements = split ? split->second : body;
    open_box(f, 2, box_kind::v);
    // Without comments, a horizontal box keeps the keyword and the condition on one line.
    // Otherwise the comments follow the keyword and the condition moves to the next line.
    if (comments.ast_desc->empty()) {
      open_box(f, box_kind::h);
      text(f, keyword_text);
      print_condition(f, condition);
      pp_close_box(f);
    } else {
      text(f, keyword_text);
      print_opt_list(f, comments);
      cut(f);
      print_condition(f, condition);
    }
    // The statements go below the condition, indented 2.
    cut(f);
    print_opt_list(f, statements);
    pp_close_box(f);
  };
  std::visit(overloaded{
                 [&](const M::If& i) { branch("if ", i.comments, i.head, i.body); },
                 [&](const M::ElseIf& i) {
                   // The cut starts the elseif on a new line at the if's column, since the
                   // enclosing box is vertical.
                   cut(f);
                   branch("elseif ", i.comments, i.head, i.body);
                 },
             },
             *v.ast_desc);
}

// A head read with the statements that follow it on its line ("if c, s; end") holds more than
// the condition. Written without separators before a keyword, they would glue to the condition:
// they open the body instead.
std::optional<std::pair<M::opt_list, M::opt_list>> printer::head_and_body(const M::opt_list& head,
                                                                         const M::opt_list& body,
                                                                         bool without_separators) {
  // A statement counts unless it is empty or one of the three comment kinds, so comments never
  // count as the condition or as a following statement.
  auto counts = [](const M::exprsep& e) {
    const M::expr_desc& d = *e.ast_desc->statement.ast_desc;
    return !(std::holds_alternative<M::Empty>(d) || std::holds_alternative<M::Comments>(d) ||
             std::holds_alternative<M::Pcomments>(d) || std::holds_alternative<M::Dcomments>(d));
  };
  // Only a head of exactly one line, printed without separators, is split. Anything else returns
  // nullopt, and the caller keeps head and body as read.
  if (!without_separators || head.ast_desc->size() != 1) return std::nullopt;
  const M::exprs& line = (*head.ast_desc)[0];
  const M::exprs_desc& statements = *line.ast_desc;
  // first is the index of the first counting statement and next the index of the second. For
  // example, [Empty, c, Comments, s] gives first 1 and next 3.
  std::size_t first = 0;
  while (first < statements.size() && !counts(statements[first])) ++first;
  std::size_t next = first + 1;
  while (next < statements.size() && !counts(statements[next])) ++next;
  // A line with fewer than two counting statements holds only the condition, so nothing moves.
  if (next >= statements.size()) return std::nullopt;
  // The condition keeps everything before the second counting statement, comments included, with
  // the line's location and info. In the example this is [Empty, c, Comments].
  const M::exprs condition{line.ast_loc, Box<M::exprs_desc>(M::exprs_desc(statements.begin(), statements.begin() + next)),
                           line.ast_info};
  const M::exprs rest{line.ast_loc, Box<M::exprs_desc>(M::exprs_desc(statements.begin() + next, statements.end())),
                      line.ast_info};
  // The rest, [s] in the example, becomes the body's first line, ahead of the body's own lines.
  M::opt_list_desc lists{rest};
  lists.insert(lists.end(), body.ast_desc->begin(), body.ast_desc->end());
  // New lists are built and returned; the head and body passed in are left as they are.
  return std::pair{M::opt_list{head.ast_loc, Box<M::opt_list_desc>(M::opt_list_desc{condition}), head.ast_info},
                   M::opt_list{body.ast_loc, Box<M::opt_list_desc>(std::move(lists)), body.ast_info}};
}

// "@,@[<v 2>else @,%a@]"
void printer::print_else_clause(formatter& f, const M::else_clause& v) const {
  cut(f);
  open_box(f, 2, box_kind::v);
  // The keyword and a space come first, then the body on the next lines, indented 2.
  text(f, "else ");
  cut(f);
  print_opt_list(f, v.ast_desc->body);
  pp_close_box(f);
}

// ---- Loops -------------------------------------------------------------------------------------

std::optional<printer::implicit_vector> printer::check_implicit_vector(const M::opt_list& header) {
  // Accepts only a header of one line holding one statement that assigns a bare colon expression,
  // as in "i = 1:2:9". Any other shape returns nullopt.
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
  // The result holds the left-hand side, the operator and the colon operands, e.g. [1, 2, 9] for
  // 1:2:9.
  return implicit_vector{assign.lhs, assign.op, c->operands};
}

// "@[<h>%a %s %t@]": the range as a list of the host's, its step last.
void printer::print_assign_do(formatter& f, const implicit_vector& v) const {
  const auto& [lhs, op, parts] = v;
  open_box(f, box_kind::h);
  print_assign_lhs(f, lhs);
  print_assignment_operator(f, op);
  // Without H.bracketed_ranges, or with 4 or more operands, print_colon_list prints the range.
  // Otherwise the operands are rewritten as a comma list.
  if (!H.bracketed_ranges || parts.size() >= 4) {
    print_colon_list(f, parts);
  } else if (parts.size() == 1) {
    // A single operand is printed alone.
    print_oper_expr(f, parts[0]);
  } else if (parts.size() == 2) {
    // Two operands, start and stop, stay in order, so 1:9 becomes "1, 9".
    print_oper_expr(f, parts[0]);
    text(f, ", ");
    print_oper_expr(f, parts[1]);
  } else if (parts.size() == 3) {
    // The source range is start:step:stop; the host wants the step last.
    print_oper_expr(f, parts[0]);
    // With 1:2:9, parts [1, 2, 9] print as "1, 9, 2": stop comes second and step third.
    text(f, ", ");
    print_oper_expr(f, parts[2]);
    text(f, ", ");
    print_oper_expr(f, parts[1]);
  }
  pp_close_box(f);
}

// "@[<v>@[<v 2>KEYWORD %a%s@,%a@]@,%s@]" with the header, the host's do keyword and the body;
// "@[<v>@[<v 2>KEYWORD %a@,%a%s@,%a@]@,%s@]" when comments follow the keyword.
void printer::print_loop_command(formatter& f, const M::loop_command& v) const {
  // Shared by while and for. It prints the keyword, then any comments and a cut, the header,
  // H.do_keyword, the body indented 2, and finally the closer at the loop's column.
  auto loop = [&](const char* keyword, const M::opt_list& comments, const auto& header, const M::opt_list& body,
                  const std::string& end) {
    open_box(f, box_kind::v);
    open_box(f, 2, box_kind::v);
    text(f, keyword);
    if (!comments.ast_desc->empty()) {
      print_opt_list(f, comments);
      cut(f);
    }
    // header is a callback, so each loop kind prints its own head within the same layout.
    header();
    text(f, H.do_keyword);
    cut(f);
    print_opt_list(f, body);
    pp_close_box(f);
    cut(f);
    text(f, end);
    pp_close_box(f);
  };
  std::visit(overloaded{
                 [&](const M::WhileCommand& w) {
                   // A while head is split only when H.do_keyword is non-empty; the split's second
                   // part then replaces the body.
                   const auto split = head_and_body(w.head, w.body, !H.do_keyword.empty());
                   const M::opt_list& head = split ? split->first : w.head;
                   loop("while ", w.comments, [&] { print_opt_list_with_delim(f, head); },
                        split ? split->second : w.body, T.end_while);
                 },
                 [&](const M::DoUntilCommand& d) {
                   // "@[<v>@[<v 2>do @,%a@]@,until %a@]"
                   open_box(f, box_kind::v);
                   // "do" and "until" are literal here, whatever the dictionary holds, and the
                   // condition follows "until" on the closing line.
                   open_box(f, 2, box_kind::v);
                   text(f, "do ");
                   cut(f);
                   print_opt_list(f, d.body);
                   pp_close_box(f);
                   cut(f);
                   text(f, "until ");
                   print_expression(f, d.condition);
                   pp_close_box(f);
                 },
                 [&](const M::ForCommand& l) {
                   // A range header is checked first. When it matches, print_assign_do prints it
                   // and it is never split.
                   const std::optional<implicit_vector> range = check_implicit_vector(l.head);
                   const auto split = head_and_body(l.head, l.body, !range && !H.do_keyword.empty());
                   const M::opt_list& header = split ? split->first : l.head;
                   auto head = [&] {
                     if (range)
                       print_assign_do(f, *range);
                     else
                       print_opt_list_with_delim(f, header);
                   };
                   // The split's second list, when there is one, replaces the loop body.
                   loop("for ", l.comments, head, split ? split->second : l.body, T.end_for);
                 },
             },
             *v.ast_desc);
}

// ---- Exceptions and jumps ----------------------------------------------------------------------

void printer::print_except_command(formatter& f, const M::except_command& v) const {
  // "@[<v 2>KEYWORD@,%a@]"
  auto block = [&](std::string_view keyword, const M::opt_list& body) {
    // The keyword goes on its own line, with the body below it indented 2.
    open_box(f, 2, box_kind::v);
    text(f, keyword);
    cut(f);
    print_opt_list(f, body);
    pp_close_box(f);
  };
  // The outer vertical box, closed after the variant, stacks the blocks and the closer line by
  // line.
  open_box(f, box_kind::v);
  std::visit(overloaded{
                 [&](const M::UnwindCommand& u) {
                   // "@[<v>@[<v 2>%s@,%a@]@,@[<v 2>%s@,%a@]@,%s@]"
                   block("unwind_protect", u.body);
                   // The cleanup block and "end_unwind_protect" each start on a new line at the
                   // statement's column.
                   cut(f);
                   block("unwind_protect_cleanup", u.cleanup);
                   cut(f);
                   text(f, "end_unwind_protect");
                 },
                 [&](const M::TryCatchCommand& t) {
                   // "@[<v>@[<v 2>try@,%a@]@,@[<v 2>catch%t@,%a@]@,%s@]": the catch variable stays on
                   // the catch line.
                   block("try", t.body);
                   cut(f);
                   open_box(f, 2, box_kind::v);
                   // A catch variable is written on the catch line, as in "catch err"; without
                   // one, "catch" stands alone.
                   if (t.catch_ident)
                     texts(f, {"catch ", identifier_text(*t.catch_ident)});
                   else
                     text(f, "catch");
                   cut(f);
                   print_opt_list(f, t.handler);
                   pp_close_box(f);
                   cut(f);
                   // Both try forms close with T.end_try.
                   text(f, T.end_try);
                 },
                 [&](const M::TryCommand& t) {
                   // "@[<v>@[<v 2>try@,%a@]@,%s@]"
                   block("try", t.body);
                   cut(f);
                   text(f, T.end_try);
                 },
             },
             *v.ast_desc);
  pp_close_box(f);
}

void printer::print_jump_command(formatter& f, const M::jump_command& v) const {
  std::visit(overloaded{
                 [&](const M::Break&) { text(f, "break"); },
                 [&](const M::Continue&) { text(f, "continue"); },
                 [&](const M::FReturn& r) {
                   // With H.outputs_in_header, return is written bare. Otherwise it lists the
                   // outputs, e.g. "return a, b", or is just "return " when the list is not a
                   // Return.
                   if (H.outputs_in_header) {
                     text(f, "return");
                   } else {
                     text(f, "return ");
                     print_return_list(f, r.outputs);
                   }
                 },
             },
             *v.ast_desc);
}

// ---- Functions ---------------------------------------------------------------------------------

// "@[<v>@[<v 2>function %a@,%a@]@,%s@]" around the header and the statements; a header with
// parameters or outputs in it is an "m" region ("@{<m>function %a=%a%a@}"); a host without
// outputs in the header returns them before the closer ("@,return %a\n%s").
void printer::print_mfunction(formatter& f, const M::mfunction& v) const {
  // outputs is null for a function without return values. The name, the outputs and the body form
  // decide the layout.
  auto function = [&](const M::identifier& name, const M::return_list* outputs, const M::body& fbody) {
    // A Body carries parameters; any other body is read as a SimpleBody, which has statements
    // only.
    const auto* with_params = std::get_if<M::Body>(&*fbody.ast_desc);
    const M::opt_list& statements =
        with_params ? with_params->statements : std::get<M::SimpleBody>(*fbody.ast_desc).statements;
    // Outputs go in the header only when there are some and H.outputs_in_header is set.
    const bool outputs_first = outputs && H.outputs_in_header;
    // A header with parameters or outputs is wrapped in an "m" tag. Under make_tag_ppf, line
    // breaks inside it write the first text of the newline pair.
    const bool region = with_params || outputs_first;
    open_box(f, box_kind::v);
    open_box(f, 2, box_kind::v);
    if (region) pp_open_tag(f, "m");
    // With outputs first the header reads "function [a, b]=f"; otherwise it reads "function f".
    if (outputs_first) {
      text(f, "function ");
      print_return_list(f, *outputs);
      texts(f, {"=", identifier_text(name)});
    } else {
      texts(f, {"function ", identifier_text(name)});
    }
    // Parameters follow the name directly, as in "f(x,y)".
    if (with_params) print_param_list(f, with_params->params);
    if (region) pp_close_tag(f);
    // The statements start below the header, indented 2 by the inner box.
    cut(f);
    print_opt_list(f, statements);
    pp_close_box(f);
    cut(f);
    // Without outputs in the header, a return line listing them comes before the closer. It is
    // joined to the closer by a literal "\n" rather than a cut.
    if (outputs && !H.outputs_in_header) {
      text(f, "return ");
      print_return_list(f, *outputs);
      texts(f, {"\n", T.end_function});
    } else {
      text(f, T.end_function);
    }
    pp_close_box(f);
  };
  std::visit(overloaded{
                 [&](const M::Function& fn) { function(fn.name, &fn.outputs, fn.fbody); },
                 [&](const M::FunctionNoRet& fn) { function(fn.name, nullptr, fn.fbody); },
             },
             *v.ast_desc);
}

void printer::print_return_list(formatter& f, const M::return_list& v) const {
  const auto* r = std::get_if<M::Return>(&*v.ast_desc);
  // Anything but a Return prints nothing.
  if (r == nullptr) return;
  // Brackets appear only when outputs go in the header and there is not exactly one: "[a, b]", or
  // "[]" for none. A single output is bare.
  const bool bracketed = r->names.size() != 1 && H.outputs_in_header;
  if (bracketed) text(f, "[");
  for (std::size_t i = 0; i < r->names.size(); ++i) {
    if (i > 0) text(f, ", ");
    print_identifier(f, r->names[i]);
  }
  if (bracketed) text(f, "]");
}

// "@[@{<m>(%t)@}@]", the parameters separated by "%s@," of ",".
void printer::print_param_list(formatter& f, const M::param_list& v) const {
  // Anything but a ParamList prints as empty parentheses.
  const auto* l = std::get_if<M::ParamList>(&*v.ast_desc);
  if (l == nullptr) {
    text(f, "()");
    return;
  }
  // A packing box inside an "m" tag: where the list breaks at a cut, a tag formatter writes the
  // break as a continuation.
  open_box(f, box_kind::b);
  pp_open_tag(f, "m");
  text(f, "(");
  for (std::size_t i = 0; i < l->params.size(); ++i) {
    // Each parameter after the first is preceded by "," and a cut, so any break falls after the
    // comma.
    if (i > 0) {
      text(f, ",");
      cut(f);
    }
    print_decl2(f, l->params[i]);
  }
  text(f, ")");
  pp_close_tag(f);
  pp_close_box(f);
}

// ---- Declarations ------------------------------------------------------------------------------

// "@[<h>global %a@]", or the host's persistent keyword in "@[<h>%s %a@]".
void printer::print_declaration(formatter& f, const M::declaration& v) const {
  auto names = [&](const std::vector<M::decl2>& l) {
    for (std::size_t i = 0; i < l.size(); ++i) {
      // Names are joined by H.declaration_separator, with nothing before the first.
      if (i > 0) text(f, H.declaration_separator);
      print_decl2(f, l[i]);
    }
  };
  // A horizontal box keeps the whole declaration on one line.
  open_box(f, box_kind::h);
  std::visit(overloaded{
                 [&](const M::Global& g) {
                   text(f, "global ");
                   names(g.names);
                 },
                 [&](const M::Static& s) {
                   // Static declarations take H.persistent_keyword where globals take the literal
                   // "global".
                   texts(f, {H.persistent_keyword, " "});
                   names(s.names);
                 },
             },
             *v.ast_desc);
  pp_close_box(f);
}

void printer::print_decl2(formatter& f, const M::decl2& v) const {
  // An item prints as "~", as its name, or as "name=" followed by its initial expression, e.g.
  // "x=0".
  std::visit(overloaded{
                 [&](const M::MagicTilde&) { text(f, "~"); },
                 [&](const M::Declare& d) { print_identifier(f, d.name); },
                 [&](const M::DeclareSet& d) {
                   texts(f, {identifier_text(d.name), "="});
                   print_expression(f, d.value);
                 },
             },
             *v.ast_desc);
}

}  // namespace quillon::Mtlb_make_host_print
