// Checked operations on natural numbers.
#include "basics/unatural.hpp"

#include <algorithm>
#include <cmath>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"

namespace quillon::Unatural {

using Unatural_types::to_natural;

t of_int(std::int64_t n) { return to_natural(n); }
std::int64_t to_int(t n) { return n.to_int(); }
t of_t(t n) { return n; }
t of_string(std::string_view text) { return to_natural(int_of_string(text)); }
std::string to_string(t n) { return std::to_string(n.to_int()); }

t of_float(double x) {
  // NaN is refused first: every comparison with NaN is false, so the sign test below would let it
  // through.
  if (std::isnan(x)) Unatural_types::natural_failwith("of_float", "not a number");
  if (std::trunc(x) < 0) Unatural_types::natural_failwith("of_int", "negative argument");
  return to_natural(checked_int_of_float(x, "Unatural.of_float"));
}

double to_float(t n) { return static_cast<double>(n.to_int()); }

t add(t a, t b) { return to_natural(checked_add(a.to_int(), b.to_int(), "Unatural.add")); }
// Both operands are non-negative, so the difference cannot overflow, and to_natural refuses a
// negative one: sub(2, 3) fails as "Unatural.of_int: negative argument", and so does pred(zero).
t sub(t a, t b) { return to_natural(a.to_int() - b.to_int()); }
t mul(t a, t b) { return to_natural(checked_mul(a.to_int(), b.to_int(), "Unatural.mul")); }

t div(t a, t b) {
  if (b.to_int() == 0) throw Division_by_zero();
  // Only exact quotients are results: div(6, 3) is 2, while div(7, 2) fails.
  if (a.to_int() % b.to_int() != 0) Unatural_types::natural_failwith("div", "not a natural result");
  return to_natural(a.to_int() / b.to_int());
}

t rem(t a, t b) {
  if (b.to_int() == 0) throw Division_by_zero();
  return to_natural(a.to_int() % b.to_int());
}

t min(t a, t b) { return std::min(a, b); }
t max(t a, t b) { return std::max(a, b); }
t succ(t a) { return add(a, one); }
t pred(t a) { return sub(a, one); }

// Euclid's algorithm by repeated remainder: gcd(12, 18) steps through (18, 12), (12, 6), (6, 0)
// and gives 6; gcd(0, 0) is 0.
t gcd(t a, t b) {
  while (b.to_int() != 0) {
    const t r = rem(a, b);
    a = b;
    b = r;
  }
  return a;
}

bool ge(t a, t b) { return a >= b; }
std::int64_t compare(t a, t b) { return a.to_int() - b.to_int(); }

std::vector<t> split(t n, t p) {
  // Each new part went in front of the list: build back to front, then reverse.
  std::vector<t> parts;
  std::int64_t r = n.to_int(), k = p.to_int();
  for (std::int64_t i = 0; i < p.to_int(); ++i) {
    if (r == 0) {
      parts.push_back(zero);
    } else {
      // Each nonzero part is what remains divided by the parts left, rounded up: n = 7, p = 3
      // takes 3, then 2, then 2, and the reversal gives [2, 2, 3]; n = 2, p = 4 gives [0, 0, 1,
      // 1].
      const std::int64_t q = r / k + (r % k == 0 ? 0 : 1);
      parts.push_back(to_natural(q));
      r -= q;
      k -= 1;
    }
  }
  std::reverse(parts.begin(), parts.end());
  return parts;
}

std::vector<t> psplit(t n, t p) {
  std::vector<t> parts = split(n, p);
  std::erase(parts, zero);
  return parts;
}

}  // namespace quillon::Unatural
