// Lazy values: computed once, shared by copies, never computed by printing.
#include "basics/lazy.hpp"

#include <gtest/gtest.h>


namespace quillon::test::lazy_test {
namespace {

TEST(Lazy, ComputedOnceAndSharedByCopies) {
  int calls = 0;
  // The copy shares its state with l, so forcing l also makes the copy evaluated, and the thunk
  // runs only once.
  Lazy<int> l([&] { return ++calls; });
  Lazy<int> copy = l;
  EXPECT_FALSE(copy.is_val());
  EXPECT_EQ(l.force(), 1);
  EXPECT_TRUE(copy.is_val());
  EXPECT_EQ(copy.force(), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Lazy<int>::from_val(5).force(), 5);
}

TEST(Lazy, AThrowingThunkStaysPendingAndSelfDependenceFails) {
  int calls = 0;
  // The first force throws and leaves the value pending; the next force runs the thunk again and
  // gets 7.
  Lazy<int> flaky([&]() -> int {
    if (++calls == 1) throw Failure("first");
    return 7;
  });
  EXPECT_THROW(flaky.force(), Failure);
  EXPECT_FALSE(flaky.is_val());
  EXPECT_EQ(flaky.force(), 7);

  std::function<int()> thunk;
  Lazy<int> self([&] { return thunk(); });
  // The thunk forces its own lazy value, which is reported as Invalid_argument.
  thunk = [&] { return self.force() + 1; };
  EXPECT_THROW(self.force(), Invalid_argument);
}

}  // namespace
}  // namespace quillon::test::lazy_test
