// The platform's text-to-number conversions and the checked integer arithmetic of design integers.
#include "basics/conversions.hpp"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "basics/errors.hpp"

namespace quillon {

namespace {

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

[[noreturn]] void overflow(std::string_view operation) {
  throw Failure(std::string(operation) + ": integer overflow");
}

std::int64_t in_range(std::int64_t r, bool overflowed, std::string_view operation) {
  if (overflowed || r < min_int || r > max_int) overflow(operation);
  return r;
}

// strtod must not follow the user's locale (a decimal comma would change what is accepted).
locale_t c_locale() {
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t{});
  return loc;
}

}  // namespace

std::int64_t int_of_string(std::string_view text) {
  const auto fail = [] { throw Failure("int_of_string"); };
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i + 1 < text.size() && text[i] == '0') {
    switch (text[i + 1]) {
      case 'x': case 'X': base = 16; break;
      case 'o': case 'O': base = 8; break;
      case 'b': case 'B': base = 2; break;
      default: break;
    }
    if (base != 10) i += 2;
  }
  // The magnitude may reach 2^62 only for a negative value.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 62 : static_cast<std::uint64_t>(max_int);
  std::uint64_t magnitude = 0;
  bool first = true;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '_' && !first) continue;
    const int d = digit_value(c);
    if (d >= base) fail();
    const auto b = static_cast<std::uint64_t>(base), v = static_cast<std::uint64_t>(d);
    if (magnitude > (limit - v) / b) fail();
    magnitude = magnitude * b + v;
    first = false;
  }
  if (first) fail();
  return negative ? -static_cast<std::int64_t>(magnitude - 1) - 1 : static_cast<std::int64_t>(magnitude);
}

double float_of_string(std::string_view text) {
  std::string buf;
  buf.reserve(text.size());
  for (char c : text)
    if (c != '_') buf.push_back(c);
  if (buf.empty()) throw Failure("float_of_string");
  char* end = nullptr;
  const double d = strtod_l(buf.c_str(), &end, c_locale());
  // A NUL byte inside the text also stops strtod short of the end.
  if (end != buf.data() + buf.size()) throw Failure("float_of_string");
  return d;
}

std::int64_t checked_add(std::int64_t a, std::int64_t b, std::string_view operation) {
  std::int64_t r = 0;
  const bool o = __builtin_add_overflow(a, b, &r);
  return in_range(r, o, operation);
}

std::int64_t checked_sub(std::int64_t a, std::int64_t b, std::string_view operation) {
  std::int64_t r = 0;
  const bool o = __builtin_sub_overflow(a, b, &r);
  return in_range(r, o, operation);
}

std::int64_t checked_mul(std::int64_t a, std::int64_t b, std::string_view operation) {
  std::int64_t r = 0;
  const bool o = __builtin_mul_overflow(a, b, &r);
  return in_range(r, o, operation);
}

std::int64_t checked_int_of_float(double x, std::string_view operation) {
  if (std::isnan(x)) throw Failure(std::string(operation) + ": not a number");
  const double t = std::trunc(x);
  // Both bounds are exact doubles (powers of two), so the comparison is exact.
  if (t < -0x1p62 || t >= 0x1p62) overflow(operation);
  return static_cast<std::int64_t>(t);
}

}  // namespace quillon
