// Array, Ref and Lazy: sharing and forcing of lazy values, whole-value storage of arrays and cells.
#include "basics/lazy.hpp"

#include <gtest/gtest.h>

#include "basics/array.hpp"
#include "basics/ref.hpp"
#include "basics/umarshal.hpp"

namespace {
using namespace quillon;

TEST(Lazy, ComputedOnceAndSharedByCopies) {
  int calls = 0;
  Lazy<int> l([&] { return ++calls; });
  // The copy is taken before any forcing, and forcing the original turns the copy into a value
  // too: the two share one state, and the thunk runs only once.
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
  Lazy<int> flaky([&]() -> int {
    // The first run throws; the failed force leaves the lazy pending, so the next force runs the
    // thunk again and gets 7.
    if (++calls == 1) throw Failure("first");
    return 7;
  });
  EXPECT_THROW(flaky.force(), Failure);
  EXPECT_FALSE(flaky.is_val());
  EXPECT_EQ(flaky.force(), 7);

  std::function<int()> thunk;
  Lazy<int> self([&] { return thunk(); });
  // self's thunk forces self while it is still being forced; that re-entry raises
  // Invalid_argument.
  thunk = [&] { return self.force() + 1; };
  EXPECT_THROW(self.force(), Invalid_argument);
}

TEST(Cells, WholeValueFiles) {
  Array<std::int64_t> a{1, 2, 3};
  EXPECT_EQ((Umarshal::of_bytes<Array<std::int64_t>>("a", Umarshal::to_bytes("a", a), "a")), a);
  Ref<std::string> r{"x"};
  EXPECT_EQ((Umarshal::of_bytes<Ref<std::string>>("r", Umarshal::to_bytes("r", r), "r")), r);
}

}  // namespace
