// Spans and their printed form, and the node makers and lifters.
#include <gtest/gtest.h>

#include "basics/format.hpp"
#include "matlab/parsing/ast_node_utils.hpp"
#include "matlab/parsing/mtlb_location.hpp"
#include "tree_builders.hpp"

namespace quillon::test::node_utils_test {
namespace {
using Mtlb_location::position;

// Formats a span through the "%a" printer, which is handed the location print function.
std::string printed(const Mtlb_location::t& loc) { return Format::asprintf("%a", Mtlb_location::print, loc); }

TEST(MtlbLocation, PrintedForm) {
  const std::pair<Mtlb_location::t, std::string> cases[] = {
      {Mtlb_location::dummy_loc(), "File \"\", line 0, characters 0-0"},
      {Mtlb_location::mk_loc({"a.m", 3, 10, 14}, {"a.m", 3, 10, 19}), "File \"a.m\", line 3, characters 4-9"},
      // A later line gives the four numbers, even with equal columns.
      {Mtlb_location::mk_loc({"a.m", 3, 10, 14}, {"a.m", 5, 30, 34}),
       "File \"a.m\", line 3, character 4, line 5, character 4"},
      // The start position names the file.
      {Mtlb_location::mk_loc({"a.m", 1, 0, 0}, {"b.m", 1, 0, 2}), "File \"a.m\", line 1, characters 0-2"},
  };
  for (const auto& [loc, text] : cases) EXPECT_EQ(printed(loc), text);
}

TEST(MtlbLocation, DummyAndInit) {
  const position zero{"", 0, 0, 0};
  EXPECT_EQ(Mtlb_location::dummy_loc(), Mtlb_location::mk_loc(zero, zero));
  // A local struct with only the two position fields is enough, which shows init needs nothing
  // else from its argument.
  struct lexbuf {
    position lex_start_p, lex_curr_p;
  } buf{{"old", 7, 5, 9}, {"old", 7, 5, 12}};
  Mtlb_location::init(buf, "f.m");
  EXPECT_EQ(buf.lex_curr_p, (position{"f.m", 1, 0, 0}));
  EXPECT_EQ(buf.lex_start_p, (position{"old", 7, 5, 9}));
}

TEST(AstNodeUtils, MakersAndChanges) {
  using namespace Ast_node_utils;
  // The maker fixes the description and a dummy location, and each call supplies only the info.
  const auto maker = make_dummy_ast_node(std::string("x"));
  const auto a = maker(1);
  const auto b = maker(2);
  EXPECT_EQ(a.ast_loc, b.ast_loc);
  EXPECT_EQ(*a.ast_desc, *b.ast_desc);
  EXPECT_EQ(a.ast_loc, Mtlb_location::dummy_loc());
  EXPECT_EQ(b.ast_info, 2);

  const auto loc = test::span(2, 1, 4);
  const auto n = make_ast_node(loc, std::string("abc"), 5);
  // Both functions replace the info. They take the node and the new info in opposite orders.
  EXPECT_EQ(forget_ast_node_info(std::string("i"), n), change_ast_node_info(n, std::string("i")));
  const auto d = change_ast_node_desc(n, std::string("d"));
  EXPECT_EQ(d.ast_loc, loc);
  EXPECT_EQ(*d.ast_desc, "d");
  EXPECT_EQ(d.ast_info, 5);
  const auto c = change_ast_node_contents(n, std::string("e"), 'i');
  EXPECT_EQ(c.ast_loc, loc);
  EXPECT_EQ(*c.ast_desc, "e");
  EXPECT_EQ(c.ast_info, 'i');
  EXPECT_EQ(*n.ast_desc, "abc");  // the argument is left alone
}

TEST(AstNodeUtils, Lifters) {
  using namespace Ast_node_utils;
  const auto loc = test::span(1, 0, 3);
  const auto n = make_ast_node(loc, std::string("abc"), 0);
  // The function turns the description into a new description plus info, and the location is kept.
  const auto sized = lift_fun_contents([](const std::string& s) { return std::make_pair(s.size(), 'k'); }, n);
  EXPECT_EQ(sized.ast_loc, loc);
  EXPECT_EQ(*sized.ast_desc, 3u);
  EXPECT_EQ(sized.ast_info, 'k');

  const auto [acc, n2] = lift_fun_contents2(
      [](int acc, const std::string& s) { return std::make_pair(acc + 1, std::make_pair(s + "!", true)); }, 41, n);
  EXPECT_EQ(acc, 42);
  EXPECT_EQ(*n2.ast_desc, "abc!");
  EXPECT_TRUE(n2.ast_info);

  // The info is fixed when the lifter is made, and each result carries it, here 7.
  const auto upper = lift_fun_desc(7, [](const std::string& s) { return s + s; });
  const auto n3 = upper(n);
  EXPECT_EQ(n3.ast_loc, loc);
  EXPECT_EQ(*n3.ast_desc, "abcabc");
  EXPECT_EQ(n3.ast_info, 7);

  const auto counted = lift_fun_desc2(8, [](int acc, const std::string& s) { return std::make_pair(acc + 1, s.size()); });
  const auto [acc4, n4] = counted(1, n);
  EXPECT_EQ(acc4, 2);
  EXPECT_EQ(*n4.ast_desc, 3u);
  EXPECT_EQ(n4.ast_info, 8);
}

TEST(AstNodeUtils, ProductionSpans) {
  using namespace Ast_node_utils;
  // Symbols 1..3 of a production; symbol 1 covers no text.
  const Mtlb_location::t symbols[] = {test::span(1, 0, 1), test::span(1, 2, 2), test::span(1, 3, 5),
                                      test::span(1, 6, 9)};
  const auto rhs = [&](int k) { return symbols[k]; };
  // The span runs from the start of symbol 2 to the end of symbol 3 and skips symbol 1, which
  // covers no text. get_rhs_loc returns symbol 3's own span.
  EXPECT_EQ(get_symbol_loc(rhs, 3), test::span(1, 3, 9));
  EXPECT_EQ(get_rhs_loc(rhs, 3), test::span(1, 6, 9));
  // The unary operator is symbol 1 and the binary operator is symbol 2 of the production.
  EXPECT_EQ(get_unary_op_loc(rhs), test::span(1, 2, 2));
  EXPECT_EQ(get_binary_op_loc(rhs), test::span(1, 3, 5));
  // Nothing covered: an empty span where the engine stands.
  const auto empty = [&](int k) { return k == 0 ? test::span(1, 0, 1) : test::span(1, 2, 2); };
  // When no symbol covers text, the result is the empty span the symbols share at column 2.
  EXPECT_EQ(get_symbol_loc(empty, 2), test::span(1, 2, 2));
}

TEST(AstNodeUtils, ExecutionError) {
  const auto n = Ast_node_utils::make_ast_node(test::span(4, 2, 6), std::string("x"), 0);
  try {
    Ast_node_utils::execution_error("bad node", n);
    FAIL() << "no error raised";
  } catch (const Ast_node_utils::Execution_error& e) {
    EXPECT_STREQ(e.what(), "bad node");
    // The thrown error carries the message and the node's start and end positions.
    EXPECT_EQ(e.start_position(), n.ast_loc.loc_beg);
    EXPECT_EQ(e.end_position(), n.ast_loc.loc_end);
    EXPECT_STREQ(Ast_node_utils::Execution_error::name, "Ast_node_utils.Execution_error");
  }
}

}  // namespace
}  // namespace quillon::test::node_utils_test
