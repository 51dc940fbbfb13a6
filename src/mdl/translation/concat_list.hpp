// Concat_list: the concatenation list that accumulates generated code, with constant-time append.
//
// A clist is `List` of a shared immutable linked list, or `Concat` of two clists. Code is long,
// not deep: a system of n blocks is a chain of n Concat nodes and a leaf list may hold a million
// instructions, so every walk below (length, flattening, iteration, map, equality, storage and
// destruction) uses an explicit stack instead of recursion.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "basics/errors.hpp"

namespace quillon::Concat_list {

// An immutable singly linked list whose cells are shared: putting an element in front copies
// nothing. Each cell knows the length of the list it starts.
template <class T>
class plist {
  struct cell {
    T head;
    std::shared_ptr<const cell> tail;
    std::size_t size;
  };

 public:
  plist() = default;
  plist(const plist&) = default;
  plist(plist&&) noexcept = default;
  plist& operator=(const plist&) = default;
  plist& operator=(plist&& o) noexcept {
    plist old(std::move(*this));
    first_ = std::move(o.first_);
    return *this;
  }
  // A long chain of cells is released one cell at a time, never by recursion.
  ~plist() {
    std::shared_ptr<const cell> p = std::move(first_);
    while (p && p.use_count() == 1) {
      std::shared_ptr<const cell> next = std::move(const_cast<cell&>(*p).tail);
      p = std::move(next);
    }
  }

  static plist of_vector(const std::vector<T>& v) {
    plist l;
    for (auto it = v.rbegin(); it != v.rend(); ++it) l = cons(*it, l);
    return l;
  }
  static plist of_vector(std::vector<T>&& v) {
    plist l;
    for (auto it = v.rbegin(); it != v.rend(); ++it) l = cons(std::move(*it), l);
    return l;
  }
  // The list of n elements that next() gives in turn, built front to back.
  template <class F>
  static plist generate(std::size_t n, F&& next) {
    plist l;
    std::shared_ptr<cell> last;
    for (std::size_t i = 0; i < n; ++i) {
      auto c = std::make_shared<cell>(cell{next(), nullptr, n - i});
      if (last)
        last->tail = c;
      else
        l.first_ = c;
      last = std::move(c);
    }
    return l;
  }
  static plist cons(T x, const plist& l) {
    plist r;
    const std::size_t n = l.size() + 1;
    r.first_ = std::make_shared<cell>(cell{std::move(x), l.first_, n});
    return r;
  }

  bool empty() const { return !first_; }
  std::size_t size() const { return first_ ? first_->size : 0; }
  const T& front() const { return first_->head; }
  std::vector<T> to_vector() const {
    std::vector<T> v;
    v.reserve(size());
    for (const T& x : *this) v.push_back(x);
    return v;
  }

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    const_iterator() = default;
    explicit const_iterator(const cell* c) : c_(c) {}
    const T& operator*() const { return c_->head; }
    const T* operator->() const { return &c_->head; }
    const_iterator& operator++() {
      c_ = c_->tail.get();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++*this;
      return old;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.c_ == b.c_; }

   private:
    const cell* c_ = nullptr;
  };
  const_iterator begin() const { return const_iterator(first_.get()); }
  const_iterator end() const { return const_iterator(); }

  // The same cells (used to tell that an operation returned its argument itself).
  bool same_cells(const plist& o) const { return first_ == o.first_; }

  friend bool operator==(const plist& a, const plist& b) {
    if (a.size() != b.size()) return false;
    auto i = a.begin();
    auto j = b.begin();
    for (; i != a.end(); ++i, ++j)
      if (!(*i == *j)) return false;
    return true;
  }

 private:
  std::shared_ptr<const cell> first_;
};

template <class T>
class clist;

template <class T>
struct List {
  plist<T> elements;
};
template <class T>
struct Concat {
  clist<T> left;
  clist<T> right;
};

// A handle on a shared immutable node, List (tag 0) or Concat (tag 1). Copying shares the node.
template <class T>
class clist {
 public:
  using node = std::variant<List<T>, Concat<T>>;

  clist() : node_(empty_node()) {}
  clist(List<T> l) : node_(std::make_shared<node>(std::in_place_index<0>, std::move(l))) {}
  clist(Concat<T> c) : node_(std::make_shared<node>(std::in_place_index<1>, std::move(c))) {}
  clist(const clist&) = default;
  clist(clist&&) noexcept = default;
  clist& operator=(const clist&) = default;
  clist& operator=(clist&& o) noexcept {
    clist old(std::move(*this));
    node_ = std::move(o.node_);
    return *this;
  }
  ~clist() { release(std::move(node_)); }

  std::size_t index() const { return node_->index(); }
  bool is_list() const { return node_->index() == 0; }
  const List<T>& as_list() const { return std::get<0>(*node_); }
  const Concat<T>& as_concat() const { return std::get<1>(*node_); }
  const node& get() const { return *node_; }
  // The very same node (an operation that returns its argument itself).
  bool same_node(const clist& o) const { return node_ == o.node_; }
  // `List` of the empty list.
  bool is_empty_list() const { return is_list() && as_list().elements.empty(); }

