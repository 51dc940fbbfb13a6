// The natural-number type: a design integer that can never be negative.
#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace quillon::Format {
class formatter;
}
namespace quillon::Og_printer {
enum class context;
}

namespace quillon::Unatural_types {

class natural;
natural to_natural(std::int64_t n);

// Made only by the checked conversions (to_natural, Unatural::of_int ...), by `literal`
// for constants, or by default as 0.
class natural {
 public:
  constexpr natural() = default;
  constexpr std::int64_t to_int() const { return value_; }
  friend constexpr bool operator==(natural, natural) = default;
  friend constexpr auto operator<=>(natural, natural) = default;

 private:
  constexpr explicit natural(std::int64_t v) : value_(v) {}
  friend natural to_natural(std::int64_t n);
  friend consteval natural literal(std::int64_t n);
  std::int64_t value_ = 0;
};

// Raises Failure("Unatural.<operation>: <reason>").
[[noreturn]] void natural_failwith(std::string_view operation, std::string_view reason);

// n itself when n >= 0; otherwise fails with "Unatural.of_int: negative argument".
natural to_natural(std::int64_t n);

// A natural constant checked at compile time.
consteval natural literal(std::int64_t n) {
  if (n < 0) throw "negative natural literal";
  return natural(n);
}

// The structural printer prints a natural as a plain integer ("%i").
void quillon_print(Og_printer::context c, Format::formatter& f, natural n);

// Whole-value files store a natural as its integer, checked again when it is read back.
inline std::int64_t quillon_marshal_as(natural n) { return n.to_int(); }
inline natural quillon_marshal_of(std::type_identity<natural>, std::int64_t v) { return to_natural(v); }

}  // namespace quillon::Unatural_types

template <>
struct std::hash<quillon::Unatural_types::natural> {
  std::size_t operator()(quillon::Unatural_types::natural n) const noexcept {
    return std::hash<std::int64_t>{}(n.to_int());
  }
};
