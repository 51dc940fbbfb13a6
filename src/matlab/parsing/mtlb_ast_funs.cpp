// Mtlb_ast_funs: head splitting, function counting and lifting over the reader's tree.
#include "matlab/parsing/mtlb_ast_funs.hpp"

namespace quillon::Mtlb_ast_funs {

using namespace Mtlb_ast;
using Ast_node_utils::change_ast_node_desc;

namespace {

// Returns a pointer to the alternative C held in the variant, or null when another alternative is
// held, so callers branch on the pointer instead of catching bad_variant_access.
template <class C, class V>
const C* as(const V& v) {
  return std::get_if<C>(&v);
}

// A statement counts as a function statement only when its statement is a Command whose value is
// an MFunction; every other shape gives null, and the predicates, getters, setters and counters
// below all rely on this one test.
const MFunction* function_of(const exprsep& s) {
  const auto* c = as<Command>(*s.ast_desc->statement.ast_desc);
  return c ? as<MFunction>(*c->value.ast_desc) : nullptr;
}

// A body is either a Body or a SimpleBody; anything that is not a Body is read with std::get as a
// SimpleBody, which throws if it is neither.
const opt_list& statements_of(const body_desc& b) {
  if (const auto* x = as<Body>(b)) return x->statements;
  return std::get<SimpleBody>(b).statements;
}
const endfun& end_of(const body_desc& b) {
  if (const auto* x = as<Body>(b)) return x->end;
  return std::get<SimpleBody>(b).end;
}
const body& body_of(const mfunction_desc& f) {
  if (const auto* x = as<FunctionNoRet>(f)) return x->fbody;
  return std::get<Function>(f).fbody;
}

// Adds component by component, so {1,0} + {0,1} gives {1,1}.
count operator+(count a, count b) { return {a.first + b.first, a.second + b.second}; }

// Function bodies nest as deep as the file has functions without "end": the walk keeps its own
// stack of statement lists to visit instead of recursing.
count count_functions(std::vector<const exprs_desc*> pending) {
  // Each function statement met adds the count of its own end once, so a file holding one function
  // ended by end of input and one ended by "end" totals {1,1}.
  count total{0, 0};
  while (!pending.empty()) {
    const exprs_desc* d = pending.back();
    pending.pop_back();
    // The order of visits is last in, first out, which does not change the total because the
    // addition is componentwise.
    for (const auto& s : *d) {
      const MFunction* m = function_of(s);
      if (m == nullptr) continue;
      const body_desc& b = *body_of(*m->value.ast_desc).ast_desc;
      total = total + fct_count_end_fun_desc(*end_of(b).ast_desc);
      // Each statement list of the function's body is queued, so functions nested in it are
      // counted on a later pass of the loop.
      for (const auto& e : *statements_of(b).ast_desc) pending.push_back(&*e.ast_desc);
    }
  }
  return total;
}
count count_lists(const lists& l) {
  std::vector<const exprs_desc*> pending;
  // An empty l leaves pending empty and gives {0,0}.
  for (const auto& e : l) pending.push_back(&*e.ast_desc);
  return count_functions(std::move(pending));
}

using splitter = std::pair<exprs, exprs> (*)(const exprs&);

// With the flag set, leading lists made only of line comments go to c. If nothing else is left, c,
// a2 and a3 come back unchanged; otherwise a2 and a3 are replaced by the head and body. Example
// with exprs_split: l = [[%a], [x; %b], [y]] gives c = [[%a]], head [[x]], body [[%b], [y]].
split_result list_split(bool flag, lists c, lists a2, lists a3, const lists& l, splitter split) {
  std::size_t i = 0;
  if (flag) {
    // Appended, not pushed in front: the comment lines keep their source order.
    while (i < l.size() && exprs_are_comments(l[i])) c.push_back(l[i++]);
  }
  if (i == l.size()) return {std::move(c), std::move(a2), std::move(a3)};
  // split is exprs_split or exprseps_assign_split, the only difference between the two public
  // splitters.
  auto [head, rest] = split(l[i]);
  lists body;
  // An empty rest is dropped, so the body never starts with an empty list.
  if (!rest.ast_desc->empty()) body.push_back(std::move(rest));
  body.insert(body.end(), l.begin() + static_cast<std::ptrdiff_t>(i) + 1, l.end());
  return {std::move(c), lists{std::move(head)}, std::move(body)};
}

// The head [s] with the comments after it as the rest, or the whole list as the head.
std::pair<exprs, exprs> split_after_head(const exprs& h, const exprsep& s) {
  const exprs_desc& l = *h.ast_desc;
  // The list must not be empty; both callers return early on an empty list before calling this.
  exprs_desc after(l.begin() + 1, l.end());
  // An empty tail also counts as comments, so [x] splits into head [x] and rest []; [x; y] instead
  // stays whole as the head, with an empty rest.
  if (exprseps_are_comments(after)) return {change_ast_node_desc(h, exprs_desc{s}), change_ast_node_desc(h, std::move(after))};
  exprs_desc whole{s};
  whole.insert(whole.end(), after.begin(), after.end());
  return {change_ast_node_desc(h, std::move(whole)), change_ast_node_desc(h, exprs_desc{})};
}

}  // namespace

// ---- Node builders, predicates, accessors ---------------------------------------------------

expr set_assign(const expr& statement, const assign_expr& a) {
  // Both new nodes take the statement's span and information, and the AssignExpr is wrapped
  // directly, with no parentheses left around it.
  const expression e = Ast_node_utils::make_ast_node(statement.ast_loc, expression_desc{AssignExpr{a}}, statement.ast_info);
  return Ast_node_utils::make_ast_node(statement.ast_loc, expr_desc{Expression{e}}, statement.ast_info);
}

// The vector stands for an optional value: one element or none.
std::vector<expr_desc> get_expr(const expr_desc& d) {
  const auto* e = as<Expression>(d);
  if (e != nullptr && as<SimpleExpr>(*e->value.ast_desc) != nullptr) return {d};
  return {};
}

// Peels one parenthesis layer per turn of the loop (Expression, SimpleExpr, a ColonExpr with one
// operand, PrimaryExpr, PexpExpression, then the inner expression) until it reaches an AssignExpr;
// an assignment inside two pairs of parentheses takes two turns.
std::vector<assign_expr> get_assign(const expr_desc& d) {
  const auto* e = as<Expression>(d);
  if (e == nullptr) return {};
  const expression* x = &e->value;
  for (;;) {
    if (const auto* a = as<AssignExpr>(*x->ast_desc)) return {a->value};
    const auto* se = as<SimpleExpr>(*x->ast_desc);
    if (se == nullptr) return {};
    const auto* colon = as<ColonExpr>(*se->value.ast_desc);
    // A ColonExpr with two or more operands is not looked through, and the result is [].
    if (colon == nullptr || colon->operands.size() != 1) return {};
    const auto* primary = as<PrimaryExpr>(*colon->operands.front().ast_desc);
    if (primary == nullptr) return {};
    const auto* parens = as<PexpExpression>(*primary->value.ast_desc);
    if (parens == nullptr) return {};
    x = &parens->value;
  }
}

bool exprseps_are_comments(const exprs_desc& l) {
  for (const auto& s : l) {
    const expr_desc& d = *s.ast_desc->statement.ast_desc;
    // Only Pcomments and Dcomments pass; any other statement makes the whole list fail, while an
    // empty list passes.
    if (as<Pcomments>(d) == nullptr && as<Dcomments>(d) == nullptr) return false;
  }
  return true;
}
bool exprs_are_comments(const exprs& e) { return exprseps_are_comments(*e.ast_desc); }

bool check_expr(const expr& e) { return !get_expr(*e.ast_desc).empty(); }
bool check_exprsep(const exprsep& s) { return check_expr(s.ast_desc->statement); }

bool exprsep_is_mfunction(const exprsep& s) { return function_of(s) != nullptr; }

std::optional<mfunction> exprsep_get_mfunction(const exprsep& s) {
  if (const MFunction* m = function_of(s)) return m->value;
  return std::nullopt;
}

// Rebuilds the four layers from the inside out with change_ast_node_desc, so each keeps its span
// and information and the separator is kept as is; the std::get cannot fail because function_of
// has already matched a Command.
std::optional<exprsep> exprsep_set_mfunction(const mfunction_desc& d, const exprsep& s) {
  const MFunction* m = function_of(s);
  if (m == nullptr) return std::nullopt;
  const expr& statement = s.ast_desc->statement;
  const command& c = std::get<Command>(*statement.ast_desc).value;
  const mfunction f = change_ast_node_desc(m->value, d);
  const command c2 = change_ast_node_desc(c, command_desc{MFunction{f}});
  const expr statement2 = change_ast_node_desc(statement, expr_desc{Command{c2}});
  return change_ast_node_desc(s, Exprsep{statement2, s.ast_desc->separator});
}

opt_list function_get_body_opt_list(const mfunction& f) { return statements_of(*body_of(*f.ast_desc).ast_desc); }

// change_ast_desc marks the replaced nodes with parsing_info, while params and end are kept.
body body_set_body_opt_list(const body& b, const lists& l) {
  if (const auto* x = as<Body>(*b.ast_desc))
    return change_ast_desc(b, body_desc{Body{x->params, change_ast_desc(x->statements, l), x->end}});
  const auto& y = std::get<SimpleBody>(*b.ast_desc);
  return change_ast_desc(b, body_desc{SimpleBody{change_ast_desc(y.statements, l), y.end}});
}

// The outputs and name are kept; only the body's statement lists change.
mfunction function_set_body_opt_list(const mfunction& f, const lists& l) {
  if (const auto* x = as<FunctionNoRet>(*f.ast_desc))
    return change_ast_desc(f, mfunction_desc{FunctionNoRet{x->name, body_set_body_opt_list(x->fbody, l)}});
  const auto& y = std::get<Function>(*f.ast_desc);
  return change_ast_desc(f, mfunction_desc{Function{y.outputs, y.name, body_set_body_opt_list(y.fbody, l)}});
}

// ---- Head split -------------------------------------------------------------------------------

std::pair<exprs, exprs> exprs_split(const exprs& h) {
  const exprs_desc& l = *h.ast_desc;
  // A list that is empty or starts with something other than a plain expression has no head: the
  // whole list becomes the rest.
  if (l.empty() || !check_exprsep(l.front())) return {change_ast_node_desc(h, exprs_desc{}), h};
  return split_after_head(h, l.front());
}

std::pair<exprs, exprs> exprseps_assign_split(const exprs& h) {
  const exprs_desc& l = *h.ast_desc;
  // An empty list is returned as both head and rest, so each side is empty, as with exprs_split.
  if (l.empty()) return {h, h};
  const exprsep& s = l.front();
  const std::vector<assign_expr> a = get_assign(*s.ast_desc->statement.ast_desc);
  if (a.empty()) return {change_ast_node_desc(h, exprs_desc{}), h};
  // The head statement is rebuilt as a bare assignment, dropping the parentheses that get_assign
  // looked through.
  const exprsep head = change_ast_node_desc(s, Exprsep{set_assign(s.ast_desc->statement, a.front()), s.ast_desc->separator});
  return split_after_head(h, head);
}

split_result exprs_list_split(bool flag, lists c, lists a2, lists a3, const lists& l) {
  return list_split(flag, std::move(c), std::move(a2), std::move(a3), l, &exprs_split);
}

split_result exprseps_list_assign_split(bool flag, lists c, lists a2, lists a3, const lists& l) {
  return list_split(flag, std::move(c), std::move(a2), std::move(a3), l, &exprseps_assign_split);
}

// ---- Counting functions -----------------------------------------------------------------------

count fct_count_exprs_list(const lists& l) { return count_lists(l); }
count fct_count_exprs(const exprs& e) { return fct_count_exprs_desc(*e.ast_desc); }
count fct_count_exprs_desc(const exprs_desc& d) { return count_functions({&d}); }
count fct_count_exprsep_desc(const exprsep_desc& d) { return fct_count_expr_desc(*d.statement.ast_desc); }
// Anything that is not a Command, comments included, counts {0,0}.
count fct_count_expr_desc(const expr_desc& d) {
  const auto* c = as<Command>(d);
  return c ? fct_count_command_desc(*c->value.ast_desc) : count{0, 0};
}
count fct_count_command_desc(const command_desc& d) {
  const auto* m = as<MFunction>(d);
  return m ? fct_count_mfunction_desc(*m->value.ast_desc) : count{0, 0};
}
count fct_count_mfunction_desc(const mfunction_desc& d) { return fct_count_body_desc(*body_of(d).ast_desc); }
// The body's own end is added here, so counting a function's description includes that function
// itself along with the ones nested in it.
count fct_count_body_desc(const body_desc& d) { return fct_count_opt_list_desc(statements_of(d), end_of(d)); }
count fct_count_opt_list_desc(const opt_list& statements, const endfun& end) {
  return count_lists(*statements.ast_desc) + fct_count_end_fun_desc(*end.ast_desc);
}
// Eof_fun counts as ended by end of input; every other end kind counts as ended by "end".
count fct_count_end_fun_desc(endfun_desc d) { return d == endfun_desc::Eof_fun ? count{1, 0} : count{0, 1}; }

// ---- Lifting nested functions -------------------------------------------------------------------

std::pair<exprs_desc, std::optional<exprsep>> fct_extract_exprs_desc(const exprs_desc& d) {
  exprs_desc others;
  std::optional<exprsep> found;
  // Only the first function statement is taken out; later ones stay in others in their order, so
  // [a; f; b] gives ([a; b], f).
  for (const auto& s : d) {
    if (!found && exprsep_is_mfunction(s))
      found = s;
    else
      others.push_back(s);
  }
  return {std::move(others), std::move(found)};
}

std::pair<lists, lists> fct_extract_exprs_list(const lists& l) {
  lists rebuilt;
  for (std::size_t i = 0; i < l.size(); ++i) {
    // Lists are scanned in order until the first one that holds a function; the lists before it
    // are copied unchanged.
    auto [others, found] = fct_extract_exprs_desc(*l[i].ast_desc);
    if (!found) {
      rebuilt.push_back(l[i]);
      continue;
    }
    // The list the function came from stays in place even if removing the function leaves it
    // empty.
    rebuilt.push_back(change_ast_node_desc(l[i], std::move(others)));
    lists apart{change_ast_node_desc(l[i], exprs_desc{*found})};
    apart.insert(apart.end(), l.begin() + static_cast<std::ptrdiff_t>(i) + 1, l.end());
    return {std::move(rebuilt), std::move(apart)};
  }
  return {std::move(rebuilt), {}};
}

std::pair<mfunction, lists> fct_extract_from_fun1(const mfunction& f) {
  // The body keeps its lists up to the first nested function; lifted starts with that function,
  // followed by every later list of the body.
  auto [rebuilt, lifted] = fct_extract_exprs_list(*function_get_body_opt_list(f).ast_desc);
  return {function_set_body_opt_list(f, rebuilt), std::move(lifted)};
}

std::pair<exprs_desc, lists> fct_extract_from_fun(const exprsep& s) {
  const std::optional<mfunction> f = exprsep_get_mfunction(s);
  if (!f) return {{}, {}};
  auto [stripped, lifted] = fct_extract_from_fun1(*f);
  // The dereference holds because s has just matched as a function statement.
  return {exprs_desc{*exprsep_set_mfunction(*stripped.ast_desc, s)}, std::move(lifted)};
}

std::pair<exprs_desc, lists> fct_extract_r(const exprs_desc& d) {
  if (d.empty()) return {{}, {}};
  // In fct_extract the front is always the function statement that fct_extract_exprs_list put
  // alone in its list.
  auto result = fct_extract_from_fun(d.front());
  // Only one statement stands here as read; any other is kept after it, not dropped.
  result.first.insert(result.first.end(), d.begin() + 1, d.end());
  return result;
}

// Example: f with body [[x], [g]] and g with body [[z]] gives [[], [f with body [[x]]], [], [g
// with body [[z]]]], each function preceded by the list it was taken from, now emptied.
lists fct_extract(const lists& l) {
  // A chain of functions without "end" nests as deep as it is long: the lists still to treat
  // wait on a stack (the innermost on top) instead of the call stack.
  lists result;
  std::vector<lists> pending{l};
  while (!pending.empty()) {
    // The list is moved out before the pop, so the pop leaves no dangling reference to it.
    const lists current = std::move(pending.back());
    pending.pop_back();
    auto [rebuilt, apart] = fct_extract_exprs_list(current);
    result.insert(result.end(), rebuilt.begin(), rebuilt.end());
    if (apart.empty()) continue;
    auto [stripped, lifted] = fct_extract_r(*apart.front().ast_desc);
    result.push_back(change_ast_node_desc(apart.front(), std::move(stripped)));
    lists after(apart.begin() + 1, apart.end());
    // The later lists are pushed first and the lifted ones on top of them, so the functions nested
    // in a body come out before the lists that followed the enclosing function.
    if (!after.empty()) pending.push_back(std::move(after));
    pending.push_back(std::move(lifted));
  }
  return result;
}

}  // namespace quillon::Mtlb_ast_funs
