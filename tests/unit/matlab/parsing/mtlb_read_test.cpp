// The MATLAB reading entry: failure texts, a fresh lexer state per reading, arbitrary input, the corpus.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "basics/errors.hpp"
#include "matlab/parsing/mtlb_lexer.hpp"
#include "matlab/parsing/mtlb_location.hpp"
#include "read_helpers.hpp"

namespace quillon::test::mtlb_read_test {
namespace {

TEST(MtlbRead, ErrorTexts) {
  struct error_case {
    const char* text;
    const char* message;
  };
  const error_case cases[] = {
      {"?", "Lexical error: File \"<string: ?>\", line 1, characters 0-1\nIllegal character '?'"},
      {"x = 'ab", "Lexical error: File \"<string: x = 'ab>\", line 1, characters 4-5\nUnterminated string"},
      {"x = \"ab", "Lexical error: File \"<string: x = \"ab>\", line 1, characters 4-5\nUnterminated string"},
      {"%{\nx", "Lexical error: File \"<string: %{\nx>\", line 1, characters 0-2\nUnterminated comment"},
      {"x = \x01", "Lexical error: File \"<string: x = \x01>\", line 1, characters 4-5\nIllegal character '\\001'"},
      {"end", "Syntax error (matlab parser): File \"<string: end>\", line 1, characters 0-3\n"},
      {"x = (1", "Syntax error (matlab parser): File \"<string: x = (1>\", line 1, characters 6-6\n"},
      {"x = 1 )", "Syntax error (matlab parser): File \"<string: x = 1 )>\", line 1, characters 5-7\n"},
  };
  for (const error_case& c : cases) EXPECT_EQ(test::read_error(c.text), c.message) << c.text;
}

TEST(MtlbRead, ParseFileNamesTheFile) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillon_mread_test";
  std::filesystem::create_directories(dir);
  const std::string f = (dir / "f.m").string();
  {
    std::ofstream out(f, std::ios::binary);
    out << "x = 1\nend\n";
  }
  try {
    Mtlb_to_ast::parse_file(f);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& e) {
    EXPECT_EQ(e.message(), "Syntax error (matlab parser): File \"" + f + "\", line 2, characters 0-3\n");
  }
  {
    std::ofstream out(f, std::ios::binary);
    out << "x = 1;\r\ny = 2\r\n";
  }
  const Mtlb_ast::mtlb_ast t = Mtlb_to_ast::parse_file(f);
  EXPECT_EQ(t.ast_loc.loc_beg.pos_fname, f);
  EXPECT_EQ(t.ast_desc->lists.size(), 2u);
  std::filesystem::remove_all(dir);
  EXPECT_THROW(Mtlb_to_ast::parse_file(f), Sys_error);
}

TEST(MtlbRead, EachReadingStartsAfresh) {
  const Mtlb_ast::mtlb_ast fresh = test::read("y = a -b");
  EXPECT_NE(test::read_error("[(x"), "no failure");
  EXPECT_TRUE(test::read("y = a -b") == fresh);
  // A failure right after a closing parenthesis leaves no transpose flag behind.
  EXPECT_NE(test::read_error("x = (1))"), "no failure");
  EXPECT_EQ(test::read_error("'s'"), "no failure");
  // A failure at a name written before "{" leaves no brace index behind: the next "{" still
  // builds a cell of two elements.
  const Mtlb_ast::mtlb_ast cell = test::read("y = {a -b}");
  EXPECT_NE(test::read_error("'1'x{"), "no failure");
  EXPECT_TRUE(test::read("y = {a -b}") == cell);
}

// Nesting that no real program reaches is refused before the tree gets too deep to walk.
TEST(MtlbRead, DeepNestingIsRefusedClearly) {
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  const std::string too_deep[] = {
      "x = " + repeat("(", 5000) + "1" + repeat(")", 5000),
      "x = " + repeat("-", 10000) + "1",
      "x = a" + repeat(" + a", 10000),
      repeat("if x\n", 5000) + repeat("end\n", 5000),
  };
  // Read from a file: every position of a text read with parse_string names the whole text.
  const std::filesystem::path f = std::filesystem::temp_directory_path() / "quillon_mread_deep.m";
  for (const std::string& text : too_deep) {
    {
      std::ofstream out(f, std::ios::binary);
      out << text;
    }
    std::string m = "no failure";
    try {
      Mtlb_to_ast::parse_file(f.string());
    } catch (const Failure& e) {
      m = e.message();
    }
    EXPECT_EQ(m.rfind("Nesting deeper than 1000 levels (matlab parser): File \"" + f.string() + "\", line ", 0), 0u)
        << m;
  }
  std::filesystem::remove(f);
  const std::string fine[] = {
      "x = " + repeat("[", 100) + "1" + repeat("]", 100),
      "x = a" + repeat(" + a", 500),
      repeat("if x\n", 50) + repeat("end\n", 50),
      repeat("function f\nx = 1\n", 100),
  };
  for (const std::string& text : fine) EXPECT_EQ(test::read_error(text), "no failure") << text.substr(0, 200);
}

// Arbitrary bytes: the lexer consumes at least one byte per token before the end, and a reading
// ends with a tree or with the reader's own failure, never anything else.
TEST(MtlbRead, ArbitraryBytes) {
  std::mt19937 rng(20261212);
  const std::string alphabet = "abcdefxyz_019 .,;:'\"()[]{}+-*/\\^=<>~!&|@%#\n\r\t\x01\x80";
  for (int n = 0; n < 3000; ++n) {
    const std::size_t len = rng() % 48;
    std::string s;
    for (std::size_t i = 0; i < len; ++i) {
      s += (rng() % 8 == 0) ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
    }
    Mtlb_lexer::init();
    Mtlb_lexer::lexbuf lb(s);
    Mtlb_location::init(lb, "r.m");
    try {
      for (std::size_t k = 0;; ++k) {
        ASSERT_LE(k, s.size()) << "no progress on " << testing::PrintToString(s);
        const std::size_t before = lb.pos;
        const Mtlb_lexer::token_t t = Mtlb_lexer::token(lb);
        if (t.kind() == Mtlb_parser::parser::symbol_kind::S_EOF) break;
        ASSERT_GT(lb.pos, before) << testing::PrintToString(s);
      }
    } catch (const Mtlb_lexer::Error&) {
    }
    try {
      Mtlb_to_ast::parse_string(s);
    } catch (const Failure& f) {
      const std::string m = f.message();
      EXPECT_TRUE(m.rfind("Lexical error: ", 0) == 0 || m.rfind("Syntax error (matlab parser): ", 0) == 0)
          << m;
    }
  }
}

// Every MATLAB file of the public corpus is read into a tree or refused with the reader's own error.
TEST(MtlbRead, Corpus) {
  const std::filesystem::path dir = "/work/shared/corpus/public";
  std::ifstream manifest(dir / "MANIFEST.tsv");
  if (!manifest) GTEST_SKIP() << "corpus not present";
  std::string line;
  std::getline(manifest, line);
  int read = 0;
  while (std::getline(manifest, line)) {
    const std::string name = line.substr(0, line.find('\t'));
    if (!(name.ends_with(".m") || name.ends_with(".mtlb"))) continue;
    ++read;
    try {
      Mtlb_to_ast::parse_file((dir / name).string());
    } catch (const Failure& f) {
      const std::string m = f.message();
      EXPECT_TRUE(m.rfind("Lexical error: ", 0) == 0 || m.rfind("Syntax error (matlab parser): ", 0) == 0)
          << name << ": " << m;
      std::printf("refused: %s: %s\n", name.c_str(), m.c_str());
    }
  }
  EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace quillon::test::mtlb_read_test
