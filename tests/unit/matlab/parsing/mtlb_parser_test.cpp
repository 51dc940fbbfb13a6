// The MATLAB grammar: the trees it builds for statements, separators and expressions.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "read_helpers.hpp"
#include "tree_builders.hpp"

namespace quillon::test::mtlb_parser_test {
namespace {

using namespace Mtlb_ast;

const test::builder B;

// Each helper below builds, bottom up, the exact nesting the parser produces, so the expected
// trees can be compared whole against what was read.
oper_expr op(oper_expr_desc d) { return B.n(std::move(d)); }
// Wraps a name three times: an identifier, then a primary expression, then an operator expression.
// ExpressionGrouping also builds "end" inside an index this way, so there it is read as a plain
// name.
oper_expr var(const std::string& s) { return op(PrimaryExpr{B.n(primary_expr_desc{PexpIdentifier{B.ident(s)}})}); }
// The number is kept as its source text, so the expected text must match the input character for
// character.
oper_expr num(const std::string& s) {
  return op(PrimaryExpr{B.n(primary_expr_desc{PexpConstant{B.n(constant_desc{mtlb_constant{Num{s}}})}})});
}
// An operand list of one makes a plain operand. Two or three operands make a range such as a:b:c.
simple_expr col(std::vector<oper_expr> operands) { return B.n(simple_expr_desc{ColonExpr{std::move(operands)}}); }
expression sx(simple_expr s) { return B.n(expression_desc{SimpleExpr{std::move(s)}}); }
// Even an expression with no colon is nested as a one-operand colon expression inside a simple
// expression inside an expression.
expression ex(oper_expr o) { return sx(col({std::move(o)})); }
oper_expr paren(expression e) { return op(PrimaryExpr{B.n(primary_expr_desc{PexpExpression{std::move(e)}})}); }
// The operator is kept as its text, such as "^" or "-". Operand order gives the grouping.
oper_expr bin(const std::string& o, oper_expr a, oper_expr b) { return op(BinaryOp{o, std::move(a), std::move(b)}); }
oper_expr pre(const std::string& o, oper_expr a) { return op(PrefixOpUnary{o, std::move(a)}); }
arg argx(expression e) { return B.n(arg_desc{ArgExpression{std::move(e)}}); }
// The brackets are stored with the index, here always "(" and ")". An empty argument list stands
// for "x()".
oper_expr index(oper_expr x, std::vector<arg> args) {
  return op(IndexExpr{std::move(x), B.n(arg_list_desc{std::move(args)}), "(", ")"});
}
// The value may itself be an assignment, which is how "a = b = 1" nests to the right.
expression assign(simple_expr target, expression value) {
  return B.n(expression_desc{AssignExpr{B.n(Assign{"=", B.n(assign_lhs_desc{LhsSimple{std::move(target)}}), std::move(value)})}});
}
expression set(const std::string& x, const std::string& n) { return assign(col({var(x)}), ex(num(n))); }
// The default separator is one line end. It is also what a statement gets when the input ends
// without one.
exprsep line(expression e, sep_desc s = Newline{1}) { return B.line(B.stmt(std::move(e)), s); }
exprs list(exprs_desc l) { return B.list(std::move(l)); }
mtlb_ast file(std::vector<exprs> l) { return B.n(Ast{std::move(l)}); }
// A file of one statement list holding one statement ended by a line end.
mtlb_ast one_statement(expression e) { return file({list({line(std::move(e))})}); }
// The condition of an if or while is held as a block of one statement list, ended by one line end.
opt_list head(expression e) { return B.block({list({line(std::move(e))})}); }

void expect_tree(const std::string& text, const mtlb_ast& expected) {
  const mtlb_ast got = test::read(text);
  // On mismatch, the message prints the input and both trees so that the differing node can be
  // found.
  EXPECT_TRUE(got == expected) << text << "\n got: " << test::show(got) << "\n expected: " << test::show(expected);
}

TEST(MtlbGrammar, NodesSpanTheirText) {
  const mtlb_ast t = Mtlb_to_ast::parse_string("x = 1;\nab = 2\n");
  ASSERT_EQ(t.ast_desc->lists.size(), 2u);
  const exprsep& s = (*t.ast_desc->lists[1].ast_desc).at(0);
  EXPECT_EQ(s.ast_loc.loc_beg.pos_lnum, 2);
  EXPECT_EQ(s.ast_loc.loc_beg.pos_cnum - s.ast_loc.loc_beg.pos_bol, 0);
  EXPECT_EQ(s.ast_loc.loc_end.pos_cnum - s.ast_loc.loc_end.pos_bol, 6);
  // std::get throws if the statement is not an assignment expression, and that throw fails the
  // test instead of reading a wrong tree.
  const auto& a = std::get<AssignExpr>(*std::get<Expression>(*s.ast_desc->statement.ast_desc).value.ast_desc);
  // Nodes made by an action span the whole production; the target's own node spans "ab".
  const Mtlb_location::t lhs = a.value.ast_desc->lhs.ast_loc;
  // The target node spans the whole assignment production, so its length is 6 ("ab = 2") rather
  // than 2.
  EXPECT_EQ(lhs.loc_end.pos_cnum - lhs.loc_beg.pos_cnum, 6);
  const Mtlb_location::t target = std::get<LhsSimple>(*a.value.ast_desc->lhs.ast_desc).target.ast_loc;
  EXPECT_EQ(target.loc_end.pos_cnum - target.loc_beg.pos_cnum, 2);
}

TEST(MtlbGrammar, LeadingBlank) { EXPECT_TRUE(test::read(" x = 1\n") == test::read("x = 1\n")); }

TEST(MtlbGrammar, EmptyInputs) {
  expect_tree("", file({}));
  expect_tree("\n", file({}));
}

// Three line ends after ";" raise the semicolon's count to 3 instead of adding separators.
// Repeated commas collapse into one Comma{1}.
TEST(MtlbGrammar, SeparatorCounts) {
  expect_tree("x = 1;\n\n\ny = 2\n", file({list({line(set("x", "1"), Semi{3})}), list({line(set("y", "2"))})}));
  const mtlb_ast two = file({list({line(set("x", "1"), Comma{1}), line(set("y", "2"))})});
  expect_tree("x = 1, y = 2\n", two);
  expect_tree("x = 1,, y = 2\n", two);
  // A separator right before the end of the input goes with the end.
  expect_tree("x = 1;", file({list({line(set("x", "1"))})}));
  // Separators before the first statement are dropped.
  expect_tree(";x = 1\n", file({list({line(set("x", "1"))})}));
}

TEST(MtlbGrammar, CommentAfterAStatement) {
  // The statement's separator becomes Sep_None{1}, and the comment text " c", with its leading
  // blank, becomes a line of its own in the same list.
  expect_tree("x = 1 % c\n", file({list({line(set("x", "1"), Sep_None{1}), B.line(B.comment(" c"))})}));
}

TEST(MtlbGrammar, GlobalDeclarationEndsWithASemicolon) {
  const std::vector<decl2> names{B.n(decl2_desc{Declare{B.ident("a")}}), B.n(decl2_desc{Declare{B.ident("b")}})};
  const expr d = B.command_of(Declaration{B.n(declaration_desc{Global{names}})});
  // The declaration carries Semi{1} although the text ends with a line end only.
  expect_tree("global a b\n", file({list({B.line(d, Semi{1})})}));
}

TEST(MtlbGrammar, IfHeadWithAndWithoutTheSpaceMark) {
  const if_cmd branch = B.n(if_cmd_desc{If{B.block({}), head(ex(var("x"))), B.block({list({line(set("y", "1"))})})}});
  const if_command body = B.n(if_command_desc{IfCmd{{branch}}});
  const expr cmd = B.n(expr_desc{Command{B.n(command_desc{IfCommand{body}})}});
  const mtlb_ast expected = file({list({B.line(cmd)})});
  // In the first text, the blank after the condition does the work of a line end, and both texts
  // give the same tree.
  expect_tree("if x y = 1\nend\n", expected);
  expect_tree("if x\n y = 1\nend\n", expected);
}

TEST(MtlbGrammar, LoopBodiesInSourceOrder) {
  const opt_list body = B.block({list({line(set("a", "1"))}), list({line(set("b", "2"))})});
  const expr w = B.command_of(LoopCommand{B.n(loop_command_desc{WhileCommand{B.block({}), head(ex(var("x"))), body}})});
  // The statement after the head and the next line form two statement lists in the body, kept in
  // source order.
  expect_tree("while x a = 1\nb = 2\nend\n", file({list({B.line(w)})}));
}

TEST(MtlbGrammar, SwitchWithoutCases) {
  const expr s = B.command_of(Switch{ex(paren(ex(var("x")))), B.n(case_list_desc{Cases{}})});
  // With a parenthesized subject, "end" may follow directly. The subject keeps its parentheses as
  // a PexpExpression.
  expect_tree("switch(x)end\n", file({list({B.line(s)})}));
  // A line end after the subject must be followed by a case.
  EXPECT_EQ(test::read_error("switch x\nend"),
            "Syntax error (matlab parser): File \"<string: switch x\nend>\", line 2, characters 0-3\n");
}

TEST(MtlbGrammar, FunctionsWithoutEndAreLifted) {
  const identifier a = B.ident("a");
  const identifier b = B.ident("b");
  // b was read as the last statement of a's body; lifting it leaves the emptied statement lists.
  const exprs fa = list({B.line(B.function(std::nullopt, a, {list({line(set("x", "1"))}), list({})}))});
  const exprs fb = list({B.line(B.function(std::nullopt, b, {list({line(set("y", "2"))})}))});
  // Reading without "end" yields four top-level lists: an empty list, a, another empty list, and
  // b.
  expect_tree("function a\nx = 1\nfunction b\ny = 2\n", file({list({}), fa, list({}), fb}));
  // With "end" nothing is lifted: the second function stays where it was read.
  const mtlb_ast closed = test::read("function a\nx = 1\nend\nfunction b\ny = 2\n");
  ASSERT_EQ(closed.ast_desc->lists.size(), 2u);
}

TEST(MtlbGrammar, CommandAfterASemicolon) {
  const expr hold = B.n(expr_desc{WordListCmd{B.ident("hold"), B.n(word_list_desc{SQ{"on"}})}});
  // After a semicolon, "hold on" is read as a command with the single word "on", not as an
  // expression.
  expect_tree("x = 1; hold on\n", file({list({line(set("x", "1"), Semi{1}), B.line(hold)})}));
}

// The line ends after statements: one run lends its count to the last separator, a command line
// or a second run after it makes statement lists of their own.
TEST(MtlbGrammar, LineEndsAfterStatements) {
  const expr hold = B.n(expr_desc{WordListCmd{B.ident("hold"), B.n(word_list_desc{SQ{"on"}})}});
  // The blank statement list that follows a command line holds one Empty statement.
  const exprs blank = list({B.line(B.n(expr_desc{Empty{}}))});
  const std::vector<std::pair<std::string, mtlb_ast>> cases{
      {"x = 1\n\n\ny = 2\n", file({list({line(set("x", "1"), Newline{3})}), list({line(set("y", "2"))})})},
      // A carriage return alone ends the line without counting one.
      {"x = 1\r", file({list({line(set("x", "1"), Newline{0})})})},
      {"x = 1\nhold on\n", file({list({line(set("x", "1"))}), list({B.line(hold)}), blank})},
      {"x = 1;\nhold on\n", file({list({line(set("x", "1"), Semi{1})}), list({B.line(hold)}), blank})},
      {"x = 1;\n\ny = 2", file({list({line(set("x", "1"), Semi{2})}), list({line(set("y", "2"))})})},
      // Separators alone on a line leave its blank statement; a blank line alone leaves nothing.
      {";\n", file({blank})},
      {"\n\n", file({})},
  };
  for (const auto& [text, expected] : cases) expect_tree(text, expected);
}

TEST(MtlbGrammar, CatchVariable) {
  const expr t = B.command_of(ExceptCommand{B.n(except_command_desc{TryCatchCommand{
      B.block({list({line(ex(var("x")))})}), B.block({list({line(ex(var("y")))})}), B.ident("err")}})});
  expect_tree("try\n x\ncatch err\n y\nend\n", file({list({B.line(t)})}));
  // A name on the next line is a statement of the handler.
  const expr u = B.command_of(ExceptCommand{B.n(except_command_desc{TryCatchCommand{
      B.block({list({line(ex(var("x")))})}), B.block({list({line(ex(var("y")))})}), std::nullopt}})});
  // Without a name after "catch", the variable is empty, and "y" on the next line belongs to the
  // handler's body.
  expect_tree("try\n x\ncatch\n y\nend\n", file({list({B.line(u)})}));
}

struct expr_case {
  const char* text;
  expression expected;
};

TEST(MtlbGrammar, ExpressionGrouping) {
  const std::vector<expr_case> cases{
      {"-2^2", ex(bin("^", pre("-", num("2")), num("2")))},
      {"!a == b",
       sx(B.n(simple_expr_desc{Op_compare{B.n(compare_desc{op_compare_desc::Eq, " == "}), col({pre("!", var("a"))}),
                                          col({var("b")})}}))},
      {"a - b - c", ex(bin("-", bin("-", var("a"), var("b")), var("c")))},
      {"a ^ b ^ c", ex(bin("^", bin("^", var("a"), var("b")), var("c")))},
      {"-a'", ex(op(PostfixOp{"'", pre("-", var("a"))}))},
      {"!a^b", ex(pre("!", bin("^", var("a"), var("b"))))},
      {"a + b(1)", ex(bin("+", var("a"), index(var("b"), {argx(ex(num("1")))})))},
      {"x(end)", ex(index(var("x"), {argx(ex(var("end")))}))},
      {"x()", ex(index(var("x"), {}))},
      {"x(:, 1)", ex(index(var("x"), {B.n(arg_desc{ArgColon{}}), argx(ex(num("1")))}))},
      {"a:b:c", sx(col({var("a"), var("b"), var("c")}))},
      {"(a:b:c:d)", ex(paren(sx(col({var("a"), var("b"), var("c"), var("d")}))))},
      {"a = b = 1", assign(col({var("a")}), assign(col({var("b")}), ex(num("1"))))},
  };
  // Each text lacks a final line end, and still the single statement gets Newline{1} from the end
  // of input.
  for (const expr_case& c : cases) expect_tree(c.text, one_statement(c.expected));
}

TEST(MtlbGrammar, FourthRangeOperandAtStatementLevelIsAnError) {
  // The error points at characters 5-6, the third colon, because a statement-level range takes at
  // most three operands.
  EXPECT_EQ(test::read_error("a:b:c:d"), "Syntax error (matlab parser): File \"<string: a:b:c:d>\", line 1, characters 5-6\n");
}

oper_expr matrix(std::vector<exprs> rows) { return op(PrimaryExpr{B.n(primary_expr_desc{PexpMatrix{std::move(rows)}})}); }

TEST(MtlbGrammar, MatrixRows) {
  // A semicolon inside brackets stays in the same row list as Semi{1}. A line end, with or without
  // ";" after it, starts a new row list.
  expect_tree("[a;b]", one_statement(ex(matrix({list({line(ex(var("a")), Semi{1}), line(ex(var("b")))})}))));
  const expression two = ex(matrix({list({line(ex(var("a")))}), list({line(ex(var("b")))})}));
  expect_tree("[a\nb]", one_statement(two));
  expect_tree("[a\n;b]", one_statement(two));
  expect_tree("[]", one_statement(ex(matrix({}))));
  // A blank before "-" with none after makes a second element, so there are two elements with
  // Comma{1}. Blanks on both sides make a subtraction.
  expect_tree("[1 -2]", one_statement(ex(matrix({list({line(ex(num("1")), Comma{1}), line(ex(pre("-", num("2"))))})}))));
  expect_tree("[1 - 2]", one_statement(ex(matrix({list({line(ex(bin("-", num("1"), num("2"))))})}))));
}

TEST(MtlbGrammar, BracketedTargets) {
  const exprs targets = list({line(ex(var("a")), Comma{1}), line(ex(var("b")))});
  const expression call = ex(index(var("f"), {argx(ex(var("x")))}));
  // Bracketed targets are held as a statement list inside LhsArgs, and the value is an index
  // expression.
  const expression e = B.n(expression_desc{AssignExpr{B.n(Assign{"=", B.n(assign_lhs_desc{LhsArgs{targets}}), call})}});
  expect_tree("[a, b] = f(x)", one_statement(e));
}

TEST(MtlbGrammar, BracketEqualityIsAComparison) {
  const oper_expr m = matrix({list({line(ex(var("a")), Comma{1}), line(ex(var("b")))})});
  const expression e =
      sx(B.n(simple_expr_desc{Op_compare{B.n(compare_desc{op_compare_desc::Eq, " == "}), col({m}), col({var("c")})}}));
  // Brackets followed by "==" stay a matrix operand of a comparison, not a target list.
  expect_tree("[a b] == c", one_statement(e));
}

TEST(MtlbGrammar, AnonymousFunctions) {
  const param_list params = B.n(param_list_desc{ParamList{{B.n(decl2_desc{Declare{B.ident("x")}})}}});
  const expression h = B.n(expression_desc{AnonFcnHandle{params, ex(bin("+", var("x"), num("1")))}});
  const mtlb_ast expected = one_statement(assign(col({var("f")}), h));
  expect_tree("f = @(x) x + 1", expected);
  expect_tree("f = @(x), x + 1", expected);
  // A comma or semicolon after the parameter list is dropped, so all three texts give the same
  // handle.
  expect_tree("f = @(x); x + 1", expected);
}

}  // namespace
}  // namespace quillon::test::mtlb_parser_test
