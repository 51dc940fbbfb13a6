// Intercal: building, reversing, folding and converting sequences, and their printed form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/format.hpp"
#include "../../basics/error_text.hpp"
#include "xml/parsing/intercal.hpp"
#include "xml/parsing/intercal_print.hpp"

namespace quillon::test::intercal_test {
namespace {
using seq = Intercal::t<std::string, int>;
using item = Intercal::sum<std::string, int>;
using pairs = std::vector<seq::pair>;

// Shorthand for the two kinds of item. L wraps a string as a first-kind item (In_left) and R wraps
// an int as a second-kind item (In_right); the tests below write sequences as lists of these.
item L(std::string a) { return Intercal::In_left<std::string>{std::move(a)}; }
item R(int b) { return Intercal::In_right<int>{b}; }

// Visits the items in reading order and appends each one followed by a comma. A sequence a, 2, c,
// 4 therefore reads "a,2,c,4,", and an empty sequence reads "".
std::string folded(const seq& s) {
  return Intercal::fold_left([](std::string acc, const std::string& a) { return acc + a + ","; },
                             [](std::string acc, int b) { return acc + std::to_string(b) + ","; }, std::string(), s);
}

// Both refusal paths in TwoAdjacentFirstKindItemsAreRefused must raise a Failure with exactly this
// text.
const std::string cons_alpha_failure = "Intercal.cons_alpha: list should start with a 'b element";

TEST(Intercal, OfElementsGivesTheLeadingItemAndThePairsInReadingOrder) {
  EXPECT_EQ((Intercal::of_elements<std::string, int>({})), (Intercal::empty<std::string, int>()));
  EXPECT_TRUE(Intercal::to_elements(Intercal::empty<std::string, int>()).empty());

  // A finished sequence is an optional leading first-kind item, then pairs of (second-kind item,
  // optional first-kind item that follows it). For a, 2, c, 4 the leading item is "a" and the
  // pairs are {2, "c"} and {4, none}.
  const seq s = Intercal::of_elements<std::string, int>({L("a"), R(2), L("c"), R(4)});
  EXPECT_EQ(Intercal::first(s), std::optional<std::string>("a"));
  EXPECT_EQ(Intercal::second(s), (pairs{{2, "c"}, {4, std::nullopt}}));
  EXPECT_EQ(folded(s), "a,2,c,4,");

  // With no leading first-kind item, first gives nullopt, and each second-kind item opens its own
  // pair with nothing after it.
  const seq betas = Intercal::of_elements<std::string, int>({R(2), R(4)});
  EXPECT_EQ(Intercal::first(betas), std::nullopt);
  EXPECT_EQ(Intercal::second(betas), (pairs{{2, std::nullopt}, {4, std::nullopt}}));
}

TEST(Intercal, ItemsAddedOneByOneReadInOrderOnceReversed) {
  // cons_beta and cons_alpha add at the front, so the sequence holds 4, a, 2 before rev. Reversed,
  // it reads 2, a, 4: no leading item, then pairs {2, "a"} and {4, none}.
  seq s = Intercal::cons_beta(2, Intercal::empty<std::string, int>());
  s = Intercal::cons_alpha(std::string("a"), std::move(s));
  EXPECT_TRUE(Intercal::is_head_alpha(s));
  EXPECT_FALSE(Intercal::is_head_beta(s));
  s = Intercal::cons_beta(4, std::move(s));
  EXPECT_FALSE(Intercal::is_head_alpha(s));
  EXPECT_TRUE(Intercal::is_head_beta(s));
  const seq done = Intercal::rev(s);
  EXPECT_EQ(Intercal::second(done), (pairs{{2, "a"}, {4, std::nullopt}}));
  EXPECT_EQ(Intercal::first(done), std::nullopt);
}

// By these expectations, a sequence read as "a" then 2 is not headed by a first-kind item, while a
// singleton first-kind item is.
TEST(Intercal, IsHeadAlphaOfAFinishedSequenceLooksAtItsFrontPair) {
  EXPECT_TRUE(Intercal::is_head_alpha(Intercal::singleton_alpha<std::string, int>("a")));
  EXPECT_FALSE(Intercal::is_head_alpha(Intercal::empty<std::string, int>()));
  EXPECT_FALSE(Intercal::is_head_alpha(Intercal::of_elements<std::string, int>({L("a"), R(2)})));
  EXPECT_TRUE(Intercal::is_head_beta(Intercal::singleton_beta<std::string, int>(2)));
}

TEST(Intercal, TwoAdjacentFirstKindItemsAreRefused) {
  EXPECT_EQ(error_text<Failure>([] { Intercal::of_elements<std::string, int>({L("a"), L("c")}); }),
            cons_alpha_failure);
  // Adding a first-kind item in front of a sequence that already starts with one is refused the
  // same way as a list with two adjacent first-kind items.
  EXPECT_EQ(error_text<Failure>([] {
              Intercal::cons_alpha(std::string("c"), Intercal::singleton_alpha<std::string, int>("a"));
            }),
            cons_alpha_failure);
}

TEST(Intercal, ElementsSurviveTheRoundTrip) {
  // The lists cover the empty sequence, one item of each kind, two adjacent second-kind items, and
  // sequences that start or end with either kind.
  const std::vector<std::vector<item>> lists = {
      {}, {L("a")}, {R(1)}, {R(1), R(2)}, {L("a"), R(1), R(2), L("b")}, {R(1), L("a"), R(2), L("b"), R(3)}};
  for (const auto& l : lists) EXPECT_EQ(Intercal::to_elements(Intercal::of_elements(l)), l);
  const seq s = Intercal::of_elements<std::string, int>({L("a"), R(1), L("b")});
  // rev_append puts the sequence's items in reverse, b, 1, a, in front of the given list, which
  // here ends in 9.
  EXPECT_EQ(Intercal::rev_append(s, {R(9)}), (std::vector<item>{L("b"), R(1), L("a"), R(9)}));
}

TEST(Intercal, MapAndIterKeepTheShapeAndTheOrder) {
  const seq s = Intercal::of_elements<std::string, int>({L("a"), R(1), R(2), L("b")});
  std::string order;
  // map calls the two functions in reading order, which the order string records as "a12b", and
  // keeps the shape. The leading "a" becomes its size 1, and the pairs become {10, none} and {20,
  // 1}.
  const auto m = Intercal::map([&](const std::string& a) { order += a; return a.size(); },
                               [&](int b) { order += std::to_string(b); return b * 10; }, s);
  EXPECT_EQ(order, "a12b");
  EXPECT_EQ(m.leading, std::optional<std::size_t>(1));
  EXPECT_EQ(Intercal::second(m), (std::vector<std::pair<int, std::optional<std::size_t>>>{{10, std::nullopt}, {20, 1}}));
  order.clear();
  Intercal::iter([&](const std::string& a) { order += a; }, [&](int b) { order += std::to_string(b); }, s);
  EXPECT_EQ(order, "a12b");
}

TEST(Intercal, PrintsTheLeadingItemAndThePairList) {
  const seq s = Intercal::of_elements<std::string, int>({L("a"), R(1), L("b"), R(2)});
  // The printed form is the leading item as Some or None, then the pair list, with each pair
  // written as "beta, optional alpha;".
  const auto text = Format::asprintf("%t", Intercal_print::print_intercal(Og_printer::printer<std::string>,
                                                                          Og_printer::printer<int>, s));
  EXPECT_EQ(text, "Some \"a\", [ 1, Some \"b\"; 2, None; ]");
  // A single item prints with its constructor's name, and a negative int is wrapped in
  // parentheses.
  const auto sum = Format::asprintf(
      "%t", Intercal_print::print_sum(Og_printer::printer<std::string>, Og_printer::printer<int>, R(-3)));
  EXPECT_EQ(sum, "Intercal.In_right (-3)");
}

}  // namespace
}  // namespace quillon::test::intercal_test
