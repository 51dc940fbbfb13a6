// assoc: the value a text stands for in a small constant table of (text, value) entries, compared exactly.
#pragma once
#include <iterator>
#include <optional>
#include <string_view>

namespace quillon {

namespace detail {
template <class Entry>
auto assoc_value(const Entry& entry) {
  const auto& [text, value] = entry;
  return value;
}
}  // namespace detail

// The value of the first entry whose text is `key`; absent when none is. An entry is anything that
// splits into (text, value): a std::pair, or a two-member record.
template <class Table>
auto assoc(const Table& table, std::string_view key) {
  using V = decltype(detail::assoc_value(*std::begin(table)));
  for (const auto& [text, value] : table)
    if (text == key) return std::optional<V>(value);
  return std::optional<V>();
}

}  // namespace quillon
