// Box<T>: an immutable, shared, value-semantic pointer for the children of recursive trees.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace quillon {

template <class T>
class Box {
 public:
  Box(const T& v) : p_(std::make_shared<const T>(v)) {}
  Box(T&& v) : p_(std::make_shared<const T>(std::move(v))) {}
  // A shared text straight from a literal (positions' file names).
  Box(const char* s) requires std::is_same_v<T, std::string> : p_(std::make_shared<const T>(s)) {}
  const T& operator*() const { return *p_; }
  const T* operator->() const { return p_.get(); }
  const T& get() const { return *p_; }
  friend bool operator==(const Box& a, const Box& b) { return a.p_ == b.p_ || *a.p_ == *b.p_; }

 private:
  std::shared_ptr<const T> p_;
};

}  // namespace quillon
