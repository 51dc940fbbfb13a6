// The grammar's tree utilities: head splitting, assignment heads, counting and lifting functions.
#include <gtest/gtest.h>

#include "matlab/parsing/mtlb_ast_funs.hpp"
#include "tree_builders.hpp"

namespace quillon::test::funs_test {
namespace {
using namespace quillon::Mtlb_ast;
using namespace quillon::Mtlb_ast_funs;
using test::span;

const test::builder b;

// cond passes Sep_None{1} as its separator while cond_nl leaves the separator to line's default;
// both serve as a condition head below.
const exprsep cond = b.line(b.stmt(b.var("x")), Sep_None{1});
const exprsep cond_nl = b.line(b.stmt(b.var("x")));
const exprsep trailing_comment = b.line(b.comment(" why"));
const exprsep y1 = b.line(b.stmt(b.assign("y", b.num("1"))));
const exprsep z2 = b.line(b.stmt(b.assign("z", b.num("2"))));
// c1 and c2 are single-line comments built two ways, whereas block_comment holds a Comments node,
// which the split does not treat as a comment line.
const exprsep c1 = b.line(b.comment(" one"));
const exprsep c2 = b.line(b.n(expr_desc{Dcomments{" two"}}));
const exprsep block_comment = b.line(b.n(expr_desc{Comments{"%{ b %}"}}));
const auto l1 = span(1, 0, 9);
const auto l2 = span(2, 0, 9);

TEST(MtlbAstFuns, HeadSplit) {
  struct row {
    const char* what;
    bool flag;
    lists input;
    split_result expected;
  };
  const exprs empty_at_l1 = b.list({}, l1);
  // Reading the rows: the first list that is not a comment line is the head. After a condition,
  // comments on its line move to the body as a new list with the same location, while a statement
  // stays in the head. An assignment or a block comment first, or the flag off, gives an empty
  // head at the first list's location and leaves all input in the body.
  const row rows[] = {
      {"nothing", true, {}, {{}, {}, {}}},
      {"condition then comments on its line", true, {b.list({cond, trailing_comment}, l1), b.list({y1}, l2)},
       {{}, {b.list({cond}, l1)}, {b.list({trailing_comment}, l1), b.list({y1}, l2)}}},
      {"condition then a statement on its line", true, {b.list({cond, y1}, l1), b.list({z2}, l2)},
       {{}, {b.list({cond, y1}, l1)}, {b.list({z2}, l2)}}},
      {"condition alone", true, {b.list({cond_nl}, l1), b.list({y1}, l2)}, {{}, {b.list({cond_nl}, l1)}, {b.list({y1}, l2)}}},
      {"an assignment first", true, {b.list({y1}, l1), b.list({z2}, l2)},
       {{}, {empty_at_l1}, {b.list({y1}, l1), b.list({z2}, l2)}}},
      // Comment lines before the head keep their source order.
      {"two comment lines first", true, {b.list({c1}), b.list({c2}), b.list({cond_nl}, l1), b.list({y1}, l2)},
       {{b.list({c1}), b.list({c2})}, {b.list({cond_nl}, l1)}, {b.list({y1}, l2)}}},
      {"comments only", true, {b.list({c1}), b.list({c2})}, {{b.list({c1}), b.list({c2})}, {}, {}}},
      {"a block comment is not a comment line", true, {b.list({block_comment}, l1)},
       {{}, {empty_at_l1}, {b.list({block_comment}, l1)}}},
      {"flag off", false, {b.list({c1}, l1), b.list({cond_nl}, l2)}, {{}, {empty_at_l1}, {b.list({c1}, l1), b.list({cond_nl}, l2)}}},
  };
  // The three empty arguments after the flag start the gathered comments, head and body empty; the
  // call below seeds the comments.
  for (const auto& r : rows) EXPECT_EQ(exprs_list_split(r.flag, {}, {}, {}, r.input), r.expected) << r.what;
  // Comment lines already gathered stay in front.
  const auto [c, head, body] = exprs_list_split(true, {b.list({c1})}, {}, {}, {b.list({c2}), b.list({cond_nl}, l1)});
  // c1 was gathered before the call, so it stays ahead of c2 found in the input.
  EXPECT_EQ(c, (lists{b.list({c1}), b.list({c2})}));
}

TEST(MtlbAstFuns, AssignmentHeads) {
  const expression loop = b.assign("i", b.var("n"));
  const exprsep bare = b.line(b.stmt(loop), Comma{1});
  // (i = n) read as an expression in parentheses, twice over.
  const exprsep wrapped = b.n(exprsep_desc{Exprsep{b.stmt(b.parens(b.parens(loop))), b.n(sep_desc{Comma{1}})}}, l1);
  const exprsep unwrapped = b.n(exprsep_desc{Exprsep{b.stmt(loop), b.n(sep_desc{Comma{1}})}}, l1);
  struct row {
    const char* what;
    lists input;
    split_result expected;
  };
  // The assignment split follows the condition split: trailing comments on the head line move to
  // the body, a following statement stays, and input without an assignment gives an empty head at
  // the first location. The head's assignment also loses any parentheses around it.
  const row rows[] = {
      {"bare assignment", {b.list({bare, trailing_comment}, l1), b.list({y1}, l2)},
       {{}, {b.list({bare}, l1)}, {b.list({trailing_comment}, l1), b.list({y1}, l2)}}},
      {"parentheses disappear", {b.list({wrapped}, l1), b.list({y1}, l2)}, {{}, {b.list({unwrapped}, l1)}, {b.list({y1}, l2)}}},
      {"then another statement", {b.list({wrapped, y1}, l1)}, {{}, {b.list({unwrapped, y1}, l1)}, {}}},
      {"no assignment", {b.list({cond_nl}, l1), b.list({y1}, l2)},
       {{}, {b.list({}, l1)}, {b.list({cond_nl}, l1), b.list({y1}, l2)}}},
  };
  for (const auto& r : rows) EXPECT_EQ(exprseps_list_assign_split(true, {}, {}, {}, r.input), r.expected) << r.what;

  // get_assign looks through nested parentheses to the assignment, and finds none in a plain
  // variable or in a comment whose text reads like one; get_expr and check_exprsep accept the
  // condition and reject the assignment.
  EXPECT_EQ(get_assign(*b.stmt(b.parens(b.parens(loop))).ast_desc), std::vector<assign_expr>{std::get<AssignExpr>(*loop.ast_desc).value});
  EXPECT_TRUE(get_assign(*b.stmt(b.var("x")).ast_desc).empty());
  EXPECT_TRUE(get_assign(*b.comment("x = 1").ast_desc).empty());
  EXPECT_EQ(get_expr(*cond.ast_desc->statement.ast_desc).size(), 1u);
  EXPECT_TRUE(get_expr(*y1.ast_desc->statement.ast_desc).empty());
  EXPECT_TRUE(check_exprsep(cond));
  EXPECT_FALSE(check_exprsep(y1));
}

// f1 ... f2 ... f3 without "end": as read, each later function is the last statement of the
// body of the one before.
struct nested_file {
  // The locations of the top list, the list holding f1, f1's body list and f2's two body lists;
  // lifted functions are expected at these.
  const Mtlb_location::t top = span(1, 0, 5), f1_list = span(2, 0, 9), b1 = span(3, 0, 9), b2a = span(4, 0, 9),
                         b2b = span(5, 0, 9);
  const exprsep pre = b.line(b.stmt(b.assign("a", b.num("1"))));
  const exprsep x1 = b.line(b.stmt(b.assign("x", b.num("1"))));
  const exprsep z1 = b.line(b.stmt(b.assign("z", b.num("1"))));
  // Builds a function statement with no output; the end kind defaults to Eof_fun, closed by the
  // end of the file.
  exprsep fun(const char* name, opt_list_desc body, endfun_desc end = endfun_desc::Eof_fun) const {
    return b.line(b.function(std::nullopt, b.ident(name), std::move(body), end));
  }
  exprsep f3() const { return fun("f3", {b.list({z1})}); }
  // stripped gives the form after lifting: the list that held f3 stays, empty, at its location
  // b2b.
  exprsep f2(bool stripped) const {
    return fun("f2", {b.list({y1}, b2a), stripped ? b.list({}, b2b) : b.list({f3()}, b2b)});
  }
  exprsep f1(bool stripped) const {
    return fun("f1", {stripped ? b.list({x1}, b1) : b.list({x1, f2(false)}, b1)});
  }
  // The file as read: a list with the assignment to a, then the list holding f1 with f2 and f3
  // inside it.
  lists input() const { return {b.list({pre}, top), b.list({f1(false)}, f1_list)}; }
};

TEST(MtlbAstFuns, CountingFunctions) {
  const nested_file file;
  // count holds the functions ended by end of file, then those ended by end, as the two calls at
  // the end of this test show; the nested f1, f2 and f3 give three and zero.
  EXPECT_EQ(fct_count_exprs_list(file.input()), (count{3, 0}));
  EXPECT_EQ(fct_count_exprs_list({}), (count{0, 0}));
  // Nested functions count too: g ends with end and h inside it with end of file, giving one of
  // each.
  const lists closed{b.list({file.fun("g", {b.list({file.fun("h", {})})}, endfun_desc::End_fun), y1})};
  EXPECT_EQ(fct_count_exprs_list(closed), (count{1, 1}));
  // Only function statements count: one inside an if branch does not.
  const expr branch = b.command_of(IfCommand{b.n(if_command_desc{IfCmd{{b.n(if_cmd_desc{
      If{b.block({}), b.block({b.list({cond_nl})}), b.block({b.list({file.fun("k", {})})})}})}}})});
  EXPECT_EQ(fct_count_exprs_list({b.list({b.line(branch)})}), (count{0, 0}));
  EXPECT_EQ(fct_count_end_fun_desc(endfun_desc::Eof_fun), (count{1, 0}));
  EXPECT_EQ(fct_count_end_fun_desc(endfun_desc::End_fun), (count{0, 1}));
}

TEST(MtlbAstFuns, LiftingNestedFunctions) {
  const nested_file file;
  // Source order, each function without the ones after it; a list emptied of its function stays.
  const lists expected{b.list({file.pre}, file.top), b.list({}, file.f1_list), b.list({file.f1(true)}, file.f1_list),
                       b.list({}, file.b1),          b.list({file.f2(true)}, file.b1), b.list({}, file.b2b),
                       b.list({file.f3()}, file.b2b)};
  EXPECT_EQ(fct_extract(file.input()), expected);
  // Nothing nested: the lists as they are.
  const lists flat{b.list({file.pre}), b.list({file.f3()})};
  EXPECT_EQ(fct_extract(flat), (lists{b.list({file.pre}), b.list({}), b.list({file.f3()})}));
  // A list with no function passes through with no empty list added.
  EXPECT_EQ(fct_extract({b.list({y1})}), (lists{b.list({y1})}));
}

TEST(MtlbAstFuns, FunctionStatements) {
  const nested_file file;
  const exprsep f = file.f1(false);
  EXPECT_TRUE(exprsep_is_mfunction(f));
  EXPECT_FALSE(exprsep_is_mfunction(y1));
  EXPECT_FALSE(exprsep_get_mfunction(y1).has_value());
  // Setting a function into a statement that is not one gives nothing; on a function statement it
  // replaces the whole function, as checked below.
  EXPECT_FALSE(exprsep_set_mfunction(mfunction_desc{FunctionNoRet{b.ident("q"), b.n(body_desc{SimpleBody{b.block({}), b.n(endfun_desc::End_fun)}})}}, y1).has_value());
  const mfunction m = *exprsep_get_mfunction(f);
  EXPECT_EQ(*function_get_body_opt_list(m).ast_desc, (lists{b.list({file.x1, file.f2(false)}, file.b1)}));
  const mfunction m2 = function_set_body_opt_list(m, {b.list({y1})});
  EXPECT_EQ(*function_get_body_opt_list(m2).ast_desc, (lists{b.list({y1})}));
  EXPECT_EQ(exprsep_set_mfunction(*m2.ast_desc, f), file.fun("f1", {b.list({y1})}));
  // fct_extract_from_fun strips only the first level: f1 loses f2, and f2 is returned still
  // holding f3.
  EXPECT_EQ(fct_extract_from_fun(y1), (std::pair<exprs_desc, lists>{}));
  EXPECT_EQ(fct_extract_r({}), (std::pair<exprs_desc, lists>{}));
  const auto [stripped, lifted] = fct_extract_from_fun(f);
  EXPECT_EQ(stripped, exprs_desc{file.f1(true)});
  EXPECT_EQ(lifted, (lists{b.list({file.f2(false)}, file.b1)}));
  // The first function found is taken out, and the other statements keep their order.
  const auto [others, found] = fct_extract_exprs_desc({y1, f, z2});
  EXPECT_EQ(others, (exprs_desc{y1, z2}));
  EXPECT_EQ(found, f);
}

TEST(MtlbAstFuns, Builders) {
  const auto loc = span(7, 1, 4);
  // mk puts the given location on the new node.
  const identifier x = mk(loc, identifier_desc{"x"});
  EXPECT_EQ(x, b.ident("x", loc));
  EXPECT_EQ(mk_dummy_ast_node(identifier_desc{"x"}), b.ident("x"));
  const test::builder empty{info{}};
  // change_ast_desc replaces only the description and keeps the node's location.
  EXPECT_EQ(change_ast_desc(empty.ident("x", loc), identifier_desc{"y"}), b.ident("y", loc));
  const expr statement = b.n(expr_desc{Empty{}}, loc);
  const assign_expr a = b.assignment("v", b.num("2"));
  // set_assign wraps the assignment in an Expression inside the statement and gives the new
  // expression node the statement's location.
  EXPECT_EQ(set_assign(statement, a), b.n(expr_desc{Expression{b.n(expression_desc{AssignExpr{a}}, loc)}}, loc));
}

}  // namespace
}  // namespace quillon::test::funs_test
