// The MATLAB lexer: tokens, their payloads, the lexer's state and its errors.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "basics/format.hpp"
#include "matlab/parsing/mtlb_lexer.hpp"
#include "matlab/parsing/mtlb_location.hpp"
#include "read_helpers.hpp"

namespace quillon::test::mtlb_lexer_test {
namespace {

using P = Mtlb_parser::parser;
using K = P::symbol_kind;

// Prints each argument word with a leading blank, as DQ"..." or SQ"..."; any word that is not DQ
// is read as SQ.
std::string words_text(const std::vector<Mtlb_ast::wcmds_desc>& ws) {
  std::string out;
  for (const auto& w : ws) {
    if (const auto* q = std::get_if<Mtlb_ast::DQ>(&w)) out += " DQ\"" + q->text + "\"";
    else out += " SQ\"" + std::get<Mtlb_ast::SQ>(w).text + "\"";
  }
  return out;
}

// Sep_None is the fallback for any separator other than the three named.
std::string sep_text(const Mtlb_ast::sep_desc& s) {
  if (std::holds_alternative<Mtlb_ast::Comma>(s)) return "Comma";
  if (std::holds_alternative<Mtlb_ast::Semi>(s)) return "Semi";
  if (std::holds_alternative<Mtlb_ast::Newline>(s)) return "Newline";
  return "Sep_None";
}

// A token as "NAME" or "NAME(payload)".
std::string token_text(const Mtlb_lexer::token_t& t) {
  const std::string name = P::symbol_name(t.kind());
  // The payload type depends on the kind. Command tokens carry the command name, its words and the
  // separator that ends them. Kinds not listed print their name only, so their payloads never
  // reach the expected strings.
  switch (t.kind()) {
    case K::S_NEWLINE_WCMD:
    case K::S_WCMD: {
      const auto& w = t.value.as<Mtlb_parser::wcmd_t>();
      return name + "(" + std::get<0>(w) + ":" + words_text(std::get<1>(w)) + " " + sep_text(std::get<2>(w)) + ")";
    }
    case K::S_COMPARE: return name + "(" + t.value.as<Mtlb_ast::compare_desc>().second + ")";
    case K::S_STARS: return name + "(" + t.value.as<Mtlb_ast::stars_desc>().second + ")";
    case K::S_DIVS: return name + "(" + t.value.as<Mtlb_ast::divs_desc>().second + ")";
    case K::S_NEWLINE: return name + "(" + std::to_string(t.value.as<std::int64_t>()) + ")";
    case K::S_COMMENTS: case K::S_PCOMMENT: case K::S_DCOMMENT: case K::S_NUM: case K::S_IMAG_NUM:
    case K::S_IDENT: case K::S_DQ_STRING: case K::S_SQ_STRING: case K::S_EQUAL_EXT:
    case K::S_RBRACKET_EQUAL_EXT: case K::S_DOTIDENT:
      return name + "(" + t.value.as<std::string>() + ")";
    default: return name;
  }
}

// Every token up to the end of the input, blank-separated, the last EOF included.
std::string lex(const std::string& text) {
  // init clears the lexer's shared state, such as the bracket stack and the transpose flag, so
  // each call starts clean whatever the previous input left.
  Mtlb_lexer::init();
  Mtlb_lexer::lexbuf lb(text);
  // The location is bound to the buffer under the name t.m, which the error reports quote.
  Mtlb_location::init(lb, "t.m");
  std::string out;
  // The cap of 1000 tokens turns a lexer that never yields EOF into a failed comparison ending in
  // " ..." rather than a hung test.
  for (int i = 0; i < 1000; ++i) {
    const Mtlb_lexer::token_t t = Mtlb_lexer::token(lb);
    out += (out.empty() ? "" : " ") + token_text(t);
    if (t.kind() == K::S_EOF) return out;
  }
  return out + " ...";
}

struct lex_case {
  const char* text;
  const char* tokens;
};

class LexerTokens : public ::testing::TestWithParam<lex_case> {};

TEST_P(LexerTokens, Tokens) { EXPECT_EQ(lex(GetParam().text), GetParam().tokens) << GetParam().text; }

// Reading the cases: a quote right after a name is a transpose; elsewhere it opens a string, and a
// doubled quote inside is one quote. Inside brackets, a blank before an unspaced sign becomes
// COMMA, while a spaced sign is MINUSW. A newline in brackets is NEWLINE_SEMICOLUMN and vanishes
// in parentheses. A statement-initial name followed by a word that is not an operator use becomes
// one command token. A trailing ";" or "," at end of input, and a comment with no newline after
// it, produce no token.
INSTANTIATE_TEST_SUITE_P(
    Mtlb, LexerTokens,
    ::testing::Values(
        // transpose versus string
        lex_case{"x'", "IDENT(x) QUOTE EOF"},
        lex_case{"x = 'a'", "IDENT(x) EQUAL SQ_STRING(a) EOF"},
        lex_case{"x.'", "IDENT(x) TRANSPOSE EOF"},
        lex_case{"[a' b']", "LBRACKET IDENT(a) QUOTE COMMA IDENT(b) QUOTE RBRACKET EOF"},
        lex_case{"x = 'it''s'", "IDENT(x) EQUAL SQ_STRING(it's) EOF"},
        lex_case{"s = \"a\"\"b\\n\"", "IDENT(s) EQUAL DQ_STRING(a\"b\\n) EOF"},
        // signs inside and outside brackets
        lex_case{"[1 -2]", "LBRACKET NUM(1) COMMA MINUS NUM(2) RBRACKET EOF"},
        lex_case{"[1 - 2]", "LBRACKET NUM(1) MINUSW NUM(2) RBRACKET EOF"},
        lex_case{"1 -2", "NUM(1) MINUS NUM(2) EOF"},
        lex_case{"[a ~b]", "LBRACKET IDENT(a) COMMA NOT IDENT(b) RBRACKET EOF"},
        // newlines in brackets and parentheses
        lex_case{"[a\nb]", "LBRACKET IDENT(a) NEWLINE_SEMICOLUMN IDENT(b) RBRACKET EOF"},
        lex_case{"(a\nb)", "LPAREN IDENT(a) IDENT(b) RPAREN EOF"},
        // cells: indexing versus a new element
        lex_case{"x{1}", "IDENT(x) LBRACE NUM(1) RBRACE EOF"},
        lex_case{"[x {1}]", "LBRACKET IDENT(x) COMMA LBRACE NUM(1) RBRACE RBRACKET EOF"},
        // command syntax
        lex_case{"hold on", "NEWLINE_WCMD(hold: SQ\"on\" Newline) EOF"},
        lex_case{"x = 1", "IDENT(x) EQUAL NUM(1) EOF"},
        lex_case{"disp 'a b' c", "NEWLINE_WCMD(disp: SQ\"a b\" SQ\"c\" Newline) EOF"},
        // blanks before a comment make no argument word
        lex_case{"hold on   % c\n", "NEWLINE_WCMD(hold: SQ\"on\" Newline) PCOMMENT( c) NEWLINE(1) EOF"},
        lex_case{"[~, i] = max(x)", "LBRACKET IDENT(~) COMMA IDENT(i) RBRACKET_EQUAL IDENT(max) LPAREN IDENT(x) RPAREN EOF"},
        lex_case{"x +1", "NEWLINE_WCMD(x: SQ\"+1\" Newline) EOF"},
        lex_case{"x + 1", "IDENT(x) ADDW NUM(1) EOF"},
        lex_case{"x (1)", "IDENT(x) LPAREN NUM(1) RPAREN EOF"},
        lex_case{"a=1;\nformat long\n", "IDENT(a) EQUAL NUM(1) SEMICOLUMN NEWLINE_WCMD(format: SQ\"long\" Newline) NEWLINE(1) EOF"},
        lex_case{"a=1; format long", "IDENT(a) EQUAL NUM(1) WCMD(format: SQ\"long\" Semi) EOF"},
        lex_case{"y = 2\n hold on", "IDENT(y) EQUAL NUM(2) NEWLINE_WCMD(hold: SQ\"on\" Newline) EOF"},
        lex_case{"echo \"a b\"x 'c", "NEWLINE_WCMD(echo: DQ\"a b\" SQ\"c\" Newline) EOF"},
        // a semicolon ending the line of such a command silences it; one before more code does not
        lex_case{"upper abc;\nx", "NEWLINE_WCMD(upper: SQ\"abc\" Semi) NEWLINE(1) IDENT(x) EOF"},
        lex_case{"upper abc ;  % c\n", "NEWLINE_WCMD(upper: SQ\"abc\" Semi) PCOMMENT( c) NEWLINE(1) EOF"},
        lex_case{"x\nupper abc;\r\n", "IDENT(x) NEWLINE_WCMD(upper: SQ\"abc\" Semi) NEWLINE(1) EOF"},
        lex_case{"x\nupper abc;", "IDENT(x) NEWLINE_WCMD(upper: SQ\"abc\" Newline) EOF"},
        lex_case{"upper abc; x", "NEWLINE_WCMD(upper: SQ\"abc\" Newline) SEMICOLUMN IDENT(x) EOF"},
        // numbers
        lex_case{"e+5", "NUM(e+5) EOF"},
        lex_case{"e5", "IDENT(e5) EOF"},
        lex_case{"1.5e+3i", "IMAG_NUM(1.5e+3i) EOF"},
        lex_case{"3I", "NUM(3) IDENT(I) EOF"},
        lex_case{"1./x", "NUM(1) DIVS(./) IDENT(x) EOF"},
        lex_case{"0x1F + .5", "NUM(0x1F) ADDW NUM(.5) EOF"},
        // continuation lines
        lex_case{"a...\n b", "IDENT(a) SPACE IDENT(b) EOF"},
        lex_case{"a = 1 + ...\n 2", "IDENT(a) EQUAL NUM(1) ADDW NUM(2) EOF"},
        // comments and the end of the input
        lex_case{"x % c", "IDENT(x) EOF"},
        lex_case{"x % c\n", "IDENT(x) PCOMMENT( c) NEWLINE(1) EOF"},
        lex_case{"x # c\ny", "IDENT(x) DCOMMENT( c) NEWLINE(1) IDENT(y) EOF"},
        lex_case{"x;  ", "IDENT(x) EOF"},
        lex_case{"x,", "IDENT(x) EOF"},
        lex_case{"%{\nblock\n%}\nx", "COMMENTS(%{\nblock\n%}) NEWLINE(1) IDENT(x) EOF"},
        lex_case{"%\nx", "PCOMMENT() NEWLINE(1) IDENT(x) EOF"},
        lex_case{"", "EOF"},
        // operators
        lex_case{"a += 1", "IDENT(a) EQUAL_EXT(+) NUM(1) EOF"},
        lex_case{"a .^= 2", "IDENT(a) EQUAL_EXT(.^) NUM(2) EOF"},
        lex_case{"a**=2", "IDENT(a) EQUAL_EXT(**) NUM(2) EOF"},
        lex_case{"[a, b] -= c", "LBRACKET IDENT(a) COMMA IDENT(b) RBRACKET_EQUAL_EXT(-) IDENT(c) EOF"},
        lex_case{"[a, b] = f", "LBRACKET IDENT(a) COMMA IDENT(b) RBRACKET_EQUAL IDENT(f) EOF"},
        lex_case{"[a b] == c", "LBRACKET IDENT(a) COMMA IDENT(b) RBRACKET COMPARE( == ) IDENT(c) EOF"},
        lex_case{"a ~= b || c", "IDENT(a) COMPARE( ~= ) IDENT(b) OR_OR IDENT(c) EOF"},
        lex_case{"s.f.(g)", "IDENT(s) DOTIDENT(f) DOT LPAREN IDENT(g) RPAREN EOF"},
        lex_case{"@(x) x+1", "ATMARK LPAREN IDENT(x) RPAREN SPACE IDENT(x) ADD NUM(1) EOF"},
        lex_case{"x(end)", "IDENT(x) LPAREN END RPAREN EOF"},
        lex_case{"x\n\n\ny", "IDENT(x) NEWLINE(3) IDENT(y) EOF"},
        lex_case{"a.*b", "IDENT(a) STARS(.*) IDENT(b) EOF"}));

// Only the first, third and last start lines are checked; the continuation, the backslash-newline
// inside the string and the block comment each advance the line count.
TEST(MtlbLexer, LinesAdvanceThroughContinuationsStringsAndComments) {
  Mtlb_lexer::init();
  Mtlb_lexer::lexbuf lb("a...\n b \"x\\\ny\" %{\n\n%} c");
  Mtlb_location::init(lb, "t.m");
  std::vector<std::int64_t> lines;
  for (;;) {
    const Mtlb_lexer::token_t t = Mtlb_lexer::token(lb);
    // Each token's starting line is recorded, the final EOF included.
    lines.push_back(t.location.l().loc_beg.pos_lnum);
    if (t.kind() == K::S_EOF) break;
  }
  // a, SPACE (continuation unread then skipped), b, SPACE, string, SPACE... the block comment
  // starts on line 3 and what follows it on line 5.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), 1);
  EXPECT_EQ(lines[2], 2);  // b
  EXPECT_EQ(lines.back(), 5);
}

TEST(MtlbLexer, ColumnsAfterAMultiLineLexemeCountFromItsEnd) {
  Mtlb_lexer::init();
  Mtlb_lexer::lexbuf lb("x\n\n  y");
  Mtlb_location::init(lb, "t.m");
  Mtlb_lexer::token(lb);                                   // x
  const Mtlb_lexer::token_t nl = Mtlb_lexer::token(lb);    // "\n\n  "
  EXPECT_EQ(nl.location.l().loc_end.pos_lnum, 3);
  const Mtlb_lexer::token_t y = Mtlb_lexer::token(lb);
  EXPECT_EQ(y.location.l().loc_beg.pos_cnum - y.location.l().loc_beg.pos_bol, 0);
  EXPECT_EQ(y.location.l().loc_beg.pos_lnum, 3);
}

TEST(MtlbLexer, EofIsReturnedAgainAtTheEnd) {
  Mtlb_lexer::init();
  Mtlb_lexer::lexbuf lb("x");
  Mtlb_location::init(lb, "t.m");
  Mtlb_lexer::token(lb);
  // Once the input is exhausted, every further call returns EOF again instead of failing.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Mtlb_lexer::token(lb).kind(), K::S_EOF);
}

TEST(MtlbLexer, ErrorsCarryTheirKindAndSpan) {
  struct error_case {
    const char* text;
    const char* report;
  };
  // Reports give the file, the line and the character span. An unterminated string spans only its
  // opening quote, and an unterminated block comment only its "%{". On a later line, columns count
  // from the end of the newline lexeme, so the quote at text offset 6 is column 4.
  const error_case cases[] = {
      {"x = 1 ?", "File \"t.m\", line 1, characters 6-7\nLexical error: Illegal character '?'\n"},
      {"x = 'abc", "File \"t.m\", line 1, characters 4-5\nLexical error: Unterminated string\n"},
      // columns count from the end of the newline lexeme, blanks included
      {"\n y = \"ab\ncd", "File \"t.m\", line 2, characters 4-5\nLexical error: Unterminated string\n"},
      {"%{\nnever closed", "File \"t.m\", line 1, characters 0-2\nLexical error: Unterminated comment\n"},
      {"a`", "File \"t.m\", line 1, characters 1-2\nLexical error: Illegal character '`'\n"},
  };
  for (const error_case& c : cases) {
    Mtlb_lexer::init();
    Mtlb_lexer::lexbuf lb(c.text);
    Mtlb_location::init(lb, "t.m");
    std::string report = "no error";
    try {
      // Up to 100 tokens are read; input that lexes without error leaves the report as "no error".
      for (int i = 0; i < 100; ++i) Mtlb_lexer::token(lb);
    } catch (...) {
      // The caught exception is handed over as an exception_ptr so report_lexical_error can print
      // whichever lexical error kind it holds.
      report = Format::asprintf("%a", Mtlb_lexer::report_lexical_error, std::current_exception());
    }
    EXPECT_EQ(report, c.report) << c.text;
  }
}

TEST(MtlbLexer, OtherErrorsPassThroughTheReport) {
  // An exception that is not a lexical error is rethrown by the report, so asprintf lets the
  // Failure escape.
  const std::exception_ptr e = std::make_exception_ptr(Failure("other"));
  EXPECT_THROW(Format::asprintf("%a", Mtlb_lexer::report_lexical_error, e), Failure);
}

// "[(x" leaves an open bracket, an open parenthesis and the state after a name. If init kept them,
// "a -b" would split as inside brackets and the opening quote would read as a transpose.
TEST(MtlbLexer, InitResetsTheBracketStackAndTransposeFlag) {
  Mtlb_lexer::init();
  Mtlb_lexer::lexbuf lb("[(x");
  Mtlb_location::init(lb, "t.m");
  for (int i = 0; i < 3; ++i) Mtlb_lexer::token(lb);
  // After init a blank before a sign is no longer an element separator, and a quote opens a string.
  EXPECT_EQ(lex("x=a -b"), "IDENT(x) EQUAL IDENT(a) MINUS IDENT(b) EOF");
  EXPECT_EQ(lex("'s'"), "SQ_STRING(s) EOF");
}

// Every keyword spelling gives its token; a word that only starts or ends like one is a name.
TEST(MtlbLexer, KeywordsAndNearMisses) {
  // Every end spelling gives END, return gives FUNC_RET and persistent gives STATIC, while the
  // unwind_protect forms map to UNWIND and CLEANUP. Matching is on whole words and case-sensitive,
  // so End is a name.
  const std::vector<std::pair<std::string, std::string>> words{
      {"break", "BREAK"},       {"case", "CASE"},         {"catch", "CATCH"},         {"cleanup", "CLEANUP"},
      {"continue", "CONTINUE"}, {"else", "ELSE"},         {"elseif", "ELSEIF"},       {"end", "END"},
      {"endif", "END"},         {"endfor", "END"},        {"endwhile", "END"},        {"end_try_catch", "END"},
      {"endswitch", "END"},     {"endfunction", "END"},   {"return", "FUNC_RET"},     {"for", "FOR"},
      {"function", "FUNCTION"}, {"global", "GLOBAL"},     {"if", "IF"},               {"otherwise", "OTHERWISE"},
      {"persistent", "STATIC"}, {"switch", "SWITCH"},     {"try", "TRY"},             {"unwind", "UNWIND"},
      {"while", "WHILE"},       {"unwind_protect", "UNWIND"}, {"unwind_protect_cleanup", "CLEANUP"},
      {"end_unwind_protect", "END"}, {"do", "DO"},        {"until", "UNTIL"},
      {"ends", "IDENT(ends)"},  {"en", "IDENT(en)"},      {"d", "IDENT(d)"},          {"iff", "IDENT(iff)"},
      {"unwind_protect_clean", "IDENT(unwind_protect_clean)"}, {"End", "IDENT(End)"}};
  for (const auto& [word, token] : words) EXPECT_EQ(lex(word), token + " EOF") << word;
}

// test_wcmd accepts the rest of a line as command words when it is a word, an unspaced sign with
// its operand, or empty. An assignment, a spaced operator, an opening parenthesis, a comparison or
// a compound assignment makes it an expression instead, matching the command syntax cases above.
TEST(MtlbLexer, TestWcmd) {
  EXPECT_TRUE(Mtlb_lexer::test_wcmd("on"));
  EXPECT_TRUE(Mtlb_lexer::test_wcmd("+1"));
  EXPECT_TRUE(Mtlb_lexer::test_wcmd(""));
  EXPECT_FALSE(Mtlb_lexer::test_wcmd("= 1"));
  EXPECT_FALSE(Mtlb_lexer::test_wcmd("+ 1"));
  EXPECT_FALSE(Mtlb_lexer::test_wcmd("(1)"));
  EXPECT_FALSE(Mtlb_lexer::test_wcmd("== b"));
  EXPECT_FALSE(Mtlb_lexer::test_wcmd("+= 2"));
}

}  // namespace
}  // namespace quillon::test::mtlb_lexer_test
