// Reading a program list by list: the same lists as the whole tree, handed over while reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/errors.hpp"
#include "matlab/parsing/mtlb_to_ast.hpp"

namespace quillon {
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

}  // namespace
}  // namespace quillon
