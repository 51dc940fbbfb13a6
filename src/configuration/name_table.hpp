// Small fixed tables from texts to values and back, looked up by exact comparison.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include "basics/assoc.hpp"

namespace quillon::Configuration::detail {

template <class V>
struct named {
  std::string_view name;
  V value;
};

// The value of the first entry with that exact name.
template <class V, std::size_t N>
std::optional<V> value_of_name(const named<V> (&table)[N], std::string_view name) {
  return assoc(table, name);
}

// The name of the first entry with that value: the canonical name when the table lists it first.
template <class V, std::size_t N>
std::optional<std::string_view> name_of_value(const named<V> (&table)[N], const V& value) {
  for (const auto& entry : table)
    if (entry.value == value) return entry.name;
  return std::nullopt;
}

}  // namespace quillon::Configuration::detail
