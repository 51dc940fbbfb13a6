// Mtlb_parser value: the one type of the MATLAB grammar's semantic values, an owning pointer to a
// value of any type, so that the engine moves a stack symbol by copying one word.
#pragma once
#include <cassert>
#include <cstddef>
#include <new>
#include <utility>

namespace quillon::Mtlb_parser {

// The engine copies a value only for the default action, which no typed rule uses: a copy is
// empty. A value is read as its own type through `as<T>()`, made empty on first access.
class value {
 public:
  value() = default;
  value(const value&) noexcept {}
  value& operator=(const value&) noexcept {
    reset();
    return *this;
  }
  value(value&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  value& operator=(value&& other) noexcept {
    if (this != &other) {
      reset();
      p_ = std::exchange(other.p_, nullptr);
    }
    return *this;
  }
  ~value() { reset(); }

  template <class T>
  T& as() {
    if (p_ == nullptr) p_ = new holder<T>();
    assert(dynamic_cast<holder<T>*>(p_) != nullptr);
    return static_cast<holder<T>*>(p_)->v;
  }
  template <class T>
  const T& as() const {
    assert(dynamic_cast<const holder<T>*>(p_) != nullptr);
    return static_cast<const holder<T>*>(p_)->v;
  }
  bool empty() const { return p_ == nullptr; }
  // Makes the value a T built from `from`, with no blank T assigned over first: the frequent
  // rules build their result in its holder (`$<self()>$.emplace<T>(...)`).
  template <class T, class U>
  void emplace(U&& from) {
    reset();
    p_ = new holder<T>(std::forward<U>(from));
  }
  // The value itself, whatever it holds: a rule that passes one of its symbols on unchanged takes
  // that symbol's holder (`$<self()>$ = std::move($<self()>1)`), moving no contents.
  value& self() { return *this; }

 private:
  struct base {
    virtual ~base() = default;
  };
  // Holders of one type are recycled through a per-thread free list: a parse makes and drops one
  // per reduction, and no more are alive at once than the stack holds.
  struct free_cell {
    free_cell* next;
  };
  struct free_list {
    free_cell* head = nullptr;
    free_list() = default;
    free_list(const free_list&) = delete;
    free_list& operator=(const free_list&) = delete;
    ~free_list() {
      while (head != nullptr) ::operator delete(std::exchange(head, head->next));
    }
  };
  template <class T>
  struct holder final : base {
    T v{};
    holder() = default;
    template <class U>
    explicit holder(U&& from) : v(std::forward<U>(from)) {}
    static free_list& spare() {
      thread_local free_list cells;
      return cells;
    }
    static void* operator new(std::size_t size) {
      free_list& f = spare();
      if (f.head == nullptr) return ::operator new(size);
      return std::exchange(f.head, f.head->next);
    }
    static void operator delete(void* p) { spare().head = ::new (p) free_cell{spare().head}; }
  };
  void reset() noexcept {
    delete p_;
    p_ = nullptr;
  }
  base* p_ = nullptr;
};

}  // namespace quillon::Mtlb_parser
