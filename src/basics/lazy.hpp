// Lazy<T>: a value computed on first use and shared by every copy, so that printing can tell
// a computed value from one still pending without forcing it.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "basics/errors.hpp"

namespace quillon {

template <class T>
class Lazy {
 public:
  explicit Lazy(std::function<T()> thunk) : s_(std::make_shared<state>()) { s_->thunk = std::move(thunk); }
  static Lazy from_val(T v) {
    Lazy l;
    l.s_->value.emplace(std::move(v));
    return l;
  }
  // A thunk that throws leaves the value pending; a thunk that forces its own value fails
  // instead of recursing without end.
  const T& force() const {
    if (!s_->value) {
      if (s_->forcing) throw Invalid_argument("Lazy.force: value depends on itself");
      s_->forcing = true;
      try {
        T v = s_->thunk();
        s_->value.emplace(std::move(v));
      } catch (...) {
        s_->forcing = false;
        throw;
      }
      s_->forcing = false;
      s_->thunk = nullptr;
    }
    return *s_->value;
  }
  bool is_val() const { return s_->value.has_value(); }

 private:
  Lazy() : s_(std::make_shared<state>()) {}
  struct state {
    std::optional<T> value;
    std::function<T()> thunk;
    bool forcing = false;
  };
  std::shared_ptr<state> s_;
};

}  // namespace quillon
