// Concat_list: the simplification rules of concatenation, the walks in sequence order, and
// chains of a million Concat nodes through every operation with the default stack.
#include "mdl/translation/concat_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/format.hpp"
#include "basics/umarshal.hpp"
#include "mdl/translation/concat_list_print.hpp"

namespace quillon::test::concat_list_test {
namespace {
// Declarations, not a directive: they hide the test helpers of the same names (list).
using Concat_list::Concat;
using Concat_list::clist;
using Concat_list::clist_of_lists;
using Concat_list::concat;
using Concat_list::cons;
using Concat_list::cons_list;
using Concat_list::iter;
using Concat_list::length;
using Concat_list::list;
using Concat_list::list_of_clist;
using Concat_list::map;
using Concat_list::stored_concat;
using Concat_list::stored_list;
using Concat_list::stored_node;

using C = clist<int>;
using V = std::vector<int>;

C L(V v) { return list(std::move(v)); }
C K(C a, C b) { return Concat<int>{std::move(a), std::move(b)}; }

std::string shape(const C& c) {
  return Format::asprintf(
      "%a", [](Format::formatter& f, const C& x) { Og_printer::print(f, x); }, c);
}

TEST(ConcatList, EmptyListSideGivesTheOtherSideItself) {
  const C other = K(L({1}), L({2, 3}));
  EXPECT_TRUE(concat(L({}), other).same_node(other));
  EXPECT_TRUE(concat(other, L({})).same_node(other));
  const C leaf = L({4});
  EXPECT_TRUE(concat(L({}), leaf).same_node(leaf));
}

TEST(ConcatList, ConcatenationRules) {
  struct Case {
    C left, right;
    std::string expected;
  };
  const Case cases[] = {
      {L({1}), L({2, 3}), "Concat_list.List [ 1; 2; 3; ]"},
      {L({1, 2}), L({3}), "Concat_list.Concat (Concat_list.List [ 1; 2; ], Concat_list.List [ 3; ])"},
  };
  for (const auto& c : cases) EXPECT_EQ(shape(concat(c.left, c.right)), c.expected);
  // A one-element left List is not merged into a right Concat.
  EXPECT_EQ(concat(L({1}), K(L({2}), L({3, 4}))), K(L({1}), K(L({2}), L({3, 4}))));
}

TEST(ConcatList, Cons) {
  EXPECT_EQ(cons(7, L({})), L({7}));
  // The element lands in the leftmost List and each level is simplified on the way back.
  EXPECT_EQ(cons(7, K(L({}), L({8}))), L({7, 8}));
  const C c = K(L({1, 2}), L({3}));
  EXPECT_EQ(cons(0, c), K(L({0, 1, 2}), L({3})));
  EXPECT_TRUE(cons_list(V{}, c).same_node(c));
  EXPECT_EQ(cons_list(V{5, 6}, c), K(L({5, 6}), c));
}

TEST(ConcatList, ClistOfLists) {
  EXPECT_EQ(clist_of_lists<int>({}), L({}));
  EXPECT_EQ(clist_of_lists<int>({{}, {}}), L({}));
  EXPECT_EQ(clist_of_lists<int>({{1}, {2, 3}}), L({1, 2, 3}));
  EXPECT_EQ(clist_of_lists<int>({{1, 2}, {3}}), K(L({1, 2}), L({3})));
}

TEST(ConcatList, LengthAndFlattening) {
  const C empty = K(L({}), L({}));
  EXPECT_EQ(length(empty), 0u);
  EXPECT_TRUE(list_of_clist(empty).empty());
  const C c = K(L({1, 2}), K(L({}), L({3})));
  EXPECT_EQ(length(c), 3u);
  EXPECT_EQ(list_of_clist(c), (V{1, 2, 3}));
  V seen;
  iter([&](int x) { seen.push_back(x); }, c);
  EXPECT_EQ(seen, (V{1, 2, 3}));
}

TEST(ConcatList, MapMeetsRightSidesFirst) {
  const C c = K(L({1, 2}), L({3}));
  V order;
  const clist<std::string> m = map(
      [&](int x) {
        order.push_back(x);
        return std::to_string(x);
      },
      c);
  EXPECT_EQ(order, (V{3, 1, 2}));
  EXPECT_EQ(list_of_clist(m), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(m.index(), 1u);
}

TEST(ConcatList, EqualityComparesShapes) {
  EXPECT_EQ(K(L({1}), L({2})), K(L({1}), L({2})));
  EXPECT_NE(K(L({1, 2}), L({})), L({1, 2}));
  EXPECT_NE(L({1, 2}), L({1, 3}));
}

TEST(ConcatList, StoredWithTheSameShape) {
  const C c = K(K(L({1, 2}), L({})), K(L({3}), L({4, 5})));
  const std::string bytes = Umarshal::to_bytes("test", c);
  const C back = Umarshal::of_bytes<C>("test", bytes, "t");
  EXPECT_EQ(back, c);
  EXPECT_EQ(shape(back), shape(c));
}

TEST(ConcatList, StoredAsTheFlatPostOrderSequenceOfItsNodes) {
  const C c = K(K(L({1, 2}), L({})), K(L({3}), L({4, 5})));
  const std::vector<stored_node<int>> nodes{stored_list<int>{{1, 2}}, stored_list<int>{{}}, stored_concat{},
                                            stored_list<int>{{3}},    stored_list<int>{{4, 5}}, stored_concat{},
                                            stored_concat{}};
  EXPECT_EQ(Umarshal::to_bytes("test", c), Umarshal::to_bytes("test", nodes));
}

TEST(ConcatList, DamagedSequencesAreRefused) {
  // A concatenation with one side only, and two trees side by side.
  const std::vector<stored_node<int>> one_side{stored_list<int>{{1}}, stored_concat{}};
  const std::vector<stored_node<int>> two_trees{stored_list<int>{{1}}, stored_list<int>{{2}}};
  for (const auto& nodes : {one_side, two_trees}) {
    const std::string bytes = Umarshal::to_bytes("test", nodes);
    EXPECT_THROW(Umarshal::of_bytes<C>("test", bytes, "t"), Umarshal::Error);
  }
}

// A left-leaning chain as clist_of_lists builds it (one element per leaf), and a right-leaning one
// (two per leaf, since a one-element left List would be merged into its right neighbour).
constexpr int million = 1000000;

TEST(ConcatList, MillionNodeLeftChainThroughEveryOperation) {
  C c = L({});
  for (int i = 0; i < million; ++i) c = concat(c, L({i}));
  EXPECT_EQ(length(c), std::size_t{million});
  const V flat = list_of_clist(c);
  ASSERT_EQ(flat.size(), std::size_t{million});
  EXPECT_EQ(flat[123456], 123456);
  std::int64_t sum = 0;
  iter([&](int x) { sum += x; }, c);
  EXPECT_EQ(sum, std::int64_t{million} * (million - 1) / 2);
  const C doubled = map([](int x) { return 2 * x; }, c);
  EXPECT_EQ(list_of_clist(doubled)[10], 20);
  const C consed = cons(-1, c);
  EXPECT_EQ(list_of_clist(consed).front(), -1);
  EXPECT_EQ(Umarshal::of_bytes<C>("test", Umarshal::to_bytes("test", c), "t"), c);
}

TEST(ConcatList, MillionNodeRightChainAndLongLeaf) {
  C c = L({});
  for (int i = million - 1; i >= 0; --i) c = concat(L({i, i}), c);
  EXPECT_EQ(length(c), 2u * million);
  EXPECT_EQ(list_of_clist(c).back(), million - 1);
  // A single leaf of a million elements, released cell by cell.
  const C leaf = list(V(million, 1));
  EXPECT_EQ(length(cons(0, leaf)), std::size_t{million} + 1);
}

}  // namespace
}  // namespace quillon::test::concat_list_test
