// assoc: the value a text stands for in a small constant table of (text, value) pairs, compared exactly.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace quillon {

// The value of the first pair whose text is `key`; absent when none is.
template <class V, std::size_t N>
std::optional<V> assoc(const std::array<std::pair<std::string_view, V>, N>& table, std::string_view key) {
  for (const auto& [text, value] : table)
    if (text == key) return value;
  return std::nullopt;
}

}  // namespace quillon
