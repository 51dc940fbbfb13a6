// Text-to-number conversions and checked integer arithmetic.
#include "basics/conversions.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "basics/errors.hpp"
#include "error_text.hpp"

namespace quillon::test::conversions_test {
namespace {

template <class F>
std::string failure_of(F&& f) { return error_text<Failure>(f); }

TEST(IntOfString, Accepted) {
  // max_int is 4611686018427387903, that is 2^62 - 1, and min_int is -2^62. Underscores may follow
  // the first digit anywhere, repeated or trailing, and the prefixes 0x, 0o and 0b take either
  // case.
  const struct { std::string text; std::int64_t value; } cases[] = {
      {"0", 0}, {"123", 123}, {"-123", -123}, {"+7", 7}, {"007", 7},
      {"1_000", 1000}, {"1__0_", 10},
      {"0x7fff_ffff", 0x7fffffff}, {"0XfF", 255}, {"-0x10", -16},
      {"0o17", 15}, {"0O7", 7}, {"0b101", 5}, {"0B1_0", 2},
      {"4611686018427387903", max_int}, {"-4611686018427387904", min_int},
      {"0x3fff_ffff_ffff_ffff", max_int}, {"-0x4000000000000000", min_int},
  };
  for (const auto& c : cases) EXPECT_EQ(int_of_string(c.text), c.value) << c.text;
}

TEST(IntOfString, Refused) {
  // An underscore may not lead the digits, even after a prefix or a sign. "0x4000000000000000" is
  // refused while its negation is accepted, since 2^62 fits only as min_int. Text with spaces or
  // an embedded NUL byte is refused too.
  const std::string cases[] = {
      "", "-", "+", "_1", "-_1", "--1", "0x", "0x_1", "0b102", "0o8", "0xg", "0u5",
      "4611686018427387904", "-4611686018427387905", "0x4000000000000000",
      "99999999999999999999999", "0xffffffffffffffffffff",
      "1.5", " 1", "1 ", "12a", std::string("1\0", 2),
  };
  // Every refusal carries just the text int_of_string.
  for (const auto& c : cases) EXPECT_EQ(failure_of([&] { int_of_string(c); }), "int_of_string") << c;
}

TEST(FloatOfString, Accepted) {
  const struct { std::string text; double value; } cases[] = {
      {"1e3", 1000.0}, {"0x1p3", 8.0}, {"1.5", 1.5}, {"1_000.5", 1000.5}, {".5", 0.5}, {"5.", 5.0},
      {"-2", -2.0}, {"inf", INFINITY}, {"-inf", -INFINITY}, {"infinity", INFINITY}, {"1e500", INFINITY},
      {" 1.5", 1.5},  // strtod skips leading white space
  };
  for (const auto& c : cases) EXPECT_EQ(float_of_string(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isnan(float_of_string("nan")));
  // signbit tells -0.0 from 0.0, which EXPECT_EQ would take as equal.
  EXPECT_TRUE(std::signbit(float_of_string("-0.0")));
}

TEST(FloatOfString, Refused) {
  const std::string cases[] = {"", "_", "1.5x", "x", "1.5 ", "1,5", "e3", std::string("1.5\0", 4)};
  for (const auto& c : cases) EXPECT_EQ(failure_of([&] { float_of_string(c); }), "float_of_string") << c;
}

TEST(FloatOfString, IgnoresTheUserLocale) {
  // setlocale's returned string can be overwritten by later calls, so it is copied before the
  // locale changes.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma installed";
  const double d = float_of_string("1.5");
  const std::string comma = failure_of([] { float_of_string("1,5"); });
  // The saved locale is put back before any expectation is checked.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(d, 1.5);
  EXPECT_EQ(comma, "float_of_string");
}

TEST(CheckedArithmetic, ResultsInRange) {
  EXPECT_EQ(checked_add(max_int - 1, 1, "op"), max_int);
  EXPECT_EQ(checked_sub(min_int + 1, 1, "op"), min_int);
  // -(2^31) times 2^31 is -2^62, exactly min_int; -2.7 truncates toward zero to -2; -0x1p62 is
  // -2^62 again.
  EXPECT_EQ(checked_mul(-(std::int64_t{1} << 31), std::int64_t{1} << 31, "op"), min_int);
  EXPECT_EQ(checked_int_of_float(-2.7, "op"), -2);
  EXPECT_EQ(checked_int_of_float(-0x1p62, "op"), min_int);
}

TEST(CheckedArithmetic, OverflowFails) {
  // max_int + 1 fits in 64 bits yet leaves the 63-bit range, while INT64_MAX + 1 leaves 64 bits;
  // both give the name passed in followed by "integer overflow".
  EXPECT_EQ(failure_of([] { checked_add(max_int, 1, "Sum"); }), "Sum: integer overflow");
  EXPECT_EQ(failure_of([] { checked_add(INT64_MAX, 1, "Sum"); }), "Sum: integer overflow");
  EXPECT_EQ(failure_of([] { checked_sub(min_int, 1, "Diff"); }), "Diff: integer overflow");
  EXPECT_EQ(failure_of([] { checked_mul(std::int64_t{1} << 31, std::int64_t{1} << 31, "Prod"); }),
            "Prod: integer overflow");
  EXPECT_EQ(failure_of([] { checked_mul(INT64_MIN, -1, "Prod"); }), "Prod: integer overflow");
  // NaN has its own message; 0x1p62 is 2^62, one past max_int, and -infinity is out of range too.
  EXPECT_EQ(failure_of([] { checked_int_of_float(NAN, "Conv"); }), "Conv: not a number");
  EXPECT_EQ(failure_of([] { checked_int_of_float(0x1p62, "Conv"); }), "Conv: integer overflow");
  EXPECT_EQ(failure_of([] { checked_int_of_float(-INFINITY, "Conv"); }), "Conv: integer overflow");
}

}  // namespace
}  // namespace quillon::test::conversions_test
