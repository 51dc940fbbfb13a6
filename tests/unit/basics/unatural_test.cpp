// Natural numbers: checked conversions and arithmetic with their failure messages.
#include "basics/unatural.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/unatural_print.hpp"
#include "basics/unatural_types_print.hpp"
#include "error_text.hpp"

namespace quillon::test::unatural_test {
namespace {
namespace U = quillon::Unatural;

// n builds a natural through the checked of_int. A negative literal passed to it would itself
// throw the "negative argument" failure before the call under test runs.
U::t n(std::int64_t v) { return U::of_int(v); }
// ints turns a list of naturals back into plain integers. This lets split results be compared with
// integer vectors and printed readably when a check fails.
std::vector<std::int64_t> ints(const std::vector<U::t>& l) {
  std::vector<std::int64_t> r;
  for (auto x : l) r.push_back(x.to_int());
  return r;
}

// sub, pred, of_string and of_float all report a negative result with this same message, which
// names of_int even when the failing call was sub or pred.
const char* const negative = "Unatural.of_int: negative argument";

TEST(Unatural, Failures) {
  // Each row holds a label, a call expected to throw Failure, and the exact message. The mul row
  // multiplies 2^31 by 2^31, which gives 2^62, one more than max_natural. Non-numeric text expects
  // "int_of_string" rather than a Unatural-prefixed message.
  const struct { const char* what; std::function<void()> call; std::string message; } cases[] = {
      {"of_int -1", [] { U::of_int(-1); }, negative},
      {"sub 3 5", [] { U::sub(n(3), n(5)); }, negative},
      {"pred 0", [] { U::pred(U::zero); }, negative},
      {"of_string -3", [] { U::of_string("-3"); }, negative},
      {"of_string abc", [] { U::of_string("abc"); }, "int_of_string"},
      {"of_float -1.5", [] { U::of_float(-1.5); }, negative},
      {"of_float -inf", [] { U::of_float(-INFINITY); }, negative},
      {"div 7 2", [] { U::div(n(7), n(2)); }, "Unatural.div: not a natural result"},
      {"of_float nan", [] { U::of_float(NAN); }, "Unatural.of_float: not a number"},
      {"of_float 1e300", [] { U::of_float(1e300); }, "Unatural.of_float: integer overflow"},
      {"add max 1", [] { U::add(U::max_natural, U::one); }, "Unatural.add: integer overflow"},
      {"succ max", [] { U::succ(U::max_natural); }, "Unatural.add: integer overflow"},
      {"mul", [] { U::mul(n(std::int64_t{1} << 31), n(std::int64_t{1} << 31)); }, "Unatural.mul: integer overflow"},
  };
  // error_text runs the call and returns the text of the Failure it raises. The label is streamed
  // so that a failing row names itself.
  for (const auto& c : cases) EXPECT_EQ(error_text<Failure>(c.call), c.message) << c.what;
}

// A zero divisor raises Division_by_zero, not the Failure type used for the other errors, in both
// div and rem.
TEST(Unatural, DivisionByZero) {
  EXPECT_THROW(U::div(n(6), U::zero), Division_by_zero);
  EXPECT_THROW(U::rem(n(6), U::zero), Division_by_zero);
}

TEST(Unatural, Arithmetic) {
  // div accepts only exact quotients: 6/3 gives 2, while 7/2 failed in the table above.
  EXPECT_EQ(U::div(n(6), n(3)), n(2));
  EXPECT_EQ(U::rem(n(7), n(3)), n(1));
  EXPECT_EQ(U::add(n(2), n(3)), U::five);
  EXPECT_EQ(U::sub(n(5), n(5)), U::zero);
  EXPECT_EQ(U::mul(n(3), n(3)), U::nine);
  EXPECT_EQ(U::succ(U::eight), U::nine);
  EXPECT_EQ(U::pred(U::one), U::zero);
  EXPECT_EQ(U::gcd(n(12), n(18)), U::six);
  // gcd with one zero argument returns the other argument, and gcd(0, 0) is 0.
  EXPECT_EQ(U::gcd(n(5), U::zero), U::five);
  EXPECT_EQ(U::gcd(U::zero, n(4)), U::four);
  EXPECT_EQ(U::gcd(U::zero, U::zero), U::zero);
  // compare returns the signed difference, not just a sign: 2 against 7 gives -5.
  EXPECT_EQ(U::compare(n(2), n(7)), -5);
  EXPECT_EQ(U::compare(n(7), n(2)), 5);
  EXPECT_TRUE(U::ge(n(2), n(2)));
  EXPECT_FALSE(U::ge(n(1), n(2)));
  EXPECT_EQ(U::min(n(4), n(2)), U::two);
  EXPECT_EQ(U::max(n(4), n(2)), U::four);
  // max_natural is 2^62 - 1, which is the decimal 4611686018427387903 parsed in Conversions.
  EXPECT_EQ(U::max_natural.to_int(), (std::int64_t{1} << 62) - 1);
}

TEST(Unatural, Conversions) {
  // of_string accepts a 0x prefix and underscore separators, so "0x1_0" reads as hex 10, which is
  // 16.
  EXPECT_EQ(U::of_string("0x1_0"), n(16));
  EXPECT_EQ(U::of_string("4611686018427387903"), U::max_natural);
  EXPECT_EQ(U::to_string(n(42)), "42");
  // of_float truncates toward zero before the sign check. -0.5 becomes 0 and is accepted, and 2.9
  // becomes 2. -1.5 becomes -1 and fails as negative.
  EXPECT_EQ(U::of_float(-0.5), U::zero);
  EXPECT_EQ(U::of_float(2.9), U::two);
  EXPECT_EQ(U::to_float(U::seven), 7.0);
  EXPECT_EQ(U::to_int(U::three), 3);
}

TEST(Unatural, Split) {
  using V = std::vector<std::int64_t>;
  // Each row gives n, p, the expected split into p parts, and the expected psplit. The parts
  // differ by at most one, with the larger ones last: 7 into 3 is 2,2,3. psplit drops zero parts,
  // so 2 into 4 gives only 1,1, and p = 0 gives nothing.
  const struct { std::int64_t n, p; V parts, positive; } cases[] = {
      {7, 3, {2, 2, 3}, {2, 2, 3}},
      {2, 4, {0, 0, 1, 1}, {1, 1}},
      {6, 3, {2, 2, 2}, {2, 2, 2}},
      {10, 4, {2, 2, 3, 3}, {2, 2, 3, 3}},
      {0, 2, {0, 0}, {}},
      {5, 0, {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ints(U::split(n(c.n), n(c.p))), c.parts) << c.n << " " << c.p;
    EXPECT_EQ(ints(U::psplit(n(c.n), n(c.p))), c.positive) << c.n << " " << c.p;
  }
}

}  // namespace
}  // namespace quillon::test::unatural_test

namespace quillon::Sample_natural {
// Port is a one-field record that exists only to check how a natural prints inside a record
// printer.
struct Port {
  Unatural::t number;
};
// The macro receives the namespace name, the type and its field list. The last test's expected
// "Sample_natural.Port 7" shows the result: the qualified name followed by the field value.
QUILLON_CONSTRUCTOR(Sample_natural, Port, (number))
}  // namespace quillon::Sample_natural

namespace quillon::test::unatural_test {
namespace {

// Both natural printers render a bare decimal with no wrapper. The record printer uses the same
// form for its field.
TEST(Unatural, PrintsAsAPlainInteger) {
  EXPECT_EQ(Format::asprintf("%a", Unatural_print::print_t, U::of_int(42)), "42");
  EXPECT_EQ(Format::asprintf("%a", Unatural_types_print::print_natural, U::zero), "0");
  EXPECT_EQ(Format::asprintf("%a", Og_printer::print<Sample_natural::Port>, Sample_natural::Port{U::seven}),
            "Sample_natural.Port 7");
}

}  // namespace
}  // namespace quillon::test::unatural_test
