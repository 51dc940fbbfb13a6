// Ref<T>: a mutable cell, printed as "ref" followed by its contents.
#pragma once
#include <type_traits>
#include <utility>

namespace quillon {

template <class T>
struct Ref {
  T contents;
  friend bool operator==(const Ref& a, const Ref& b) { return a.contents == b.contents; }
};

// Stored in whole-value files as its contents.
template <class T>
const T& quillon_marshal_as(const Ref<T>& r) {
  return r.contents;
}
template <class T>
Ref<T> quillon_marshal_of(std::type_identity<Ref<T>>, T v) {
  return Ref<T>{std::move(v)};
}

}  // namespace quillon
