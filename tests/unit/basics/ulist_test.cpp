// Lists threading an accumulator, and non-empty lists.
#include "basics/ulist.hpp"

#include <gtest/gtest.h>

#include "basics/format.hpp"
#include "basics/ulist1.hpp"
#include "basics/ulist1_print.hpp"

namespace quillon::test::ulist_test {
namespace {
using ints = std::vector<int>;

// The element twice: {x, x}.
ints twice(int x) { return {x, x * 10}; }
// Accumulates a sum and returns it as the result.
std::pair<int, int> running(int acc, int x) { return {acc + x, acc + x}; }
// From 0 over 1, 2, 3 this yields the pieces {0,1}, {1,2} and {3,3} with the final sum 6.
std::pair<int, ints> running_twice(int acc, int x) { return {acc + x, {acc, x}}; }

TEST(Ulist, FlatMapsAndFolds) {
  const ints l{1, 2, 3};
  // flat_map concatenates the pieces in order. The rev_ forms reverse the whole result, and _end
  // appends the given tail without reversing it.
  EXPECT_EQ(Ulist::flat_map(twice, l), (ints{1, 10, 2, 20, 3, 30}));
  EXPECT_EQ(Ulist::rev_flat_map(twice, l), (ints{30, 3, 20, 2, 10, 1}));
  EXPECT_EQ(Ulist::rev_flat_map_end(twice, l, ints{7, 8}), (ints{30, 3, 20, 2, 10, 1, 7, 8}));
  // From 0 the running sums are 1, 3 and 6. The last one is also the final accumulator.
  EXPECT_EQ(Ulist::fold_map(running, 0, l), (std::pair<int, ints>(6, {1, 3, 6})));
  EXPECT_EQ(Ulist::fold_flat_map(running_twice, 0, l), (std::pair<int, ints>(6, {0, 1, 1, 2, 3, 3})));
  EXPECT_EQ(Ulist::rev_fold_flat_map(running_twice, 0, l), (std::pair<int, ints>(6, {3, 3, 2, 1, 1, 0})));
  EXPECT_EQ(Ulist::rev_fold_flat_map_end(running_twice, 0, l, ints{9}), (std::pair<int, ints>(6, {3, 3, 2, 1, 1, 0, 9})));
  // An empty list returns the initial accumulator unchanged.
  EXPECT_EQ(Ulist::fold_map(running, 5, ints{}), (std::pair<int, ints>(5, {})));
}

TEST(Ulist1, OfListAndShape) {
  EXPECT_THROW(
      {
        try {
          Ulist1::of_list(ints{});
        } catch (const Invalid_argument& e) {
          EXPECT_STREQ(e.what(), "List1.of_list");
          throw;
        }
      },
      Invalid_argument);
  auto one = Ulist1::of_list(ints{4});
  // A non-empty list is a pair: first is the head and second holds the remaining elements.
  EXPECT_EQ(one.first, 4);
  EXPECT_TRUE(one.second.empty());
  EXPECT_EQ(Ulist1::length(one), 1u);
  auto l = Ulist1::of_list(ints{1, 2, 3});
  EXPECT_EQ(Ulist1::to_list(l), (ints{1, 2, 3}));
  EXPECT_EQ(Ulist1::to_list(Ulist1::cons(0, l)), (ints{0, 1, 2, 3}));
  EXPECT_EQ(Ulist1::to_list(Ulist1::rev(l)), (ints{3, 2, 1}));
  EXPECT_EQ(Ulist1::to_list(Ulist1::rev_append(l, ints{7})), (ints{3, 2, 1, 7}));
}

TEST(Ulist1, MapCallsTheHeadLast) {
  auto l = Ulist1::of_list(ints{10, 20, 30});
  int calls = 0;
  // f is applied to the rest before the head. 20 and 30 get calls 1 and 2, and the head 10 gets
  // call 3.
  auto numbered = Ulist1::map([&](int) { return ++calls; }, l);
  EXPECT_EQ(Ulist1::to_list(numbered), (ints{3, 1, 2}));
  std::vector<std::string> seen;
  auto m2 = Ulist1::map2([&](int a, const std::string& b) {
    seen.push_back(b);
    return a + static_cast<int>(b.size());
  }, l, Ulist1::of_list(std::vector<std::string>{"a", "bb", "ccc"}));
  EXPECT_EQ(Ulist1::to_list(m2), (ints{11, 22, 33}));
  // map2 also calls the head last, while iter2 below visits elements in list order.
  EXPECT_EQ(seen, (std::vector<std::string>{"bb", "ccc", "a"}));
  seen.clear();
  Ulist1::iter2([&](int, const std::string& b) { seen.push_back(b); }, l,
                Ulist1::of_list(std::vector<std::string>{"a", "bb", "ccc"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "bb", "ccc"}));
  // Lengths are checked before anything is called.
  calls = 0;
  auto count = [&](int, int) { return ++calls; };
  EXPECT_THROW(Ulist1::map2(count, l, Ulist1::of_list(ints{1, 2})), Invalid_argument);
  EXPECT_THROW(Ulist1::iter2(count, l, Ulist1::of_list(ints{1})), Invalid_argument);
  EXPECT_THROW(Ulist1::combine(l, Ulist1::of_list(ints{1})), Invalid_argument);
  // No function was called, because lengths are compared before any element is visited.
  EXPECT_EQ(calls, 0);
}

TEST(Ulist1, Folds) {
  auto l = Ulist1::of_list(ints{1, 2, 3});
  auto minus = [](int a, int b) { return a - b; };
  EXPECT_EQ(Ulist1::fold_left(minus, 10, l), 10 - 1 - 2 - 3);
  EXPECT_EQ(Ulist1::fold_right(minus, l, 10), 1 - (2 - (3 - 10)));
  // foldl and foldr take the whole pair as the sequence, with no separate start value, so 100 is
  // its first operand. With only 100 and 1, foldr gives 100 - 1 = 99.
  EXPECT_EQ(Ulist1::foldl(minus, std::pair(100, l)), ((100 - 1) - 2) - 3);
  EXPECT_EQ(Ulist1::foldr(minus, std::pair(100, l)), 100 - (1 - (2 - 3)));
  EXPECT_EQ(Ulist1::foldr(minus, std::pair(100, Ulist1::of_list(ints{1}))), 99);
  auto [acc, sums] = Ulist1::fold_map(running, 0, l);
  EXPECT_EQ(acc, 6);
  EXPECT_EQ(Ulist1::to_list(sums), (ints{1, 3, 6}));
  EXPECT_EQ(Ulist1::fold_flat_map(running_twice, 0, l), (std::pair<int, ints>(6, {0, 1, 1, 2, 3, 3})));
  EXPECT_EQ(Ulist1::rev_fold_flat_map(running_twice, 0, l), (std::pair<int, ints>(6, {3, 3, 2, 1, 1, 0})));
  EXPECT_EQ(Ulist1::rev_fold_flat_map_end(running_twice, 0, l, ints{9}), (std::pair<int, ints>(6, {3, 3, 2, 1, 1, 0, 9})));
}

TEST(Ulist1, SearchesAndPairs) {
  auto l = Ulist1::of_list(ints{1, 2, 3, 4});
  auto even = [](int x) { return x % 2 == 0; };
  // find returns the first element that matches, and throws Not_found when none does.
  EXPECT_EQ(Ulist1::find(even, l), 2);
  EXPECT_EQ(Ulist1::find([](int x) { return x == 1; }, l), 1);
  EXPECT_THROW(Ulist1::find([](int x) { return x > 9; }, l), Not_found);
  EXPECT_EQ(Ulist1::find_all(even, l), (ints{2, 4}));
  // partition keeps the original order within each side.
  EXPECT_EQ(Ulist1::partition(even, l), (std::pair<ints, ints>({2, 4}, {1, 3})));

  using p = std::pair<std::string, int>;
  auto cmp = [](int a, int b) { return a - b; };
  auto equal = Ulist1::of_list(std::vector<p>{{"a", 5}, {"b", 5}, {"c", 5}});
  // Among equal maxima the earliest pair wins: "a" among three fives, and "b" before "c" at seven.
  EXPECT_EQ(Ulist1::max_snd_assoc(cmp, equal).first, "a");
  auto peak = Ulist1::of_list(std::vector<p>{{"a", 1}, {"b", 7}, {"c", 7}, {"d", 2}});
  EXPECT_EQ(Ulist1::max_snd_assoc(cmp, peak).first, "b");

  auto [names, numbers] = Ulist1::split(peak);
  EXPECT_EQ(Ulist1::to_list(names), (std::vector<std::string>{"a", "b", "c", "d"}));
  // combine rebuilds exactly what split took apart.
  EXPECT_EQ(Ulist1::to_list(Ulist1::combine(names, numbers)), Ulist1::to_list(peak));
}

TEST(Ulist1Print, AsThePairItIs) {
  auto show = [](const Ulist1::t<std::int64_t>& l) {
    return Format::asprintf("@[%t@]", [&](Format::formatter& f) {
      Ulist1_print::printer_list1(Og_printer::printer_Int, Og_printer::context::Context_argument, f, l);
    });
  };
  // As an argument, the pair is printed in parentheses after a space. At the top level below, it
  // is printed bare.
  EXPECT_EQ(show(Ulist1::of_list(std::vector<std::int64_t>{1, -2})), " (1, [ -2; ])");
  EXPECT_EQ(show(Ulist1::of_list(std::vector<std::int64_t>{1})), " (1, [])");
  EXPECT_EQ(Format::asprintf("%a", Og_printer::print<Ulist1::t<std::int64_t>>, Ulist1::of_list(std::vector<std::int64_t>{1, 2})),
            "1, [ 2; ]");
}

}  // namespace
}  // namespace quillon::test::ulist_test
