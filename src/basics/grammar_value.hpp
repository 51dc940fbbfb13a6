// Grammar_value: the one type of a generated parser's semantic values, an owning pointer to a
// value of any type, so that the parsing engine moves a stack symbol by copying one word.
#pragma once
#include <cassert>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <variant>

namespace quillon::Grammar_value {

// One semantic value of the parser's stack, of any type, behind one owning pointer: moving a stack
// slot copies a word, with no dispatch on the symbol. The parser copies `$1` into the rule's result
// before each action; a copy is empty, since every action sets its own result. An empty value read
// as T first becomes a T of its own (the result of a rule whose action sets nothing).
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
  // Makes the value a T built from `from`: a rule's result is built in its holder, with no blank
  // value first (`$<self()>$.emplace<T>(...)`).
  template <class T, class... U>
  void emplace(U&&... from) {
    reset();
    p_ = new holder<T>(std::forward<U>(from)...);
  }
  // The value itself, whatever it holds: a rule whose result is one of its symbols of the same
  // type takes that symbol's holder (`$<self()>$ = std::move($<self()>1)`) instead of moving
  // the contents into a holder of its own.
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
  // The value a holder starts with, before the action assigns the rule's result: a variant whose
  // first constructor has no default (a Box) starts as its first constructor that has one.
  template <class T>
  static T blank() {
    if constexpr (std::is_default_constructible_v<T>)
      return T{};
    else
      return blank_alternative<T>(std::make_index_sequence<std::variant_size_v<T>>{});
  }
  template <class T, std::size_t... I>
  static T blank_alternative(std::index_sequence<I...>) {
    constexpr std::size_t first = [] {
      constexpr bool has_default[] = {std::is_default_constructible_v<std::variant_alternative_t<I, T>>...};
      std::size_t k = 0;
      while (!has_default[k]) ++k;
      return k;
    }();
    return T(std::in_place_index<first>);
  }
  template <class T>
  struct holder final : base {
    holder() : v(blank<T>()) {}
    template <class... U>
    explicit holder(U&&... from) : v(std::forward<U>(from)...) {}
    T v;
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

}  // namespace quillon::Grammar_value
