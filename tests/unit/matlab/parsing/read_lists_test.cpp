// Reading a program list by list: the same lists as the whole tree, handed over while reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/errors.hpp"
#include "matlab/parsing/mtlb_to_ast.hpp"

namespace quillon::test::read_lists_test {
namespace {

std::vector<Mtlb_ast::exprs> lists_of(const std::string& text) {
  std::vector<Mtlb_ast::exprs> got;
  Mtlb_to_ast::parse_string_lists(text, [&](Mtlb_ast::exprs l) { got.push_back(std::move(l)); });
  return got;
}

TEST(MtlbReadLists, TheListsOfTheWholeTree) {
  const char* programs[] = {
      "",
      "\n\n",
      "x = 1\ny = 2;\n\nz = 3, w = 4\n",
      "  x = 1\n\ny = 2\n",
      "% head\n%{\nblock\n%}\nx = [1 2\n3 4]; % c\n",
      "for i = 1:3\n  x = i;\n\n  y = 2;\nend\nif x\n  a\n\nelse\n  b\nend\nz = 3\n",
      "function a\n  x = 1;\nend\n\nfunction b\n  y = 2;\nend\nc = 3\n",
      // Functions without "end": the later ones are lifted out of the first.
      "function a\n  x = 1;\nfunction b\n  y = 2;\n\nfunction c\n  z = 3;\n",
      "x = 1\n\nfunction a\n  y = 2;\nfunction b\n  z = 3;\n",
      // One closed function decides that nothing is lifted, wherever it stands.
      "function a\n  x = 1;\n\nfunction b\n  y = 2;\nend\n",
      "function a\n  x = 1;\n",
      "upper abc\nx = 1\n",
  };
  for (const char* text : programs) {
    const Mtlb_ast::mtlb_ast whole = Mtlb_to_ast::parse_string(text);
    EXPECT_EQ(lists_of(text), whole.ast_desc->lists) << text;
  }
}

TEST(MtlbReadLists, ListsComeBeforeTheEndAndErrorsAsForTheTree) {
  std::string program;
  for (int i = 0; i < 5; ++i) program += "function f" + std::to_string(i) + "\n  x = 1;\nend\n\n";
  program += "y = (1\n";
  std::string whole_error;
  try {
    Mtlb_to_ast::parse_string(program);
  } catch (const Failure& e) {
    whole_error = e.message();
  }
  ASSERT_NE(whole_error, "");
  std::size_t handed = 0;
  try {
    Mtlb_to_ast::parse_string_lists(program, [&](Mtlb_ast::exprs) { ++handed; });
    ADD_FAILURE() << "no failure";
  } catch (const Failure& e) {
    EXPECT_EQ(e.message(), whole_error);
  }
  EXPECT_GE(handed, 4u);
}

// Parts of a file read apart, side by side.
std::vector<std::size_t> begins(const std::string& text, std::size_t min_bytes) {
  std::vector<std::size_t> out;
  const std::vector<Mtlb_to_ast::part> parts = Mtlb_to_ast::parts(text, min_bytes);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    out.push_back(parts[i].begin);
    EXPECT_EQ(parts[i].end, i + 1 < parts.size() ? parts[i + 1].begin : text.size()) << text;
  }
  return out;
}

TEST(MtlbReadParts, WhereAPartMayStart) {
  const struct {
    const char* text;
    std::size_t min_bytes;
    std::vector<std::size_t> begins;
  } cases[] = {
      {"function a\nend\nfunction b\nend\n", 1, {0, 15}},
      {"function a\nend\nfunction b\nend\nfunction c\nend\n", 20, {0, 30}},
      {"x = 1\n\n  \nfunction(b)\nend\n", 1, {0, 10}},
      {"x = 1\r\nfunction b\r\nend\r\n", 1, {0, 7}},
      {"", 1, {0}},
      // Not at the first column, not the keyword, or the last line of the input.
      {"function a\nend\n  function b\nend\n", 1, {0}},
      {"function a\nend\nfunctions = 1\n", 1, {0}},
      {"x\nfunction", 1, {0, 2}},
      {"x\n", 1, {0}},
      // After a line ending in a comment sign, or one running on over blank lines.
      {"x = 1 % c %\nfunction b\nend\n", 1, {0}},
      {"x = 1 # c #\r\nfunction b\nend\n", 1, {0}},
      {"x = f(1, ... c\n\n\nfunction b\nend\n", 1, {0}},
      {"x \\\n  \nfunction b\nend\n", 1, {0}},
  };
  for (const auto& c : cases) EXPECT_EQ(begins(c.text, c.min_bytes), c.begins) << c.text;
  const std::vector<Mtlb_to_ast::part> p = Mtlb_to_ast::parts("x\n\nfunction a\n\n\nfunction b\n", 1);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].line, 1);
  EXPECT_EQ(p[1].line, 3);
  EXPECT_EQ(p[2].line, 6);
}

// Every part's lists, one after the other: the whole reading's lists, positions included.
TEST(MtlbReadParts, PartsReadAsTheWhole) {
  const char* programs[] = {
      "x = 1;\nfunction a\n  y = 'it''s';\nend\n\n% b\nfunction [p, q] = b(x)\n  p = [1 2\n3 4];\nend\nz = 3\n",
      "function a\n  if x\n    disp hello\n  end\nend\n%{\nblock\n%}\nfunction b\nend\nfunction c\nend\n",
      "function a\r\nend\r\n\r\nfunction b\r\n  x = {1, \"two\"};\r\nend\r\n",
  };
  for (const char* text : programs) {
    std::vector<Mtlb_ast::exprs> whole, in_parts;
    Mtlb_to_ast::parse_text_lists("p.m", text, [&](Mtlb_ast::exprs l) { whole.push_back(std::move(l)); });
    const std::vector<Mtlb_to_ast::part> parts = Mtlb_to_ast::parts(text, 1);
    EXPECT_GE(parts.size(), 2u) << text;
    for (const Mtlb_to_ast::part& p : parts) {
      const auto [by_input_end, by_end] = Mtlb_to_ast::parse_part_lists(
          "p.m", text, p, [&](Mtlb_ast::exprs l) { in_parts.push_back(std::move(l)); });
      EXPECT_EQ(by_input_end, 0) << text;
    }
    EXPECT_EQ(in_parts, whole) << text;
  }
}

// A part that ends a function by the end of its input says so: read apart, its function would
// not be the whole's.
TEST(MtlbReadParts, FunctionsClosedByTheEndOfAPart) {
  const std::string text = "function a\n  x = 1;\nfunction b\nend\nend\n";
  const std::vector<Mtlb_to_ast::part> parts = Mtlb_to_ast::parts(text, 1);
  ASSERT_EQ(parts.size(), 2u);
  const Mtlb_ast_funs::count first = Mtlb_to_ast::parse_part_lists("p.m", text, parts[0], [](Mtlb_ast::exprs) {});
  EXPECT_EQ(first, (Mtlb_ast_funs::count{1, 0}));
}

}  // namespace
}  // namespace quillon::test::read_lists_test
