// Scan: each conversion, blanks, the end of the text told apart from a mismatch, custom readers.
#include "basics/scan.hpp"

#include <gtest/gtest.h>

#include "error_text.hpp"

namespace quillon::test::scan_test {
namespace {

TEST(Scan, RgbTriples) {
  struct row {
    const char* text;
    double r, g, b;
  };
  // A blank in the pattern matches any run of whitespace, including none. %f accepts exponents, a
  // plus sign and a trailing dot. Text after the last matched blank is ignored because the pattern
  // has no %!.
  for (const row& c : {row{"[0.5, 1, 0]", 0.5, 1.0, 0.0}, row{" [ 2 , -1 , 0 ] tail", 2.0, -1.0, 0.0},
                       row{"[\t1e2,+3.,0.25E-1]", 100.0, 3.0, 0.025}}) {
    double r = 0, g = 0, b = 0;
    Scan::sscanf(c.text, " [ %f , %f , %f ] ", r, g, b);
    EXPECT_EQ(r, c.r) << c.text;
    EXPECT_EQ(g, c.g) << c.text;
    EXPECT_EQ(b, c.b) << c.text;
  }
}

TEST(Scan, FailuresDescribeWhatWasExpected) {
  struct row {
    const char* text;
    const char* pattern;
    bool end_of_input;
    const char* description;
  };
  // A row either runs out of text or meets a wrong character, and each case raises a different
  // exception. A mismatch quotes the offending character, and overflow is reported as a mismatch
  // named "int_of_string". "-" runs out before any digit, and "1e+" needs a digit after its sign.
  for (const row& c : {
           row{"[0.5 1 0]", " [ %f , %f , %f ] ", false, "'1' where ',' was expected"},
           row{"[0.5, 1", " [ %f , %f , %f ] ", true, "end of input where ',' was expected"},
           row{"7", "%d.%d", true, "end of input where '.' was expected"},
           row{"7.x", "%d.%d", false, "'x' where a digit was expected"},
           row{"-", "%d", true, "end of input where a digit was expected"},
           row{"_7", "%d", false, "'_' where a digit was expected"},
           row{"a b", "%s%!", false, "' ' where end of input was expected"},
           row{"", "%c", true, "end of input where a character was expected"},
           row{"abc", "%s@=", true, "end of input where '=' was expected"},
           row{"99999999999999999999", "%d", false, "int_of_string"},
           row{"[1e+, 0, 0]", " [ %f , %f , %f ] ", false, "',' where a digit was expected"},
       }) {
    std::int64_t i = 0, j = 0;
    double f = 0, g = 0, h = 0;
    std::string s;
    char ch = 0;
    auto run = [&] {
      const std::string p = c.pattern;
      // The pattern text decides how many targets are passed and of what type. p[1] == 's' covers
      // both "%s%!" and "%s@=".
      if (p == "%d.%d")
        Scan::sscanf(c.text, c.pattern, i, j);
      else if (p == "%d")
        Scan::sscanf(c.text, c.pattern, i);
      else if (p == "%c")
        Scan::sscanf(c.text, c.pattern, ch);
      else if (p[1] == 's')
        Scan::sscanf(c.text, c.pattern, s);
      else
        Scan::sscanf(c.text, c.pattern, f, g, h);
    };
    if (c.end_of_input)
      EXPECT_EQ(error_text<Scan::End_of_input>(run), c.description) << c.text;
    else
      EXPECT_EQ(error_text<Scan::Mismatch>(run), c.description) << c.text;
  }
}

TEST(Scan, WordsRunsAndEnd) {
  std::string machine;
  std::int64_t n = 0;
  // %s reads a word up to the next blank. The blank before %! skips trailing whitespace, so only
  // then is the end required.
  Scan::sscanf("  Stateflow S-Function m_1 \t 3 ", " Stateflow S-Function %s %d %!", machine, n);
  EXPECT_EQ(machine, "m_1");
  EXPECT_EQ(n, 3);

  std::string name, semis;
  char marker = 0;
  std::int64_t k = 0;
  Scan::buffer b("a b=@1_0;;c=&-2");
  // "%s@=" reads up to '=' and consumes it, so the word may contain blanks. %d skips the
  // underscore in "1_0", reading 10. %[;] takes a run of semicolons.
  Scan::bscanf(b, "%s@=%c%d%[;]", name, marker, k, semis);
  EXPECT_EQ(name, "a b");
  EXPECT_EQ(marker, '@');
  EXPECT_EQ(k, 10);
  EXPECT_EQ(semis, ";;");
  // The second call resumes in the same buffer right after ";;". A run of zero semicolons is
  // allowed.
  Scan::bscanf(b, "%s@=%c%d%[;]", name, marker, k, semis);
  EXPECT_EQ(name, "c");
  EXPECT_EQ(marker, '&');
  EXPECT_EQ(k, -2);
  EXPECT_EQ(semis, "");
  EXPECT_TRUE(b.at_end());

  std::string id;
  // A character-set run may be empty, as the all-blank text below shows.
  Scan::sscanf("  ab_9  ", " %[a-zA-Z_0-9] %!", id);
  EXPECT_EQ(id, "ab_9");
  Scan::sscanf("   ", " %[a-zA-Z_0-9] %!", id);
  EXPECT_EQ(id, "");
  EXPECT_EQ(error_text<Scan::Mismatch>([&] { Scan::sscanf("a.b", " %[a-zA-Z_0-9] %!", id); }),
            "'.' where end of input was expected");

  std::int64_t percent = 0;
  std::string up_to;
  char semi = 0;
  // %% matches a literal percent sign, and %[^;] reads everything up to the semicolon.
  Scan::sscanf("50% a-b;", "%d%% %[^;]%c%!", percent, up_to, semi);
  EXPECT_EQ(percent, 50);
  EXPECT_EQ(up_to, "a-b");
  EXPECT_EQ(semi, ';');
  std::string brackets;
  // A "]" placed first in the set is a member, so the run takes "]a]" and stops at 'b'.
  Scan::sscanf("]a]b", "%[]a]%c", brackets, semi);
  EXPECT_EQ(brackets, "]a]");
  EXPECT_EQ(semi, 'b');
}

TEST(Scan, CustomReaderContinuesFromItsPlace) {
  // Reads one parenthesised word.
  auto group = [](Scan::buffer& b) {
    // next returns the following character. Its argument is the description used if the text ends
    // there, as the failure below shows.
    std::string r(1, b.next("'('"));
    if (r != "(") throw Scan::Mismatch("not a group");
    for (char c = b.next("')'"); c != ')'; c = b.next("')'")) r += c;
    return r + ")";
  };
  std::string g;
  // %r hands the buffer to the reader, and scanning resumes wherever the reader stopped.
  Scan::sscanf("popup (a|b) ", "popup %r %!", Scan::reader{group, g});
  EXPECT_EQ(g, "(a|b)");
  EXPECT_EQ(error_text<Scan::End_of_input>([&] {
              Scan::sscanf("popup (a", "popup %r", Scan::reader{group, g});
            }),
            "end of input where ')' was expected");
}

TEST(Scan, PatternNotFittingItsTargetsIsAProgrammingError) {
  std::int64_t i = 0;
  std::string s;
  // Targets that do not fit the pattern in number or type are refused with Invalid_argument, not
  // with Mismatch.
  EXPECT_THROW(Scan::sscanf("1", "%d %d", i), Invalid_argument);
  EXPECT_THROW(Scan::sscanf("1", "%s", i), Invalid_argument);
  EXPECT_THROW(Scan::sscanf("1", "%d", i, s), Invalid_argument);
}

}  // namespace
}  // namespace quillon::test::scan_test
