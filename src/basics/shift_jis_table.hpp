// The Shift-JIS table: every Shift-JIS code (a single byte, or lead byte * 256 + trail byte)
// with its code point, as two sorted constant arrays looked up by binary search.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace quillon::Shift_jis_table {

struct pair {
  std::uint16_t code;
  std::uint16_t unicode;
};

inline constexpr std::size_t size = 7069;

extern const std::array<pair, size> by_code;     // ascending codes
extern const std::array<pair, size> by_unicode;  // ascending code points

// The code point of a Shift-JIS code, if the table holds the code.
inline std::optional<std::int64_t> unicode_of_code(std::int64_t code) {
  auto it = std::lower_bound(by_code.begin(), by_code.end(), code,
                             [](const pair& p, std::int64_t c) { return p.code < c; });
  if (it == by_code.end() || it->code != code) return std::nullopt;
  return it->unicode;
}

// The Shift-JIS code of a code point, if the table holds the code point.
inline std::optional<std::int64_t> code_of_unicode(std::int64_t unicode) {
  auto it = std::lower_bound(by_unicode.begin(), by_unicode.end(), unicode,
                             [](const pair& p, std::int64_t u) { return p.unicode < u; });
  if (it == by_unicode.end() || it->unicode != unicode) return std::nullopt;
  return it->code;
}

}  // namespace quillon::Shift_jis_table
