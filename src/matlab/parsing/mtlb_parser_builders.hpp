// Mtlb_parser builders: the values the MATLAB grammar's actions make (statement lists from item
// lists, separators, heads of control statements, function files).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "matlab/parsing/mtlb_ast.hpp"
#include "matlab/parsing/mtlb_ast_funs.hpp"

namespace quillon::Mtlb_parser {

using loc = Mtlb_location::t;

// The engine's location: a span and how deeply the value read over it nests. Recursion over the
// tree (destruction included) follows that depth, so reading stops at a fixed one. The engine
// copies a location several times at every step, right after writing it: a point has the layout
// of a position and the depth a whole word, so that every copy reads memory in the pieces it was
// just written in (a wider read of narrower writes stalls the processor).
struct span {
  struct point {
    Lexing::file_name fname;
    std::int64_t lnum = 0;
    std::int64_t bol = 0;
    std::int64_t cnum = 0;
    Mtlb_location::position position() const { return {fname, lnum, bol, cnum}; }
    // The offset first: it differs whenever the points do.
    bool operator==(const point& o) const { return cnum == o.cnum && lnum == o.lnum && bol == o.bol && fname == o.fname; }
  };
  point beg;
  point end;
  std::int64_t depth = 0;
  span() = default;
  span(const Mtlb_location::position& b, const Mtlb_location::position& e)
      : beg{b.pos_fname, b.pos_lnum, b.pos_bol, b.pos_cnum}, end{e.pos_fname, e.pos_lnum, e.pos_bol, e.pos_cnum} {}
  loc l() const { return loc{beg.position(), end.position()}; }
  operator loc() const { return l(); }
};
inline constexpr int max_depth = 1000;
struct nesting_too_deep {
  loc l;
};
// A command-syntax line: command word, argument words, the separator that the token includes.
using wcmd_t = std::tuple<std::string, std::vector<Mtlb_ast::wcmds_desc>, Mtlb_ast::sep_desc>;
// Expr_item (a statement node) or Sep_item (a separator node).
using item = std::variant<Mtlb_ast::expr, Mtlb_ast::sep>;
// Every list value of the grammar is held oldest first: the newest element is at the back, so
// adding one is a push_back and the list in source order is the vector itself.
using items = std::vector<item>;
using lists = std::vector<Mtlb_ast::exprs>;

// A grammar value that is a node: the engine needs a default value before the action's result.
template <class T>
struct sv : std::optional<T> {
  sv() = default;
  sv(T x) : std::optional<T>(std::move(x)) {}
  operator T() && { return std::move(**this); }
  operator const T&() const& { return **this; }
};

template <class D>
Mtlb_ast::node<D> N(loc l, D d) {
  return Mtlb_ast::node<D>{std::move(l), Box<D>(std::move(d)), Mtlb_ast_funs::parsing_info};
}

template <class T>
std::vector<T> cat(std::vector<T> a, std::vector<T> b) {
  a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
  return a;
}
template <class T>
std::vector<T> push(std::vector<T> a, std::type_identity_t<T> x) {
  a.push_back(std::move(x));
  return a;
}
template <class T>
std::vector<T> one(T x) {
  std::vector<T> v;
  v.push_back(std::move(x));
  return v;
}
template <class T>
std::vector<T> one(sv<T> x) {
  std::vector<T> v;
  // Item lists are scaffolding: a statement, its separator, perhaps a few more, then dropped.
  if constexpr (std::is_same_v<T, item>) v.reserve(4);
  v.push_back(std::move(*x));
  return v;
}

item expr_item(loc l, Mtlb_ast::expr_desc d);
item sep_item(loc l, Mtlb_ast::sep_desc d);
Mtlb_ast::sep sep_node(loc l, Mtlb_ast::sep_desc d);

std::int64_t get_newlines_number_in_sep(const Mtlb_ast::sep_desc& s);
bool expr_is_global_declaration(const Mtlb_ast::expr& e);
// The Exprsep nodes the items pair, newest at the back (the items newest at the back too); the
// nodes are moved out of the items.
Mtlb_ast::exprs_desc mk_expr_list_no_rev(items l);
Mtlb_ast::exprs_desc mk_expr_list(items l);
std::int64_t get_newlines_number(const lists& l);
bool lsep_is_newlines(const lists& l);
Mtlb_ast::exprs_desc exprsep_list_set_newlines(std::int64_t k, Mtlb_ast::exprs_desc l);

// The statement list of items ended by a separator of that description (pushed as newest).
Mtlb_ast::exprs ended(const loc& l, items it, Mtlb_ast::sep_desc s);
// The items of a command-syntax token: the command, then the separator written before it.
items wcmd_items(const loc& l, items before, const wcmd_t& w);
Mtlb_ast::expr wcmd_expr(const loc& l, const wcmd_t& w);
// A run of newlines: one statement list holding the empty statement or the command line.
lists newline_list(const loc& l, lists before, std::int64_t count);
lists wcmd_list(const loc& l, lists before, const wcmd_t& w);
// The line ends after statements. A run of one NEWLINE token, by far the most common, only lends
// its count to the statements before it: it is kept as its span and count, and made into its
// statement list only when more follows it.
struct line_ends {
  bool lone = false;
  loc where;
  std::int64_t count = 0;
  lists built;
};
line_ends line_ends_newline(const loc& l, std::int64_t count);
line_ends line_ends_wcmd(const loc& l, const wcmd_t& w);
line_ends line_ends_push_newline(const loc& l, line_ends before);
line_ends line_ends_push_wcmd(const loc& l, line_ends before, const wcmd_t& w);
// The statement lists of the run, as `newlines` would have made them.
lists line_ends_lists(line_ends e);
// Statements followed by a run of newlines.
lists attach_newlines(const loc& l, items it, line_ends nls);
lists extend_separator(const loc& l, items seps, items it, line_ends nls);

// A head written as one expression before a SPACE mark: a block of one statement list.
Mtlb_ast::opt_list head_block(const loc& l, const Mtlb_ast::expression& e);
Mtlb_ast::switch_case mk_case(const loc& l, const lists& block);
Mtlb_ast::if_cmd mk_if(const loc& l, const lists& block, bool elseif);
Mtlb_ast::loop_command mk_while(const loc& l, const lists& block);
Mtlb_ast::loop_command mk_for(const loc& l, const lists& block);
// try ... catch: a name right after "catch" on its line is the catch variable.
Mtlb_ast::except_command mk_try_catch(const loc& l, const lists& body, const loc& catch_loc, lists handler);
// The file: its statement lists, functions without "end" lifted to the top level.
Mtlb_ast::mtlb_ast mk_file(const loc& l, lists block);

Mtlb_ast::expression simple(loc l, Mtlb_ast::simple_expr s);
Mtlb_ast::simple_expr colon(loc l, std::vector<Mtlb_ast::oper_expr> operands);
Mtlb_ast::oper_expr prim(loc l, Mtlb_ast::primary_expr p);
Mtlb_ast::assign_expr assign_simple(const loc& l, std::string op, Mtlb_ast::simple_expr target, Mtlb_ast::expression value);
Mtlb_ast::assign_expr assign_args(const loc& l, std::string op, items row, Mtlb_ast::expression value);
Mtlb_ast::constant mk_constant(loc l, Mtlb_ast::mtlb_constant c);

}  // namespace quillon::Mtlb_parser
