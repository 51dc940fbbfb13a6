// Array<T>: a sequence that prints as an array ("[| ... |]") where a std::vector prints as a list.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "basics/describe.hpp"

namespace quillon {

// Only the printed form differs from std::vector; everything else is the vector's.
template <class T>
struct Array : std::vector<T> {
  using std::vector<T>::vector;
  Array() = default;
  explicit Array(std::vector<T> v) : std::vector<T>(std::move(v)) {}
};

}  // namespace quillon

namespace quillon::describe {
template <class T>
struct hasher<Array<T>> {
  std::size_t operator()(const Array<T>& v) const { return hasher<std::vector<T>>{}(v); }
};
}  // namespace quillon::describe
