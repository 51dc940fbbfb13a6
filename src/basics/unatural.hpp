// Checked operations on natural numbers: every result that would leave 0 .. max_int fails
// with a message naming the operation, so no negative count travels between stages.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "basics/unatural_types.hpp"

namespace quillon::Unatural {

using t = Unatural_types::natural;
using Unatural_types::literal;

inline constexpr t zero = literal(0), one = literal(1), two = literal(2), three = literal(3),
                   four = literal(4), five = literal(5), six = literal(6), seven = literal(7),
                   eight = literal(8), nine = literal(9);
inline constexpr t min_natural = literal(0);
inline constexpr t max_natural = literal((std::int64_t{1} << 62) - 1);

t of_int(std::int64_t n);
std::int64_t to_int(t n);
t of_t(t n);
// Read as int_of_string reads integers; a negative value fails as of_int does.
t of_string(std::string_view text);
std::string to_string(t n);
// Truncated toward zero; -0.5 gives 0, -1.5 fails; NaN and values beyond max_int fail.
t of_float(double x);
double to_float(t n);

t add(t a, t b);
t sub(t a, t b);
t mul(t a, t b);
// The exact quotient; a remainder fails with "Unatural.div: not a natural result";
// b = 0 raises Division_by_zero.
t div(t a, t b);
t rem(t a, t b);
t min(t a, t b);
t max(t a, t b);
t succ(t a);
t pred(t a);
t gcd(t a, t b);
bool ge(t a, t b);
// a - b itself, not reduced to -1, 0, 1.
std::int64_t compare(t a, t b);

// n spread over p parts as evenly as possible: the zero parts first, then the others ascending.
std::vector<t> split(t n, t p);
// split without its zero parts.
std::vector<t> psplit(t n, t p);

}  // namespace quillon::Unatural
