// Box<T>: a shared, value-semantic pointer for the children of recursive trees; its value never
// changes while it is shared.
#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "basics/pool.hpp"

namespace quillon {

// Copying shares the value; == compares values. The value and its count live in one pooled
// block. Counts are atomic, so Boxes may be shared and dropped across threads.
template <class T>
class Box {
 public:
  Box(const T& v) : p_(make(v)) {}
  Box(T&& v) : p_(make(std::move(v))) {}
  // A shared text straight from a literal (positions' file names).
  Box(const char* s) requires std::is_same_v<T, std::string> : p_(make(s)) {}
  // The value built in its block from what `build()` returns, with no move in between.
  template <class F>
    requires std::is_same_v<std::invoke_result_t<F>, T>
  Box(std::in_place_t, F&& build) : p_(make_from(std::forward<F>(build))) {}
  Box(const Box& o) noexcept : p_(o.p_) {
    if (p_) p_->count.fetch_add(1, std::memory_order_relaxed);
  }
  Box(Box&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  Box& operator=(const Box& o) noexcept {
    Box copy(o);
    std::swap(p_, copy.p_);
    return *this;
  }
  Box& operator=(Box&& o) noexcept {
    Box moved(std::move(o));
    std::swap(p_, moved.p_);
    return *this;
  }
  ~Box() {
    if (p_) release(p_);
  }

  // The value to change in place when this Box alone holds it, so that nobody sees the change;
  // null when it is shared.
  T* sole_value() noexcept { return p_->count.load(std::memory_order_acquire) == 1 ? &p_->value : nullptr; }

  const T& operator*() const { return p_->value; }
  const T* operator->() const { return &p_->value; }
  const T& get() const { return p_->value; }
  friend bool operator==(const Box& a, const Box& b) { return a.p_ == b.p_ || a.p_->value == b.p_->value; }

 private:
  struct node {
    std::atomic<std::size_t> count;
    T value;  // changed only through sole_value
  };

  template <class... A>
  static node* make(A&&... a) {
    return make_from([&]() -> T { return T(std::forward<A>(a)...); });
  }

  template <class F>
  static node* make_from(F&& build) {
    void* m = Pool::allocate(sizeof(node), alignof(node));
    try {
      return ::new (m) node{{1}, std::forward<F>(build)()};
    } catch (...) {
      Pool::deallocate(m, sizeof(node), alignof(node));
      throw;
    }
  }

  static void release(node* p) noexcept {
    // A count of one is ours alone: nobody else can raise it, so the locked decrement is spared.
    if (p->count.load(std::memory_order_acquire) != 1 && p->count.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    p->~node();
    Pool::deallocate(p, sizeof(node), alignof(node));
  }

  node* p_;
};

}  // namespace quillon
