// The printers on hand-built trees: statement lists, control statements, expressions and
// matrices in each host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "configuration/say.hpp"
#include "print_builders.hpp"

namespace quillon::test::print_test {
namespace {

// One builder shared by every case in this file. Since b is const, only its const methods can be
// called on it.
const mbuilder b;

// Wraps one statement and its separator in a single-row program and prints it for the host. The
// default Newline{1} adds no trailing line end, so the output is e.g. "x = 1;".
std::string print_statement(const std::string& host, const expr& s, sep_desc sep = Newline{1}) {
  return print_program(host, b.program({b.row({{s, sep}})}));
}
// Makes the expression a statement with the default separator, so the expected text is the
// expression alone.
std::string print_expr_in(const std::string& host, const expression& e) { return print_statement(host, b.stmt(e)); }

// Pairs a host name with its expected text. A case lists only the hosts it checks.
struct per_host {
  const char* host;
  const char* expected;
};

// Checks only the listed hosts, streaming the host name into the failure message so a mismatch
// shows which host printed it.
void expect_hosts(const expr& s, std::vector<per_host> cases, sep_desc sep = Newline{1}) {
  for (const auto& c : cases) EXPECT_EQ(print_statement(c.host, s, sep), c.expected) << c.host;
}

// Loops over all seven names in host_names; "CalVex" reaches its dictionary through host_named's
// fallback.
void expect_all_hosts(const expr& s, const char* expected) {
  for (const char* h : host_names) EXPECT_EQ(print_statement(h, s), expected) << h;
}

// ---- Statement lists ---------------------------------------------------------------------------

TEST(MtlbPrint, BlankLinesSeparatorsAndComments) {
  // x1 and y2 are reused below with different separators.
  const expr x1 = b.assign_stmt("x", b.num("1"));
  const expr y2 = b.assign_stmt("y", b.num("2"));
  // Newline{3} after "x = 1" gives three line ends, i.e. two blank lines, before "y = 2". The last
  // list's Newline{1} adds nothing at the end.
  EXPECT_EQ(print_program("MATLAB", b.program({b.row({{x1, Newline{3}}}), b.row({{y2, Newline{1}}})})),
            "x = 1\n\n\ny = 2");
  // Comma{1} prints a comma and one line end, so the next list starts on its own line.
  EXPECT_EQ(print_program("MATLAB", b.program({b.row({{x1, Comma{1}}}), b.row({{y2, Newline{1}}})})), "x = 1,\ny = 2");
  // Comma{0} keeps both statements of one row on one line, with no space after the comma.
  EXPECT_EQ(print_program("Nsp", b.program({b.row({{x1, Comma{0}}, {y2, Newline{1}}})})), "x = 1,y = 2");
  // Semi{1} prints ";" in every host, with no trailing line end.
  for (const char* h : host_names) EXPECT_EQ(print_statement(h, x1, Semi{1}), "x = 1;") << h;
  // A program with no statement lists prints as an empty string.
  EXPECT_EQ(print_program("Octave", b.program({})), "");
  // A comment after a statement stays on its line, behind the host's introducer.
  const auto trailing = b.program({b.row({{x1, Sep_None{1}}, {b.comment(" c"), Newline{1}}})});
  // The Sep_None separator leaves one space before the comment. MATLAB introduces the comment with
  // "%", CalVex with "//".
  EXPECT_EQ(print_program("MATLAB", trailing), "x = 1 % c");
  EXPECT_EQ(print_program("CalVex", trailing), "x = 1 // c");
  // A Dcomments statement printed alone starts with a space. Octave introduces it with "#" and Qzm
  // with "%".
  EXPECT_EQ(print_statement("Octave", b.n(expr_desc{Dcomments{" d"}})), " # d");
  EXPECT_EQ(print_statement("Qzm", b.n(expr_desc{Dcomments{" d"}})), " % d");
}

TEST(MtlbPrint, BlockCommentsLineByLineForSlashHosts) {
  // A block comment holds its raw text, including the "%{" and "%}" lines.
  const expr block = b.n(expr_desc{Comments{"%{\na\nb\n%}"}});
  // MATLAB and Octave keep the block as it is. ScicosLab, Nsp and CalVex put "//" before each of
  // its four lines, the delimiter lines included.
  expect_hosts(block, {{"MATLAB", "%{\na\nb\n%}"},
                       {"Octave", "%{\na\nb\n%}"},
                       {"ScicosLab", "//%{\n//a\n//b\n//%}"},
                       {"Nsp", "//%{\n//a\n//b\n//%}"},
                       {"CalVex", "//%{\n//a\n//b\n//%}"}});
}

TEST(MtlbPrint, CommentLinesBeforeAHeadKeepTheirOrder) {
  // Two comment lists sit before the while head, "1" then "2".
  const opt_list pre = b.block({b.row({{b.comment("1"), Newline{1}}}), b.row({{b.comment("2"), Newline{1}}})});
  const expr w = b.command_of(LoopCommand{b.n(loop_command_desc{
      WhileCommand{pre, b.one(b.stmt(b.var("x"))), b.one(b.assign_stmt("y", b.num("1")), Semi{1})}})});
  // The first comment follows "while" on the head line after two spaces. The second goes on the
  // next line, indented. Only then comes the condition x, so the order 1, 2 is kept.
  expect_hosts(w, {{"MATLAB", "while  %1\n   %2\n  x\n  y = 1;\nend"}});
}

// ---- Control statements ------------------------------------------------------------------------

expr if_x(const opt_list& body, sep_desc cond_sep = Newline{1}) {
  // Builds one If branch with no leading comments, condition x ended by cond_sep, and the given
  // body. It is shared by the IfPerHost cases.
  const if_cmd branch = b.n(if_cmd_desc{If{b.empty_block(), b.one(b.stmt(b.var("x")), cond_sep), body}});
  return b.command_of(IfCommand{b.n(if_command_desc{IfCmd{{branch}}})});
}

TEST(MtlbPrint, IfPerHost) {
  const opt_list body = b.one(b.assign_stmt("y", b.num("1")), Semi{1});
  // MATLAB and Nsp close with "end" and Octave with "endif". CalVex adds "then" after the
  // condition.
  expect_hosts(if_x(body), {{"MATLAB", "if x\n  y = 1;\nend"},
                            {"Octave", "if x\n  y = 1;\nendif"},
                            {"Nsp", "if x\n  y = 1;\nend"},
                            {"CalVex", "if x then\n  y = 1;\nend"}});
  // With a comma after the condition, MATLAB keeps the comma; CalVex prints "then" in its place.
  expect_hosts(if_x(body, Comma{1}), {{"MATLAB", "if x,\n  y = 1;\nend"}, {"CalVex", "if x then\n  y = 1;\nend"}});
  // An empty body leaves a line holding only the indentation.
  expect_hosts(if_x(b.empty_block()), {{"MATLAB", "if x\n  \nend"}});
  // first is an If branch and second an ElseIf branch, with the same body. They are joined below
  // with an Else clause.
  const if_cmd first = b.n(if_cmd_desc{If{b.empty_block(), b.one(b.stmt(b.var("x"))), body}});
  const if_cmd second = b.n(if_cmd_desc{ElseIf{b.empty_block(), b.one(b.stmt(b.var("z"))), body}});
  const expr full = b.command_of(IfCommand{b.n(if_command_desc{
      IfCmdWithElse{{first, second}, b.n(else_clause_desc{Else{b.one(b.assign_stmt("y", b.num("2")), Semi{1})}})}})});
  // The else keyword is followed by a space before its line end ("else \n"), and each branch body
  // is indented two spaces.
  expect_hosts(full, {{"ScicosLab", "if x\n  y = 1;\nelseif z\n  y = 1;\nelse \n  y = 2;\nend"}});
}

TEST(MtlbPrint, SwitchPerHost) {
  // A case matching 1 with body "y = 1;". other is the default case, with body "y = 2;".
  const switch_case one = b.n(switch_case_desc{
      Case{b.empty_block(), b.one(b.stmt(b.num("1"))), b.one(b.assign_stmt("y", b.num("1")), Semi{1})}});
  const default_case other =
      b.n(default_case_desc{Otherwize{b.one(b.assign_stmt("y", b.num("2")), Semi{1})}});
  // Switches on x over one case followed by the default case.
  const expr s = b.command_of(Switch{b.var("x"), b.n(case_list_desc{CasesOther{{one}, other}})});
  // ScicosLab and Modelica print select/else; Octave and MATLAB print switch/otherwise, closed by
  // "endswitch" and "end". CalVex prints a brace block with parenthesised values, colons and a
  // "break" after each body. Heads such as "select x " keep a trailing space.
  expect_hosts(s, {{"ScicosLab", "select x \n  case 1\n    y = 1;\n  else \n    y = 2;\nend"},
                   {"Modelica", "select x \n  case 1\n    y = 1;\n  else \n    y = 2;\nend"},
                   {"Octave", "switch x \n  case 1\n    y = 1;\n  otherwise \n    y = 2;\nendswitch"},
                   {"MATLAB", "switch x \n  case 1\n    y = 1;\n  otherwise \n    y = 2;\nend"},
                   {"CalVex", "switch (x) {\n  case (1):\n    y = 1;\n    break\n  default: \n    y = 2;\n    break\n}"}});
}

TEST(MtlbPrint, LoopsPerHost) {
  // The body assigns the loop variable, so each loop form shows the same body.
  const opt_list body = b.one(b.assign_stmt("y", b.var("i")), Semi{1});
  // The header "i = 1:2:10" has start 1, step 2 and end 10.
  const expr header = b.assign_stmt("i", b.range({b.onum("1"), b.onum("2"), b.onum("10")}));
  const expr f = b.command_of(LoopCommand{b.n(loop_command_desc{ForCommand{b.empty_block(), b.one(header), body}})});
  // CalVex prints start, end, step with commas and "do" (1, 10, 2). MATLAB and Octave keep start:
  // step: end, and Octave closes with "endfor".
  expect_hosts(f, {{"CalVex", "for i = 1, 10, 2 do\n  y = i;\nend"},
                   {"MATLAB", "for i = 1: 2: 10\n  y = i;\nend"},
                   {"Octave", "for i = 1: 2: 10\n  y = i;\nendfor"}});
  // A header that is not an assignment of a range is printed as a statement list.
  const expr g = b.command_of(LoopCommand{b.n(loop_command_desc{ForCommand{b.empty_block(), b.one(b.stmt(b.var("v")), Comma{1}), body}})});
  // MATLAB keeps the comma after v; CalVex drops it and adds "do".
  expect_hosts(g, {{"MATLAB", "for v,\n  y = i;\nend"}, {"CalVex", "for v do\n  y = i;\nend"}});
  const expr w = b.command_of(LoopCommand{b.n(loop_command_desc{WhileCommand{b.empty_block(), b.one(b.stmt(b.var("x"))), body}})});
  // CalVex adds "do" after the while condition; Octave closes with "endwhile".
  expect_hosts(w, {{"CalVex", "while x do\n  y = i;\nend"}, {"Octave", "while x\n  y = i;\nendwhile"}});
  const expr d = b.command_of(LoopCommand{b.n(loop_command_desc{DoUntilCommand{body, b.var("x")}})});
  // Do-until prints the same in every host: "do " with a trailing space, the indented body, then
  // "until" and the condition.
  expect_all_hosts(d, "do \n  y = i;\nuntil x");
}

TEST(MtlbPrint, ExceptionsAndTheCatchVariable) {
  const opt_list body = b.one(b.assign_stmt("y", b.num("1")), Semi{1});
  const opt_list handler = b.one(b.assign_stmt("y", b.num("2")), Semi{1});
  // A try with catch variable err, whose catch body is handler.
  const expr t = b.command_of(ExceptCommand{b.n(except_command_desc{TryCatchCommand{body, handler, b.ident("err")}})});
  // Both hosts print "catch err". MATLAB closes with "end", Octave with "end_try_catch".
  expect_hosts(t, {{"MATLAB", "try\n  y = 1;\ncatch err\n  y = 2;\nend"},
                   {"Octave", "try\n  y = 1;\ncatch err\n  y = 2;\nend_try_catch"}});
  // With std::nullopt as the catch variable, "catch" stands alone on its line.
  const expr bare = b.command_of(ExceptCommand{b.n(except_command_desc{TryCatchCommand{body, handler, std::nullopt}})});
  expect_hosts(bare, {{"Nsp", "try\n  y = 1;\ncatch\n  y = 2;\nend"}});
  const expr u = b.command_of(ExceptCommand{b.n(except_command_desc{UnwindCommand{body, handler}})});
  // Unwind-protect prints identically for every host.
  expect_all_hosts(u, "unwind_protect\n  y = 1;\nunwind_protect_cleanup\n  y = 2;\nend_unwind_protect");
}

TEST(MtlbPrint, FunctionsPerHost) {
  // y is one output named y; x is one parameter named x.
  const return_list y = b.n(return_list_desc{Return{{b.ident("y")}}});
  const param_list x = b.n(param_list_desc{ParamList{{b.n(decl2_desc{Declare{b.ident("x")}})}}});
  // Builds f(x) with the given outputs and body statements, closed by End_fun.
  auto function = [&](const return_list& outs, opt_list_desc stmts) {
    const body fb = b.n(body_desc{Body{x, b.block(std::move(stmts)), b.n(endfun_desc::End_fun)}});
    return b.command_of(MFunction{b.n(mfunction_desc{Function{outs, b.ident("f"), fb}})});
  };
  const expr f = function(y, {b.row({{b.assign_stmt("y", b.var("x")), Semi{1}}})});
  // CalVex puts no outputs in the head and adds "return y" before "end". MATLAB and Nsp print
  // "y=f(x)" with no spaces around "=", then close with "end" and "endfunction".
  expect_hosts(f, {{"CalVex", "function f(x)\n  y = x;\nreturn y\nend"},
                   {"MATLAB", "function y=f(x)\n  y = x;\nend"},
                   {"Nsp", "function y=f(x)\n  y = x;\nendfunction"}});
  // The body's only statement is a return of y.
  const expr r = function(y, {b.row({{b.ret(y), Newline{1}}})});
  // CalVex prints the inner return as "return y" and still adds the closing "return y". Octave
  // prints a bare "return".
  expect_hosts(r, {{"CalVex", "function f(x)\n  return y\nreturn y\nend"}, {"Octave", "function y=f(x)\n  return\nendfunction"}});
  // An empty output list prints as "[]=" before the name. A function with no parameter list has no
  // parentheses.
  const return_list none = b.n(return_list_desc{Return{{}}});
  expect_hosts(b.function(none, b.ident("g"), {}), {{"MATLAB", "function []=g\n  \nend"}});
  // With no return list at all, the head is just "function g".
  expect_hosts(b.function(std::nullopt, b.ident("g"), {}), {{"Qzm", "function g\n  \nend"}});
  // Two outputs print bracketed and comma-separated as "[a, b]"; CalVex lists them after "return".
  const return_list two = b.n(return_list_desc{Return{{b.ident("a"), b.ident("b")}}});
  expect_hosts(function(two, {}), {{"ScicosLab", "function [a, b]=f(x)\n  \nendfunction"},
                                   {"CalVex", "function f(x)\n  \nreturn a, b\nend"}});
}

TEST(MtlbPrint, Declarations) {
  // Two plain declared names, a and b.
  const std::vector<decl2> ab = {b.n(decl2_desc{Declare{b.ident("a")}}), b.n(decl2_desc{Declare{b.ident("b")}})};
  // The static declaration prints as "global" in ScicosLab and CalVex and as "persistent"
  // elsewhere.
  const expr s = b.command_of(Declaration{b.n(declaration_desc{Static{ab}})});
  // ScicosLab, Octave and MATLAB separate the names with spaces; Nsp, Modelica and CalVex use
  // commas.
  expect_hosts(s, {{"ScicosLab", "global a b"},
                   {"Octave", "persistent a b"},
                   {"MATLAB", "persistent a b"},
                   {"Nsp", "persistent a,b"},
                   {"Modelica", "persistent a,b"},
                   {"CalVex", "global a,b"}});
  // A global list holding the tilde entry and a name pi set to 3.
  const expr g = b.command_of(Declaration{b.n(declaration_desc{Global{{b.n(decl2_desc{MagicTilde{}}),
                                                                      b.n(decl2_desc{DeclareSet{b.ident("pi"), b.num("3")}})}}})});
  // Nsp writes pi as "%pi" and separates with a comma; MATLAB keeps "pi" and uses a space.
  expect_hosts(g, {{"Nsp", "global ~,%pi=3"}, {"MATLAB", "global ~ pi=3"}});
}

// ---- Expressions -------------------------------------------------------------------------------

TEST(MtlbPrint, ExpressionsPerHost) {
  // x is the shared operand. Each table row pairs one expression with the hosts it is checked in.
  const oper_expr x = b.id("x");
  // Traces from the table: index "end" prints as "$" in ScicosLab, Nsp and Modelica and as
  // "_last_index" in CalVex. An imaginary literal becomes "3*%i" in the Scilab-like hosts. A
  // stored operator text "  <=" prints with single spaces as "a <= b".
  struct {
    // The expression, printed as its own statement.
    expression e;
    // The hosts it is checked in, each with its expected text.
    std::vector<per_host> expected;
  } cases[] = {
      {b.e(b.postfix("'", x)), {{"CalVex", "x`"}, {"MATLAB", "x'"}, {"Nsp", "x'"}}},
      {b.e(b.postfix(".'", x)), {{"CalVex", "x.`"}, {"Octave", "x.'"}}},
      {b.e(b.index(b.id("a"), {b.var("end")})),
       {{"ScicosLab", "a($)"}, {"Nsp", "a($)"}, {"Modelica", "a($)"}, {"CalVex", "a(_last_index)"},
        {"MATLAB", "a(end)"}, {"Octave", "a(end)"}}},
      {b.e(b.index(b.id("c"), {b.num("2")}, "{", "}")), {{"CalVex", "c(2)"}, {"MATLAB", "c{2}"}, {"Nsp", "c{2}"}}},
      {b.e(b.lit(Imag_num{"3i"})), {{"ScicosLab", "3*%i"}, {"Modelica", "3*%i"}, {"CalVex", "3i"}, {"MATLAB", "3i"}}},
      {b.e(b.lit(Imag_num{"2j"})), {{"Nsp", "2*%i"}, {"CalVex", "2i"}, {"Octave", "2j"}}},
      {b.e(b.prefix("!", x)),
       {{"ScicosLab", "~x"}, {"Nsp", "~x"}, {"Modelica", "~x"}, {"Octave", "!x"}, {"MATLAB", "~x"}, {"Qzm", "!x"},
        {"CalVex", "!x"}}},
      {b.e(b.prefix("-", x)), {{"MATLAB", "-x"}, {"CalVex", "-x"}}},
      // Adjacent prefix operators never glue into another token.
      {b.e(b.prefix("-", b.prefix("-", x))), {{"MATLAB", "- -x"}}},
      {b.e(b.prefix("+", b.prefix("+", x))), {{"Octave", "+ +x"}}},
      {b.e(b.prefix("-", b.prefix("+", x))), {{"Octave", "-+x"}}},
      {b.e(b.prefix("-", b.postfix("'", b.prefix("-", x)))), {{"Nsp", "- -x'"}}},
      {b.e(b.prefix("!", b.prefix("!", x))), {{"MATLAB", "~~x"}, {"Qzm", "!!x"}}},
      {b.e(simple_expr_desc{Op_compare{b.n(compare_desc{op_compare_desc::Ne, "!="}), b.simple(b.id("a")), b.simple(b.id("b"))}}),
       {{"Octave", "a != b"}, {"MATLAB", "a ~= b"}, {"CalVex", "a ~= b"}}},
      {b.e(simple_expr_desc{Op_compare{b.n(compare_desc{op_compare_desc::Le, "  <="}), b.simple(b.id("a")), b.simple(b.id("b"))}}),
       {{"Nsp", "a <= b"}}},
      {b.e(simple_expr_desc{BooleanOp{"&&", b.simple(b.id("a")), b.simple(b.id("b"))}}), {{"Nsp", "a && b"}}},
      {b.e(b.n(oper_expr_desc{Op_stars{b.n(stars_desc{op_stars_desc::Dot_star, ".*"}), x, b.id("y")}})),
       {{"MATLAB", "x  .* y"}}},
      {b.e(b.n(oper_expr_desc{Op_divs{b.n(divs_desc{op_divs_desc::Dot_bslash, ".\\"}), x, b.id("y")}})),
       {{"MATLAB", "x  .\\ y"}}},
      {b.e(b.n(oper_expr_desc{Op_divs{b.n(divs_desc{op_divs_desc::Bslash, "\\"}), x, b.id("y")}})),
       {{"MATLAB", "x \\ y"}}},
      {b.e(b.bin("+", x, b.onum("1"))), {{"CalVex", "x + 1"}}},
      {b.range({b.id("a"), b.id("b")}), {{"MATLAB", "(a : b)"}, {"Nsp", "(a : b)"}, {"CalVex", "[a: b]"}}},
      {b.range({b.id("a"), b.id("s"), b.id("b")}), {{"Octave", "(a : s : b)"}, {"CalVex", "[a: s: b]"}}},
      {b.e(b.n(oper_expr_desc{IndirectRefU{b.id("s"), b.ident("disp")}})), {{"Nsp", "s.print"}, {"MATLAB", "s.disp"}}},
      {b.e(b.n(oper_expr_desc{IndirectRef{b.id("s"), b.var("f")}})), {{"MATLAB", "s.(f)"}}},
      {b.e(b.primary(PexpFcnHandle{b.ident("disp")})), {{"Nsp", "@print"}, {"MATLAB", "@disp"}}},
      {b.e(b.primary(PexpExpression{b.var("x")})), {{"MATLAB", "(x)"}}},
      {b.n(expression_desc{AnonFcnHandle{b.n(param_list_desc{ParamList{{b.n(decl2_desc{Declare{b.ident("x")}})}}}),
                                         b.e(b.bin("+", x, b.onum("1")))}}),
       {{"MATLAB", "@(x) x + 1"}, {"Nsp", "@(x) x + 1"}}},
  };
  // Every row is printed once per listed host, and a failure names the host.
  for (const auto& c : cases)
    for (const auto& h : c.expected) EXPECT_EQ(print_expr_in(h.host, c.e), h.expected) << h.host;
}

TEST(MtlbPrint, Assignments) {
  // A compound assignment keeps its "=".
  expect_all_hosts(b.assign_stmt("x", b.num("1"), "+"), "x += 1");
  // An operator text that already holds "=" prints unchanged, so "+" and "*=" both yield a
  // compound form.
  expect_all_hosts(b.assign_stmt("x", b.num("1"), "*="), "x *= 1");
  // The left side of a multiple assignment: a, then b, with Comma{0} between them and Sep_None{0}
  // after b.
  const exprs targets = b.row({{b.stmt(b.var("a")), Comma{0}}, {b.stmt(b.var("b")), Sep_None{0}}});
  const expr multi = b.stmt(b.n(expression_desc{AssignExpr{b.n(assign_expr_desc{
      Assign{"=", b.n(assign_lhs_desc{LhsArgs{targets}}), b.e(b.index(b.id("f"), {b.var("x")}))}})}}));
  // MATLAB and Nsp bracket the targets as "[a,b]"; CalVex writes them bare.
  expect_hosts(multi, {{"MATLAB", "[a,b] = f(x)"}, {"Nsp", "[a,b] = f(x)"}, {"CalVex", "a,b = f(x)"}});
}

TEST(MtlbPrint, StringsAndCommandSyntax) {
  // Makes a statement holding only the given string literal.
  const auto str = [](mtlb_constant c) { return b.stmt(b.e(b.lit(std::move(c)))); };
  // MATLAB and ScicosLab double the single quote. CalVex switches to double quotes and
  // backslash-escapes the single quote.
  expect_hosts(str(Sq_string{"it's"}), {{"MATLAB", "'it''s'"}, {"ScicosLab", "'it''s'"}, {"CalVex", "\"it\\'s\""}});
  // Nsp doubles both the double quote and the backslash inside single quotes; Octave and MATLAB
  // leave both as they are.
  expect_hosts(str(Sq_string{"a\"\\b"}), {{"Octave", "'a\"\\b'"}, {"Nsp", "'a\"\"\\\\b'"}, {"MATLAB", "'a\"\\b'"}});
  // A carriage return is dropped from the literal in MATLAB and CalVex.
  expect_hosts(str(Sq_string{"a\r"}), {{"MATLAB", "'a'"}, {"CalVex", "\"a\""}});
  // A double quote in a double-quoted string cannot end the literal.
  expect_hosts(str(Dq_string{"say \"hi\"\n"}), {{"MATLAB", "\"say \"\"hi\"\"\\n\""},
                                                {"Octave", "\"say \"\"hi\"\"\\n\""},
                                                {"ScicosLab", "\"say \"\"hi\"\"\\n\""},
                                                {"CalVex", "\"say \\\"hi\\\"\\n\""}});
  // A single quote inside double quotes stays bare in MATLAB and is backslash-escaped in CalVex.
  expect_hosts(str(Dq_string{"it's"}), {{"MATLAB", "\"it's\""}, {"CalVex", "\"it\\'s\""}});
  // Escape sequences kept by the reader stand as they are; an escaped quote is doubled where
  // quotes are (Octave reads a backslash before a doubled quote as ending the literal).
  expect_hosts(str(Dq_string{"a\\nb\\\"c\"d\\"}), {{"CalVex", "\"a\\nb\\\"c\\\"d\\\\\""},
                                                  {"MATLAB", "\"a\\nb\"\"c\"\"d\\\""},
                                                  {"Octave", "\"a\\nb\"\"c\"\"d\\\""}});
  // Builds command syntax: "hold" followed by the given words.
  const auto command = [](std::vector<wcmds_desc> words) {
    return b.n(expr_desc{WordListCmd{b.ident("hold"), b.n(word_list_desc(std::move(words)))}});
  };
  // Command words print as a call with quoted string arguments, in each host's quote style.
  expect_hosts(command({SQ{"on"}}), {{"MATLAB", "hold('on')"}, {"Nsp", "hold('on')"}, {"CalVex", "hold(\"on\")"}});
  // Each word keeps its own quoting. MATLAB doubles the single quote in the SQ word and the double
  // quote in the DQ word; CalVex double-quotes both, with backslash escapes.
  expect_hosts(command({SQ{"it's"}, DQ{"a\"b"}}),
               {{"MATLAB", "hold('it''s', \"a\"\"b\")"}, {"CalVex", "hold(\"it\\'s\", \"a\\\"b\")"}});
  // Command syntax is printed in conditions too.
  const if_cmd branch = b.n(if_cmd_desc{If{b.empty_block(), b.one(command({SQ{"on"}})), b.empty_block()}});
  // CalVex prints the command condition as a call followed by "then", then an empty body line.
  expect_hosts(b.command_of(IfCommand{b.n(if_command_desc{IfCmd{{branch}}})}), {{"CalVex", "if hold(\"on\") then\n  \nend"}});
}

TEST(MtlbPrint, LineFeedInSingleQuotedStringIsFatal) {
  // A single-quoted literal holding a line feed.
  const expr s = b.stmt(b.e(b.lit(Sq_string{"a\nb"})));
  // MATLAB refuses it with Say::Error.
  EXPECT_THROW(print_statement("MATLAB", s), Say::Error);
  // The try form also checks the message text, here for Octave.
  try {
    print_statement("Octave", s);
    // Reached only if no Say::Error was thrown.
    FAIL();
  } catch (const Say::Error& e) {
    EXPECT_STREQ(e.what(), "Invalid character string in Matlab AST.");
  }
}

// ---- Matrices ----------------------------------------------------------------------------------

expr matrix(std::vector<std::vector<std::pair<expr, sep_desc>>> rows, bool cell = false) {
  // Each inner vector becomes one row through row().
  std::vector<exprs> r;
  for (auto& row : rows) r.push_back(b.row(std::move(row)));
  // The rows are the same either way; cell picks braces over brackets.
  primary_expr_desc p = cell ? primary_expr_desc{PexpCell{std::move(r)}} : primary_expr_desc{PexpMatrix{std::move(r)}};
  // Wraps the matrix as an expression statement so the print helpers can take it.
  return b.stmt(b.e(b.primary(std::move(p))));
}

TEST(MtlbPrint, Matrices) {
  // A number literal as a statement, used as a matrix element.
  const auto n = [](const char* s) { return b.stmt(b.num(s)); };
  // Elements are joined by commas with no spaces, and Sep_None after the last element adds nothing
  // before "]".
  expect_all_hosts(matrix({{{n("1"), Comma{0}}, {n("2"), Comma{0}}, {n("3"), Sep_None{0}}}}), "[1,2,3]");
  // A trailing Comma{0} keeps its comma before the bracket.
  expect_all_hosts(matrix({{{n("1"), Comma{0}}, {n("2"), Comma{0}}}}), "[1,2,]");
  // Semi{1} ends the first row with ";" and a line end. The next row is indented one space to sit
  // under the first element.
  expect_all_hosts(matrix({{{n("1"), Comma{0}}, {n("2"), Semi{1}}}, {{n("3"), Comma{0}}, {n("4"), Sep_None{0}}}}),
                   "[1,2;\n 3,4]");
  // Newline separators between rows print as ";" plus a line end; the last one adds nothing.
  expect_all_hosts(matrix({{{n("1"), Newline{1}}}, {{n("2"), Newline{1}}}, {{n("3"), Newline{1}}}}), "[1;\n 2;\n 3]");
  // Row separators other than a comma become ";".
  expect_all_hosts(matrix({{{n("1"), Semi{0}}, {n("2"), Sep_None{0}}}, {{n("3"), Sep_None{0}}}}), "[1;2;\n 3]");
  // No rows print as bare brackets, or as bare braces for a cell.
  expect_all_hosts(matrix({}), "[]");
  expect_all_hosts(matrix({}, true), "{}");
  expect_all_hosts(matrix({{{n("1"), Comma{0}}, {n("2"), Sep_None{0}}}}, true), "{1,2}");
  // A row whose last element is a comment.
  const auto commented = matrix({{{n("1"), Comma{0}}, {n("2"), Sep_None{0}}, {b.comment("c"), Newline{1}}}});
  // A row ending in a comment gets ";" after its last element, then a space, the host's comment
  // sign and the text. The closing bracket goes on the next line after one space.
  expect_hosts(commented, {{"MATLAB", "[1,2; %c\n ]"}, {"Nsp", "[1,2; //c\n ]"}});
  const auto commented_cell = matrix({{{n("1"), Comma{0}}, {b.comment("c"), Newline{1}}}}, true);
  // The same holds in a cell, with Octave's "%".
  expect_hosts(commented_cell, {{"Octave", "{1; %c\n }"}});
}

TEST(MtlbPrint, LongRowsContinueAndRowsChangeOnPlainLines) {
  // An element whose box would open beyond column 68 starts a continuation line.
  const auto n = [](const char* s) { return b.stmt(b.num(s)); };
  std::vector<std::pair<expr, sep_desc>> row;
  // 29 elements followed by "1234," plus one final "1234" make 30 elements, each 5 characters with
  // its comma.
  for (int i = 0; i < 29; ++i) row.push_back({n("1234"), Comma{0}});
  row.push_back({n("1234"), Sep_None{0}});
  std::string fourteen;
  // fourteen is 14 elements, 70 characters: the contents of each full line.
  for (int i = 0; i < 14; ++i) fourteen += "1234,";
  // The trace: after "[", element k opens at column 1+5k, so the 14th (k=13) opens at 66 and the
  // 15th would open at 71, past 68. Continuation lines start at column 0 and break again after 14,
  // since 5×14=70 is past 68. The last 2 elements end the text. MATLAB adds " ..." before each
  // break; CalVex breaks the line only.
  expect_hosts(matrix({row}), {{"MATLAB", ("[" + fourteen + " ...\n" + fourteen + " ...\n1234,1234]").c_str()},
                               {"CalVex", ("[" + fourteen + "\n" + fourteen + "\n1234,1234]").c_str()}});
  std::vector<std::pair<expr, sep_desc>> first;
  // The first row has 20 elements ending in Semi{1}; a second row holds only 5.
  for (int i = 0; i < 19; ++i) first.push_back({n("1234"), Comma{0}});
  first.push_back({n("1234"), Semi{1}});
  std::string rest = " ";
  for (int i = 0; i < 5; ++i) rest += "1234,";
  // Octave breaks after 14 elements. The continuation line starts with one space and holds the
  // other 6 elements, ending "1234;". The row change then goes to a plain new line " 5]", with no
  // " ...".
  expect_hosts(matrix({first, {{n("5"), Sep_None{0}}}}),
               {{"Octave", ("[" + fourteen + " ...\n" + rest + "1234;\n 5]").c_str()}});
}

}  // namespace
}  // namespace quillon::test::print_test
