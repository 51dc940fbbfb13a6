// Mtlb_parser builders: the values the MATLAB grammar's actions make.
#include "matlab/parsing/mtlb_parser_builders.hpp"

#include <algorithm>

namespace quillon::Mtlb_parser {

using namespace Mtlb_ast;

// Each item builder wraps the description in a node through N, so the node gets the parsing info
// and the given span, and then stores it as the matching alternative of the item variant.
item expr_item(loc l, expr_desc d) { return N(std::move(l), std::move(d)); }
item sep_item(loc l, sep_desc d) { return N(std::move(l), std::move(d)); }
sep sep_node(loc l, sep_desc d) { return N(std::move(l), std::move(d)); }

// Only a Newline separator yields its stored count; every other separator kind gives 0 here.
std::int64_t get_newlines_number_in_sep(const sep_desc& s) {
  if (const auto* n = std::get_if<Newline>(&s)) return n->newlines;
  return 0;
}

// True only for a Command statement whose inner command is a Declaration; any other statement,
// plain expressions included, gives false.
bool expr_is_global_declaration(const expr& e) {
  const auto* c = std::get_if<Command>(&*e.ast_desc);
  return c != nullptr && std::holds_alternative<Declaration>(*c->value.ast_desc);
}

// Pairs the items from the back: the last item must be a separator and the one before it a
// statement. The walk stops at the first pair that fails, so items before it are left out.
// Example: [e1, s1, e2, s2] gives (e2,s2), then (e1,s1), and after the reverse [e1 s1, e2 s2].
// With [s0, e1, s1], only (e1,s1) is made and s0 is dropped.
exprs_desc mk_expr_list_no_rev(items l) {
  exprs_desc out;
  // Each statement takes two items, a statement and its separator, so half the item count bounds
  // the result.
  out.reserve(l.size() / 2);
  std::size_t i = l.size();
  while (i >= 2) {
    auto* a = std::get_if<sep>(&l[i - 1]);
    auto* b = std::get_if<expr>(&l[i - 2]);
    if (a == nullptr || b == nullptr) break;
    sep s = std::move(*a);
    // A declaration always ends with a semicolon.
    if (expr_is_global_declaration(*b)) {
      // Only a Newline is turned into a Semi, keeping its count; a separator that is already some
      // other kind stays as it is.
      if (const auto* n = std::get_if<Newline>(&*s.ast_desc)) s = Mtlb_ast_funs::change_ast_desc(s, sep_desc{Semi{n->newlines}});
    }
    // The span and info are copied before the statement is moved into the Exprsep. Both are read
    // from the statement, and the order in which the arguments of the push_back are evaluated
    // would not guarantee they are read before the move.
    Mtlb_location::t where = b->ast_loc;
    const info i_b = b->ast_info;
    out.push_back(exprsep{std::move(where), Box<exprsep_desc>(Exprsep{std::move(*b), std::move(s)}), i_b});
    i -= 2;
  }
  // Paired newest first; held oldest first like every list here.
  std::reverse(out.begin(), out.end());
  return out;
}

// Gives the same result as mk_expr_list_no_rev: both return the statements oldest first.
exprs_desc mk_expr_list(items l) { return mk_expr_list_no_rev(std::move(l)); }

namespace {
// The one statement of a newline run made of one blank-line statement list.
const Exprsep* lone_empty(const lists& l) {
  // Matches only one statement list that holds exactly one statement, and that statement must be
  // Empty; any other shape gives null.
  if (l.size() != 1 || l[0].ast_desc->size() != 1) return nullptr;
  const Exprsep& e = *(*l[0].ast_desc)[0].ast_desc;
  return std::holds_alternative<Empty>(*e.statement.ast_desc) ? &e : nullptr;
}
}  // namespace

// Gives 0 when the lists are not a lone blank-line statement, and also when that statement's
// separator is not a Newline.
std::int64_t get_newlines_number(const lists& l) {
  const Exprsep* e = lone_empty(l);
  return e == nullptr ? 0 : get_newlines_number_in_sep(*e->separator.ast_desc);
}

bool lsep_is_newlines(const lists& l) { return lone_empty(l) != nullptr; }

// Adds k-1 to the count of the last statement's separator, whatever its kind, so every separator
// alternative needs a newlines field. Example: a last separator of Newline{1} with k=3 becomes
// Newline{3}. A new separator node and a new Exprsep node replace the last element; the other
// elements are untouched.
exprs_desc exprsep_list_set_newlines(std::int64_t k, exprs_desc l) {
  // One line end adds nothing to the separator's count: the nodes stay as they are.
  if (l.empty() || k == 1) return l;
  exprsep& last = l.back();
  const Exprsep& e = *last.ast_desc;
  sep_desc s = std::visit([k](auto v) -> sep_desc { v.newlines += k - 1; return v; }, *e.separator.ast_desc);
  const sep ns = Mtlb_ast_funs::change_ast_desc(e.separator, std::move(s));
  last = Mtlb_ast_funs::change_ast_desc(last, exprsep_desc{Exprsep{e.statement, ns}});
  return l;
}

// The separator is pushed at the back, so a statement that is last in the items gets paired; if
// the items already end on a separator, the pairing stops at once and gives no statements.
exprs ended(const loc& l, items it, sep_desc s) {
  it.push_back(sep_item(l, std::move(s)));
  return N(l, mk_expr_list(std::move(it)));
}

// Every node made here, the command, its identifier and its word list, gets the same span l.
expr wcmd_expr(const loc& l, const wcmd_t& w) {
  return N(l, expr_desc{WordListCmd{N(l, identifier_desc{std::get<0>(w)}), N(l, word_list_desc{std::get<1>(w)})}});
}

// The separator is pushed before the command because the separator ends the statement already at
// the back of `before`. The command then stays unpaired until a later separator is pushed after
// it.
items wcmd_items(const loc& l, items before, const wcmd_t& w) {
  before.push_back(sep_item(l, std::get<2>(w)));
  before.push_back(wcmd_expr(l, w));
  return before;
}

// Appends one statement list holding a single Empty statement whose Newline separator carries the
// whole run's count.
lists newline_list(const loc& l, lists before, std::int64_t count) {
  before.push_back(N(l, exprs_desc{N(l, exprsep_desc{Exprsep{N(l, expr_desc{Empty{}}), sep_node(l, Newline{count})}})}));
  return before;
}

// The command line becomes a statement list of its own, ended by the separator that came with the
// token.
lists wcmd_list(const loc& l, lists before, const wcmd_t& w) {
  before.push_back(N(l, exprs_desc{N(l, exprsep_desc{Exprsep{wcmd_expr(l, w), sep_node(l, std::get<2>(w))}})}));
  return before;
}

// A lone run keeps only its span and count; `built` stays empty until a second line end or a
// command arrives.
line_ends line_ends_newline(const loc& l, std::int64_t count) { return line_ends{true, l, count, {}}; }

line_ends line_ends_wcmd(const loc& l, const wcmd_t& w) {
  line_ends e;
  e.built = wcmd_list(l, lists{}, w);
  return e;
}

// A lone run is turned into its single blank-line list only here; otherwise the lists already
// built are moved out.
lists line_ends_lists(line_ends e) {
  if (e.lone) return newline_list(e.where, lists{}, e.count);
  return std::move(e.built);
}

// A second line end turns the first one into real lists. Example: a run of count 2 followed by one
// more newline gives built = [Empty + Newline{2}, Empty + Newline{1}], with lone false.
line_ends line_ends_push_newline(const loc& l, line_ends before) {
  line_ends e;
  e.built = newline_list(l, line_ends_lists(std::move(before)), 1);
  return e;
}

line_ends line_ends_push_wcmd(const loc& l, line_ends before, const wcmd_t& w) {
  line_ends e;
  e.built = wcmd_list(l, line_ends_lists(std::move(before)), w);
  return e;
}

// For a lone run, the whole count goes to the statements' last separator: items [e] with a count
// of 3 give one list, e with Newline{3}. Otherwise the statements end with Newline{1} and the
// run's lists follow them.
lists attach_newlines(const loc& l, items it, line_ends nls) {
  if (nls.lone) return one(ended(l, std::move(it), Newline{nls.count}));
  return cat(one(ended(l, std::move(it), Newline{1})), std::move(nls.built));
}

// The separators are appended after the statements. For a lone run no separator is added: the last
// existing one takes count-1 more, and items that pair to nothing give a single empty statement
// list. Otherwise the items are paired as they stand and the run's lists follow.
lists extend_separator(const loc& l, items seps, items it, line_ends nls) {
  it = cat(std::move(it), std::move(seps));
  if (nls.lone) {
    exprs_desc e = mk_expr_list_no_rev(std::move(it));
    if (e.empty()) return one(N(l, exprs_desc{}));
    return one(N(l, exprsep_list_set_newlines(nls.count, std::move(e))));
  }
  return cat(one(N(l, mk_expr_list(std::move(it)))), std::move(nls.built));
}

// The expression becomes one statement ended by Newline{1}, so the head has the shape of a block
// read from source.
opt_list head_block(const loc& l, const expression& e) {
  return N(l, opt_list_desc{N(l, exprs_desc{N(l, exprsep_desc{Exprsep{N(l, expr_desc{Expression{e}}), sep_node(l, Newline{1})}})})});
}

namespace {
template <class Split>
std::tuple<opt_list, opt_list, opt_list> split_head(const loc& l, const lists& block, Split split) {
  // The split is called with true and three empty accumulators; each of the three results is
  // wrapped in an opt_list node at the span l.
  auto [c, h, b] = split(true, lists{}, lists{}, lists{}, block);
  return {N(l, std::move(c)), N(l, std::move(h)), N(l, std::move(b))};
}
}  // namespace

switch_case mk_case(const loc& l, const lists& block) {
  auto [c, h, b] = split_head(l, block, Mtlb_ast_funs::exprs_list_split);
  return N(l, Case{c, h, b});
}

if_cmd mk_if(const loc& l, const lists& block, bool elseif) {
  auto [c, h, b] = split_head(l, block, Mtlb_ast_funs::exprs_list_split);
  if (elseif) return N(l, if_cmd_desc{ElseIf{c, h, b}});
  return N(l, if_cmd_desc{If{c, h, b}});
}

loop_command mk_while(const loc& l, const lists& block) {
  auto [c, h, b] = split_head(l, block, Mtlb_ast_funs::exprs_list_split);
  return N(l, loop_command_desc{WhileCommand{c, h, b}});
}

loop_command mk_for(const loc& l, const lists& block) {
  // Only the for loop splits its head with the assignment-aware split; case, if and while all use
  // exprs_list_split.
  auto [c, h, b] = split_head(l, block, Mtlb_ast_funs::exprseps_list_assign_split);
  return N(l, loop_command_desc{ForCommand{c, h, b}});
}

namespace {
// The name of a statement that is a bare identifier.
std::optional<identifier> bare_identifier(const expr& e) {
  // Descends Expression, then SimpleExpr, then a ColonExpr with exactly one operand, then
  // PrimaryExpr, then PexpIdentifier; any other shape at any step gives nullopt.
  const auto* x = std::get_if<Expression>(&*e.ast_desc);
  if (x == nullptr) return std::nullopt;
  const auto* s = std::get_if<SimpleExpr>(&*x->value.ast_desc);
  if (s == nullptr) return std::nullopt;
  const auto* c = std::get_if<ColonExpr>(&*s->value.ast_desc);
  if (c == nullptr || c->operands.size() != 1) return std::nullopt;
  const auto* p = std::get_if<PrimaryExpr>(&*c->operands[0].ast_desc);
  if (p == nullptr) return std::nullopt;
  const auto* id = std::get_if<PexpIdentifier>(&*p->value.ast_desc);
  if (id == nullptr) return std::nullopt;
  return id->name;
}
}  // namespace

except_command mk_try_catch(const loc& l, const lists& body, const loc& catch_loc, lists handler) {
  std::optional<identifier> name;
  if (!handler.empty() && !handler.front().ast_desc->empty()) {
    const exprs_desc& first = *handler.front().ast_desc;
    std::optional<identifier> id = bare_identifier(first.front().ast_desc->statement);
    // Only a name written right after the keyword, on its line.
    if (id && id->ast_loc.loc_beg.pos_cnum == catch_loc.loc_end.pos_cnum) {
      name = id;
      // The named statement is removed from the handler. If it was the only statement in the first
      // list, that list is erased altogether rather than kept as an empty list.
      exprs_desc rest(first.begin() + 1, first.end());
      if (rest.empty()) {
        handler.erase(handler.begin());
      } else {
        handler.front() = Mtlb_ast_funs::change_ast_desc(handler.front(), std::move(rest));
      }
    }
  }
  return N(l, except_command_desc{TryCatchCommand{N(l, body), N(l, std::move(handler)), name}});
}

// The block goes through fct_extract only when the first count is at least 2 and the second is 0;
// in every other case the block is kept as read.
mtlb_ast mk_file(const loc& l, lists block) {
  const auto [e, n] = Mtlb_ast_funs::fct_count_exprs_list(block);
  if (e >= 2 && n == 0) block = Mtlb_ast_funs::fct_extract(block);
  return N(l, Ast{std::move(block)});
}

expression simple(loc l, simple_expr s) { return N(std::move(l), expression_desc{SimpleExpr{std::move(s)}}); }
simple_expr colon(loc l, std::vector<oper_expr> operands) {
  return N(std::move(l), simple_expr_desc{ColonExpr{std::move(operands)}});
}
oper_expr prim(loc l, primary_expr p) { return N(std::move(l), oper_expr_desc{PrimaryExpr{std::move(p)}}); }

// The target is wrapped as a LhsSimple left-hand side; op is stored as given.
assign_expr assign_simple(const loc& l, std::string op, simple_expr target, expression value) {
  return N(l, Assign{std::move(op), N(l, assign_lhs_desc{LhsSimple{std::move(target)}}), std::move(value)});
}

// The row is closed with Newline{1} so that its last statement is paired and kept; without that
// separator, ended's pairing would drop nothing but would also lose no statement.
assign_expr assign_args(const loc& l, std::string op, items row, expression value) {
  return N(l, Assign{std::move(op), N(l, assign_lhs_desc{LhsArgs{ended(l, std::move(row), Newline{1})}}), std::move(value)});
}

constant mk_constant(loc l, mtlb_constant c) { return N(std::move(l), Constant{std::move(c)}); }

}  // namespace quillon::Mtlb_parser