 private:
  static const std::shared_ptr<const node>& empty_node() {
    static const std::shared_ptr<const node> e = std::make_shared<node>(std::in_place_index<0>, List<T>{});
    return e;
  }
  // Concat nodes held by nobody else are taken apart here, their sides queued instead of
  // destroyed inside their parent's destructor.
  static void release(std::shared_ptr<const node> n) {
    if (!n || n.use_count() != 1 || n->index() != 1) return;
    std::vector<std::shared_ptr<const node>> pending;
    pending.push_back(std::move(n));
    while (!pending.empty()) {
      std::shared_ptr<const node> p = std::move(pending.back());
      pending.pop_back();
      if (p.use_count() == 1 && p->index() == 1) {
        auto& c = std::get<1>(const_cast<node&>(*p));
        pending.push_back(std::move(c.left.node_));
        pending.push_back(std::move(c.right.node_));
      }
    }
  }

  std::shared_ptr<const node> node_;
};

// Calls on_list(list) for every List of c in sequence order (left before right).
template <class T, class F>
void for_each_leaf(const clist<T>& c, F&& on_list) {
  std::vector<const clist<T>*> stack{&c};
  while (!stack.empty()) {
    const clist<T>* n = stack.back();
    stack.pop_back();
    if (n->is_list()) {
      on_list(n->as_list().elements);
    } else {
      stack.push_back(&n->as_concat().right);
      stack.push_back(&n->as_concat().left);
    }
  }
}

template <class T>
clist<T> list(std::vector<T> l) {
  return List<T>{plist<T>::of_vector(std::move(l))};
}

// The first matching rule wins: an empty List side gives the other side itself; a one-element
// left List is merged in front of a right List; otherwise a Concat of the two, unchanged.
template <class T>
clist<T> concat(const clist<T>& left, const clist<T>& right) {
  if (left.is_empty_list()) return right;
  if (right.is_empty_list()) return left;
  if (left.is_list() && right.is_list() && left.as_list().elements.size() == 1)
    return List<T>{plist<T>::cons(left.as_list().elements.front(), right.as_list().elements)};
  return Concat<T>{left, right};
}

// The element lands in the leftmost List and every level of the left spine is simplified again
// on the way back, so the spine is rebuilt: the time is the depth of that spine.
template <class T>
clist<T> cons(const T& x, const clist<T>& c) {
  std::vector<const Concat<T>*> spine;
  const clist<T>* n = &c;
  while (!n->is_list()) {
    spine.push_back(&n->as_concat());
    n = &n->as_concat().left;
  }
  clist<T> r = List<T>{plist<T>::cons(x, n->as_list().elements)};
  for (auto it = spine.rbegin(); it != spine.rend(); ++it) r = concat(r, (*it)->right);
  return r;
}

template <class T>
clist<T> cons_list(const std::vector<T>& l, const clist<T>& c) {
  if (l.empty()) return c;
  return concat(list(l), c);
}

template <class T>
std::size_t length(const clist<T>& c) {
  std::size_t n = 0;
  for_each_leaf(c, [&](const plist<T>& l) { n += l.size(); });
  return n;
}

template <class T>
std::vector<T> list_of_clist(const clist<T>& c) {
  std::vector<T> v;
  v.reserve(length(c));
  for_each_leaf(c, [&](const plist<T>& l) {
    for (const T& x : l) v.push_back(x);
  });
  return v;
}

template <class T>
clist<T> clist_of_lists(const std::vector<std::vector<T>>& ls) {
  clist<T> acc;
  for (const auto& l : ls) acc = concat(acc, list(l));
  return acc;
}

template <class T, class F>
void iter(F&& f, const clist<T>& c) {
  for_each_leaf(c, [&](const plist<T>& l) {
    for (const T& x : l) f(x);
  });
}

// A right side meets the function before its left side; the results are joined by concat.
template <class T, class F>
auto map(F&& f, const clist<T>& c) -> clist<std::decay_t<std::invoke_result_t<F&, const T&>>> {
  using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
  struct frame {
    const clist<T>* node;
    bool sides_done;
  };
  std::vector<frame> stack{{&c, false}};
  std::vector<clist<R>> results;
  while (!stack.empty()) {
    frame fr = stack.back();
    stack.pop_back();
    if (fr.node->is_list()) {
      std::vector<R> mapped;
      mapped.reserve(fr.node->as_list().elements.size());
      for (const T& x : fr.node->as_list().elements) mapped.push_back(f(x));
      results.push_back(list(std::move(mapped)));
    } else if (!fr.sides_done) {
      stack.push_back({fr.node, true});
      stack.push_back({&fr.node->as_concat().left, false});
      stack.push_back({&fr.node->as_concat().right, false});
    } else {
      clist<R> left = std::move(results.back());
      results.pop_back();
      clist<R> right = std::move(results.back());
      results.pop_back();
      results.push_back(concat(left, right));
    }
  }
  return std::move(results.back());
}

