// Intercal: a sequence of items of two kinds in which two items of the first kind are never
// adjacent (text mixed with references, element content mixed with children).
#pragma once
#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "basics/errors.hpp"

namespace quillon::Format {
class formatter;
}
namespace quillon::Og_printer {
enum class context;
}

namespace quillon::Intercal {

// One item of either kind.
template <class A>
struct In_left {
  A value;
  QUILLON_TEMPLATE_CONSTRUCTOR(Intercal, In_left, (value))
};
template <class B>
struct In_right {
  B value;
  QUILLON_TEMPLATE_CONSTRUCTOR(Intercal, In_right, (value))
};
template <class A, class B>
using sum = std::variant<In_left<A>, In_right<B>>;

// The leading item, then the pair list: each B with the A that follows it, if any. The pair
// list is held front last, so that adding at its front is a push_back.
template <class A, class B>
struct t {
  using pair = std::pair<B, std::optional<A>>;
  std::optional<A> leading;
  std::vector<pair> pairs_front_last;
  friend bool operator==(const t&, const t&) = default;
};
template <class A, class B>
using intercal = t<A, B>;

template <class A, class B>
t<A, B> empty() {
  return {};
}

// The pair list, front first.
template <class A, class B>
std::vector<typename t<A, B>::pair> second(const t<A, B>& s) {
  return {s.pairs_front_last.rbegin(), s.pairs_front_last.rend()};
}

template <class A, class B>
const std::optional<A>& first(const t<A, B>& s) {
  return s.leading;
}

// cons_alpha and cons_beta on a sequence changed in place, for readers that build one item by item;
// emplace_alpha makes the A from `args` where it stays.
template <class A, class B, class... Args>
A& emplace_alpha(t<A, B>& s, Args&&... args) {
  std::optional<A>& slot = s.pairs_front_last.empty() ? s.leading : s.pairs_front_last.back().second;
  if (slot) throw Failure("Intercal.cons_alpha: list should start with a 'b element");
  return slot.emplace(std::forward<Args>(args)...);
}

template <class A, class B>
void push_alpha(A a, t<A, B>& s) {
  emplace_alpha(s, std::move(a));
}

template <class A, class B>
void push_beta(B b, t<A, B>& s) {
  s.pairs_front_last.emplace_back(std::move(b), std::nullopt);
}

// Adds an A after the most recently added item; fails when that item is an A.
template <class A, class B>
t<A, B> cons_alpha(A a, t<A, B> s) {
  push_alpha(std::move(a), s);
  return s;
}

template <class A, class B>
t<A, B> cons_beta(B b, t<A, B> s) {
  push_beta(std::move(b), s);
  return s;
}

template <class A, class B>
t<A, B> singleton_alpha(A a) {
  t<A, B> s;
  s.leading = std::move(a);
  return s;
}

template <class A, class B>
t<A, B> singleton_beta(B b) {
  return cons_beta(std::move(b), t<A, B>{});
}

template <class A, class B>
bool is_empty(const t<A, B>& s) {
  return !s.leading && s.pairs_front_last.empty();
}

template <class A, class B>
bool is_head_alpha(const t<A, B>& s) {
  if (s.pairs_front_last.empty()) return s.leading.has_value();
  return s.pairs_front_last.back().second.has_value();
}

template <class A, class B>
bool is_head_beta(const t<A, B>& s) {
  return !s.pairs_front_last.empty() && !s.pairs_front_last.back().second;
}

template <class A, class B>
t<A, B> rev(t<A, B> s) {
  std::reverse(s.pairs_front_last.begin(), s.pairs_front_last.end());
  return s;
}

template <class A, class B, class Acc, class FA, class FB>
Acc fold_left(FA&& fa, FB&& fb, Acc acc, const t<A, B>& s) {
  if (s.leading) acc = fa(std::move(acc), *s.leading);
  for (auto it = s.pairs_front_last.rbegin(); it != s.pairs_front_last.rend(); ++it) {
    acc = fb(std::move(acc), it->first);
    if (it->second) acc = fa(std::move(acc), *it->second);
  }
  return acc;
}

template <class A, class B, class FA, class FB>
void iter(FA&& fa, FB&& fb, const t<A, B>& s) {
  if (s.leading) fa(*s.leading);
  for (auto it = s.pairs_front_last.rbegin(); it != s.pairs_front_last.rend(); ++it) {
    fb(it->first);
    if (it->second) fa(*it->second);
  }
}

template <class A, class B, class FA, class FB>
auto map(FA&& fa, FB&& fb, const t<A, B>& s) {
  using A2 = std::decay_t<std::invoke_result_t<FA&, const A&>>;
  using B2 = std::decay_t<std::invoke_result_t<FB&, const B&>>;
  t<A2, B2> r;
  if (s.leading) r.leading = fa(*s.leading);
  r.pairs_front_last.reserve(s.pairs_front_last.size());
  // In reading order, so that the images are made in the order of the items.
  for (auto it = s.pairs_front_last.rbegin(); it != s.pairs_front_last.rend(); ++it) {
    B2 b = fb(it->first);
    std::optional<A2> a;
    if (it->second) a = fa(*it->second);
    r.pairs_front_last.emplace_back(std::move(b), std::move(a));
  }
  std::reverse(r.pairs_front_last.begin(), r.pairs_front_last.end());
  return r;
}

template <class A, class B>
std::vector<sum<A, B>> to_elements(const t<A, B>& s) {
  std::vector<sum<A, B>> items;
  iter([&](const A& a) { items.push_back(In_left<A>{a}); }, [&](const B& b) { items.push_back(In_right<B>{b}); }, s);
  return items;
}

// The items, last first, in front of l (a list held front first).
template <class A, class B>
std::vector<sum<A, B>> rev_append(const t<A, B>& s, std::vector<sum<A, B>> l) {
  std::vector<sum<A, B>> items = to_elements(s);
  std::reverse(items.begin(), items.end());
  items.insert(items.end(), std::make_move_iterator(l.begin()), std::make_move_iterator(l.end()));
  return items;
}

template <class A, class B>
t<A, B> of_elements(const std::vector<sum<A, B>>& l) {
  t<A, B> s;
  for (const auto& item : l) {
    if (const auto* a = std::get_if<In_left<A>>(&item))
      s = cons_alpha(a->value, std::move(s));
    else
      s = cons_beta(std::get<In_right<B>>(item).value, std::move(s));
  }
  return rev(std::move(s));
}

// The structural printers show the pair (leading item, pair list front first).
template <class A, class B, class Sub>
void quillon_print(Og_printer::context c, Format::formatter& f, const t<A, B>& s, const Sub& sub) {
  const std::vector<typename t<A, B>::pair> list = second(s);
  sub(c, f, std::tuple<const std::optional<A>&, const std::vector<typename t<A, B>::pair>&>(s.leading, list));
}

}  // namespace quillon::Intercal
