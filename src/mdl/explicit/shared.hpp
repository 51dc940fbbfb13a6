// Shared<T>: one mutable value held by every model that was built from it, so that a change made
// through one holder shows through all of them (the binding tables of the explicit model).
#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "basics/og_printer.hpp"
#include "basics/pool.hpp"

namespace quillon {

// Copying shares the value; == compares values. Printing and whole-value files see the value itself.
template <class T>
class Shared {
 public:
  // Blocks hold several tables each: value and count come from the pool of tree nodes.
  Shared() : p_(std::allocate_shared<T>(Pool::allocator<T>{})) {}
  Shared(T v) : p_(std::allocate_shared<T>(Pool::allocator<T>{}, std::move(v))) {}
  T& operator*() const { return *p_; }
  T* operator->() const { return p_.get(); }
  T& get() const { return *p_; }
  friend bool operator==(const Shared& a, const Shared& b) { return a.p_ == b.p_ || *a.p_ == *b.p_; }

 private:
  std::shared_ptr<T> p_;
};

template <class T, class Sub>
void quillon_print(Og_printer::context c, Format::formatter& f, const Shared<T>& v, const Sub& sub) {
  sub(c, f, *v);
}
template <class T>
const T& quillon_marshal_as(const Shared<T>& v) {
  return *v;
}
template <class T>
Shared<T> quillon_marshal_of(std::type_identity<Shared<T>>, T v) {
  return Shared<T>(std::move(v));
}

}  // namespace quillon
