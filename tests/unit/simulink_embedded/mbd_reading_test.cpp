// Reading Fcn-block expressions: tokens, longest match, the grammar's trees and precedences, and
// the lexical and syntax errors with their reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "simulink_embedded/mbd_lexer.hpp"
#include "simulink_embedded/mbd_parser.tab.hpp"
#include "simulink_embedded/mbd_treat.hpp"

namespace quillon {
namespace {

using Mbd_parser::parser;

// Each token as its kind's name, with its payload after a colon when it carries one.
std::string tokens(const std::string& text) {
  // The buffer reads straight from the string, so each call to Mbd_lexer::token below takes the
  // next token from where the last one stopped.
  Mbd_lexer::lexbuf lb(text);
  std::string out;
  // At most 100 tokens are read, so a lexer that never returns EOF still lets the test finish, and
  // the result then ends in " (no EOF)" instead of hanging.
  for (int i = 0; i < 100; ++i) {
    Mbd_parser::token t = Mbd_lexer::token(lb);
    if (!out.empty()) out += ' ';
    out += parser::symbol_name(t.kind());
    switch (t.kind()) {
      case parser::symbol_kind::S_EOF:
        return out;
      // These kinds print as bare names with no payload; every other kind is read as a string
      // payload, e.g. "u3" gives PARAM:u3 and "12" gives FLOAT:12.
      case parser::symbol_kind::S_UPARAM: case parser::symbol_kind::S_COMMA: case parser::symbol_kind::S_LPAREN:
      case parser::symbol_kind::S_RPAREN: case parser::symbol_kind::S_LBRACKET:
      case parser::symbol_kind::S_RBRACKET: case parser::symbol_kind::S_SEMI:
        break;
      default:
        out += ":" + t.value.as<std::string>();
    }
  }
  return out + " (no EOF)";
}

// One input and its expected rendering; the lexer test compares token lists with it and the parser
// test compares bracketed trees.
struct token_case {
  std::string text;
  std::string expected;
};

// A bare "u" is UPARAM, but "u" followed by digits is PARAM only when the first digit is not 0, so
// u0 and u01 are IDENT. "1e" splits into FLOAT:1 and IDENT:e because an exponent needs digits.
// "1.5.3" takes the longest float first and leaves ".3". A "//" comment is dropped only when a
// newline ends it; without one it lexes as two SLASH_OPs. String escapes are decoded, and a raw
// newline may sit inside a string.
TEST(MbdLexer, LongestMatchThenFirstRule) {
  const std::vector<token_case> cases = {
      {"u", "UPARAM EOF"},
      {"u3 u12", "PARAM:u3 PARAM:u12 EOF"},
      {"u0 u01 u1x uu u_ U", "IDENT:u0 IDENT:u01 IDENT:u1x IDENT:uu IDENT:u_ IDENT:U EOF"},
      {"1. 1.e5 .5 1d3 2E-05 12", "FLOAT:1. FLOAT:1.e5 FLOAT:.5 FLOAT:1d3 FLOAT:2E-05 FLOAT:12 EOF"},
      {"1e", "FLOAT:1 IDENT:e EOF"},
      {"1.5.3", "FLOAT:1.5 FLOAT:.3 EOF"},
      {"< <= > >= == != ! && ||",
       "LT_OP:< LT_OP:<= GT_OP:> GT_OP:>= EQ_OP:== NE_OP:!= BANG_OP:! AMPER_AMPER_OP:&& BAR_BAR_OP:|| EOF"},
      {"^+-*/.", "HAT_OP:^ PLUS_OP:+ DASH_OP:- STAR_OP:* SLASH_OP:/ DOT_OP:. EOF"},
      {"(),[];", "LPAREN RPAREN COMMA LBRACKET RBRACKET SEMI EOF"},
      {"x // note\ny", "IDENT:x IDENT:y EOF"},
      {"x // note", "IDENT:x SLASH_OP:/ SLASH_OP:/ IDENT:note EOF"},
      {"\"a\\tb\\\"\\\\\\n\"", "STRING:a\tb\"\\\n EOF"},
      {"\"two\nlines\"", "STRING:two\nlines EOF"},
      {"a\t\f\r\n\rb", "IDENT:a IDENT:b EOF"},
  };
  // The input is streamed after a failure so the report names the failing case.
  for (const token_case& c : cases) EXPECT_EQ(tokens(c.text), c.expected) << c.text;
}

// Once the input is used up, every further call gives EOF again instead of failing.
TEST(MbdLexer, EndOfInputIsRepeated) {
  Mbd_lexer::lexbuf lb("x");
  EXPECT_EQ(Mbd_lexer::token(lb).kind(), parser::symbol_kind::S_IDENT);
  EXPECT_EQ(Mbd_lexer::token(lb).kind(), parser::symbol_kind::S_EOF);
  EXPECT_EQ(Mbd_lexer::token(lb).kind(), parser::symbol_kind::S_EOF);
}

// The parsed tree with every node bracketed, so that grouping shows.
std::string shape(const Mbd_ast::expression& e);
// Each argument is preceded by a space, so a call with no arguments renders as "{apply f}".
std::string shape_list(const std::vector<Mbd_ast::expression>& l) {
  std::string s;
  for (const Mbd_ast::expression& a : l) s += " " + shape(a);
  return s;
}
// Floats keep their source text behind an F, params get a P and idents stay bare; every operator
// node is wrapped in braces so the grouping the grammar chose is visible.
std::string shape(const Mbd_ast::expression& e) {
  if (std::holds_alternative<Mbd_ast::Uparam>(e)) return "u";
  if (const auto* x = std::get_if<Mbd_ast::Float>(&e)) return "F" + x->text;
  if (const auto* x = std::get_if<Mbd_ast::String>(&e)) return "S\"" + x->contents + "\"";
  if (const auto* x = std::get_if<Mbd_ast::Ident>(&e)) return x->name;
  if (const auto* x = std::get_if<Mbd_ast::Uparam_paren>(&e)) return "u(" + shape(*x->index) + ")";
  if (const auto* x = std::get_if<Mbd_ast::Uparam_bracket>(&e)) return "u[" + shape(*x->index) + "]";
  if (const auto* x = std::get_if<Mbd_ast::Param>(&e)) return "P" + x->text;
  if (const auto* x = std::get_if<Mbd_ast::Unary_application>(&e)) return "{" + x->op + " " + shape(*x->operand) + "}";
  if (const auto* x = std::get_if<Mbd_ast::Infix_application>(&e))
    return "{" + shape(*x->left) + " " + x->op + " " + shape(*x->right) + "}";
  if (const auto* x = std::get_if<Mbd_ast::Application>(&e)) return "{apply " + shape(*x->function) + shape_list(x->arguments) + "}";
  if (const auto* x = std::get_if<Mbd_ast::Field_access>(&e)) return "{" + shape(*x->record) + " . " + x->field + "}";
  // Any alternative not handled above reaches std::get, which throws std::bad_variant_access
  // unless the node is a Parenthesis.
  return "(" + shape(*std::get<Mbd_ast::Parenthesis>(e).inner) + ")";
}

std::string parsed(const std::string& text) {
  return shape(Mbd_treat::parse_string(Mbd_treat::default_settings(), text));
}

// "u (2)" allows a space before the index, and "1(2)" shows that any expression can be applied. In
// "a; &" reading stops at ";", so the illegal "&" is never lexed. Unary minus binds looser than
// "^" and application but tighter than ".", which is why "-a.b" is {{- a} . b}. "." binds tighter
// than "*" and "^" groups to the right. "-" groups to the left, and the long chain gives the order
// || < && < ==,!= < <,>= < + < *,/.
TEST(MbdParser, TreesAndPrecedences) {
  const std::vector<token_case> cases = {
      {"u", "u"},
      {"u3", "Pu3"},
      {"u0", "u0"},
      {"u03", "u03"},
      {"u (2)", "u(F2)"},
      {"u[2]", "u[F2]"},
      {"u(i + 1)", "u({i + F1})"},
      {"f()", "{apply f}"},
      {"f(a, b, c)", "{apply f a b c}"},
      {"1(2)", "{apply F1 F2}"},
      {"a; &", "a"},
      {"x // note\n", "x"},
      {"\"s\"", "S\"s\""},
      {"((x))", "((x))"},
      {"-a^b", "{- {a ^ b}}"},
      {"-a.b", "{{- a} . b}"},
      {"a*b.c", "{a * {b . c}}"},
      {"a^b.c", "{{a ^ b} . c}"},
      {"a.b(c)", "{apply {a . b} c}"},
      {"-f(x)", "{- {apply f x}}"},
      {"a^b^c", "{a ^ {b ^ c}}"},
      {"a<b == c<d", "{{a < b} == {c < d}}"},
      {"2^-1", "{F2 ^ {- F1}}"},
      {"a - -b", "{a - {- b}}"},
      {"a - b - c", "{{a - b} - c}"},
      {"a || b && c == d != e < f >= g + h * i / j", "{a || {b && {{c == d} != {{e < f} >= {g + {{h * i} / j}}}}}}"},
      {"!a && +b", "{{! a} && {+ b}}"},
      {"f(x)(y)", "{apply {apply f x} y}"},
  };
  for (const token_case& c : cases) EXPECT_EQ(parsed(c.text), c.expected) << c.text;
}

TEST(MbdParser, SyntaxErrorsAreTheGrammarsParseError) {
  // "u(1, 2)" fails because a u index takes exactly one expression, and "[...]" is accepted only
  // right after u. "1e", "1.5.3" and "x // note" lex cleanly but give two operands side by side,
  // which the grammar refuses.
  for (const char* text : {"", "f(a,)", "u(1, 2)", "[1]", "a[1]", "1e", "a b", "x // note", "1.5.3", "a +", "(a"})
    EXPECT_THROW(parsed(text), Parsing::Parse_error) << text;
  // Reading stops at the first ";".
  EXPECT_EQ(parsed("a;;"), "a");
}

// Later stages walk the tree recursively: nesting is bounded when the tree is built.
TEST(MbdParser, DeepNestingIsRefused) {
  // 999 parentheses around x stay under the limit, while 1000 exceed it in the loop below.
  EXPECT_NO_THROW(parsed(std::string(999, '(') + "x" + std::string(999, ')')));
  std::string sum = "x";
  // Because "+" groups to the left, 1500 additions build a left chain 1500 levels deep.
  for (int i = 0; i < 1500; ++i) sum += "+x";
  for (const std::string& deep : {std::string(1000, '(') + "x" + std::string(1000, ')'), std::string(5000, '-') + "x", sum}) {
    try {
      parsed(deep);
      ADD_FAILURE() << "accepted " << deep.substr(0, 10);
    } catch (const Failure& f) {
      EXPECT_EQ(f.message(), "Fcn-block expression nested deeper than 1000 levels");
    }
  }
}

// A missing file name makes the report say "in string input" instead of "file <name>".
struct lexical_case {
  std::string text;
  std::optional<std::string> file;
  std::string report;
};

TEST(MbdTreat, LexicalErrorsAreReportedThenFatal) {
  const std::vector<lexical_case> cases = {
      {"a & b", "a.sime", "Lexical error: file a.sime, line 1, characters 2-3, Illegal character ('&')\n"},
      {"a & b", std::nullopt, "Lexical error: in string input, line 1, characters 2-3, Illegal character ('&')\n"},
      {"a ~= b", std::nullopt, "Lexical error: in string input, line 1, characters 2-3, Illegal character ('~')\n"},
      {"a = b", std::nullopt, "Lexical error: in string input, line 1, characters 2-3, Illegal character ('=')\n"},
      {"a_ + _b", std::nullopt, "Lexical error: in string input, line 1, characters 5-6, Illegal character ('_')\n"},
      {"a\v", std::nullopt, "Lexical error: in string input, line 1, characters 1-2, Illegal character ('\\011')\n"},
      {"x +\n  | y", std::nullopt, "Lexical error: in string input, line 2, characters 2-3, Illegal character ('|')\n"},
      {"\"a\nb\" &", std::nullopt, "Lexical error: in string input, line 1, characters 6-7, Illegal character ('&')\n"},
      {"s + \"a\\qb\"", std::nullopt, "Lexical error: in string input, line 1, characters 6-8, Illegal escape (\"\\\\q\")\n"},
      {"x\n+ \"abc", "f.sime", "Lexical error: file f.sime, line 2, characters 2-3, Unterminated string\n"},
      {"\"abc\\", std::nullopt, "Lexical error: in string input, line 1, characters 0-1, Unterminated string\n"},
  };
  for (const lexical_case& c : cases) {
    std::string err;
    const auto ppf = Format::formatter_of_buffer(err);
    Mbd_treat::settings s = Mbd_treat::default_settings();
    s.err_ppf = ppf.get();
    // The lexbuf gets the file name, or "" for string input; the report text itself depends only
    // on the optional passed to parse.
    Mbd_lexer::lexbuf lb(c.text, c.file.value_or(""));
    try {
      Mbd_treat::parse(s, c.file, lb);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const Say::Error& e) {
      EXPECT_EQ(e.message(), "sime parsing error");
    }
    EXPECT_EQ(err, c.report) << c.text;
  }
}

// A string whose reading failed leaves nothing behind for the next one.
TEST(MbdTreat, FailedStringDoesNotLeakIntoTheNext) {
  // The buffer is a temporary that lives until the end of the full expression; token throws
  // Mbd_lexer::Error straight from the lexer, with no report, on the illegal escape "\q".
  EXPECT_THROW(Mbd_lexer::token(*std::make_unique<Mbd_lexer::lexbuf>("\"abc\\q\"")), Mbd_lexer::Error);
  // The next string reads only its own contents, with none of the failed "abc" before it.
  EXPECT_EQ(parsed("\"x\""), "S\"x\"");
}

}  // namespace
}  // namespace quillon