// Structural equality: the same tree shape holding equal elements.
template <class T>
bool operator==(const clist<T>& a, const clist<T>& b) {
  std::vector<std::pair<const clist<T>*, const clist<T>*>> stack{{&a, &b}};
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    if (x->same_node(*y)) continue;
    if (x->index() != y->index()) return false;
    if (x->is_list()) {
      if (!(x->as_list().elements == y->as_list().elements)) return false;
    } else {
      stack.push_back({&x->as_concat().right, &y->as_concat().right});
      stack.push_back({&x->as_concat().left, &y->as_concat().left});
    }
  }
  return true;
}

// ---- Whole-value storage ------------------------------------------------------------------
// A clist is stored as the flat sequence of its nodes in post-order (a List with its elements,
// a Concat as a marker that joins the two clists before it) and rebuilt with an explicit stack,
// so the stored tree has exactly the shape of the written one. The bytes are those of a
// std::vector<stored_node<T>>, but they are written from the tree and read into it directly:
// a code model of millions of instructions is never copied whole on the way.

template <class T>
struct stored_list {
  std::vector<T> elements;
  QUILLON_TEMPLATE_RECORD(Concat_list, stored_list, (elements))
};
struct stored_concat {
  bool marker = true;  // one byte, so that a count of nodes is checked against the bytes left
};
QUILLON_RECORD(Concat_list, stored_concat, (marker))
template <class T>
using stored_node = std::variant<stored_list<T>, stored_concat>;

namespace detail {
// One level of nesting of the stream, as the generic layout counts them.
template <class Stream>
struct nesting {
  explicit nesting(Stream& s) : stream(s) { stream.enter(); }
  ~nesting() { stream.leave(); }
  nesting(const nesting&) = delete;
  nesting& operator=(const nesting&) = delete;
  Stream& stream;
};

// Calls on_list(list) and on_concat() for the nodes of c in post-order.
template <class T, class L, class K>
void for_each_node_post_order(const clist<T>& c, L&& on_list, K&& on_concat) {
  struct frame {
    const clist<T>* node;
    bool sides_done;
  };
  std::vector<frame> stack{{&c, false}};
  while (!stack.empty()) {
    frame fr = stack.back();
    stack.pop_back();
    if (fr.node->is_list()) {
      on_list(fr.node->as_list().elements);
    } else if (!fr.sides_done) {
      stack.push_back({fr.node, true});
      stack.push_back({&fr.node->as_concat().right, false});
      stack.push_back({&fr.node->as_concat().left, false});
    } else {
      on_concat();
    }
  }
}
}  // namespace detail

template <class T>
constexpr std::size_t quillon_marshal_min_bytes(std::type_identity<clist<T>>) {
  return 8;  // the count of nodes
}

template <class Out, class T>
void quillon_marshal_save(Out& out, const clist<T>& c) {
  using detail::nesting;
  std::size_t nodes = 0;
  detail::for_each_node_post_order(c, [&](const plist<T>&) { ++nodes; }, [&] { ++nodes; });
  const nesting<Out> sequence(out);
  out.u64(nodes);
  detail::for_each_node_post_order(
      c,
      [&](const plist<T>& l) {
        const nesting<Out> node(out);
        out.u32(0);
        const nesting<Out> record(out);
        const nesting<Out> elements(out);
        out.u64(l.size());
        for (const T& x : l) out.element(x);
      },
      [&] {
        const nesting<Out> node(out);
        out.u32(1);
        out.value(stored_concat{});
      });
}

template <class In, class T>
clist<T> quillon_marshal_load(std::type_identity<clist<T>>, In& in) {
  using detail::nesting;
  const nesting<In> sequence(in);
  const std::size_t nodes = in.template elements<stored_node<T>>();
  std::vector<clist<T>> stack;
  for (std::size_t i = 0; i < nodes; ++i) {
    const nesting<In> node(in);
    const std::uint32_t index = in.u32();
    if (index == 0) {
      const nesting<In> record(in);
      const nesting<In> elements(in);
      const std::size_t n = in.template elements<T>();
      stack.push_back(List<T>{plist<T>::generate(n, [&] { return in.template element<T>(); })});
    } else if (index == 1) {
      if (!in.template value<stored_concat>().marker) throw Failure("a concatenation marker is wrong");
      if (stack.size() < 2) throw Failure("a concatenation lacks a side");
      clist<T> right = std::move(stack.back());
      stack.pop_back();
      clist<T> left = std::move(stack.back());
      stack.pop_back();
      stack.push_back(Concat<T>{std::move(left), std::move(right)});
    } else {
      in.damaged("a constructor number is out of range");
    }
  }
  if (stack.size() != 1) throw Failure("a concatenation list is not one tree");
  return std::move(stack.back());
}

}  // namespace quillon::Concat_list
