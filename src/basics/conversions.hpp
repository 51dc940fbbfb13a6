// The platform's text-to-number conversions and the checked integer arithmetic of design integers.
#pragma once
#include <cstdint>
#include <string_view>

namespace quillon {

// Design integers are 63-bit: every checked operation keeps its result inside this range.
inline constexpr std::int64_t min_int = -(std::int64_t{1} << 62);
inline constexpr std::int64_t max_int = (std::int64_t{1} << 62) - 1;

// Optional sign, then decimal digits or 0x/0o/0b (either case) and digits of that base,
// with `_` allowed after the first digit; the value must lie in min_int .. max_int.
// Anything else fails with Failure("int_of_string").
std::int64_t int_of_string(std::string_view text);

// `_` removed, then C strtod in the C locale over the whole text (hexadecimal floats,
// nan and inf as strtod reads them). Empty or left-over text fails with Failure("float_of_string").
double float_of_string(std::string_view text);

// a + b, a - b, a * b; a result outside min_int .. max_int fails with
// Failure("<operation>: integer overflow") instead of wrapping.
std::int64_t checked_add(std::int64_t a, std::int64_t b, std::string_view operation);
std::int64_t checked_sub(std::int64_t a, std::int64_t b, std::string_view operation);
std::int64_t checked_mul(std::int64_t a, std::int64_t b, std::string_view operation);

// x truncated toward zero; a NaN fails with Failure("<operation>: not a number") and a value
// outside min_int .. max_int with Failure("<operation>: integer overflow").
std::int64_t checked_int_of_float(double x, std::string_view operation);

}  // namespace quillon
