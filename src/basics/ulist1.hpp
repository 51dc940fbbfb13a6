// Ulist1: non-empty lists, held as the pair of the first element and the list of the others.
#pragma once
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "basics/errors.hpp"
#include "basics/ulist.hpp"

namespace quillon::Ulist1 {

// The first element is stored on its own, so a value of this type can never be empty.
template <class E>
using list1 = std::pair<E, std::vector<E>>;
template <class E>
using t = list1<E>;

// An empty list throws Invalid_argument; removing the front shifts every other element, which
// takes time linear in the length.
template <class E>
list1<E> of_list(std::vector<E> l) {
  if (l.empty()) throw Invalid_argument("List1.of_list");
  E h = std::move(l.front());
  l.erase(l.begin());
  return {std::move(h), std::move(l)};
}

template <class E>
std::vector<E> to_list(const list1<E>& l) {
  std::vector<E> r;
  r.reserve(l.second.size() + 1);
  r.push_back(l.first);
  r.insert(r.end(), l.second.begin(), l.second.end());
  return r;
}

template <class E>
std::size_t length(const list1<E>& l) {
  return 1 + l.second.size();
}

// x becomes the first element and the old first element joins the front of the others.
template <class E>
list1<E> cons(E x, const list1<E>& l) {
  return {std::move(x), to_list(l)};
}

// l reversed, followed by the plain list tail.
template <class E>
list1<E> rev_append(const list1<E>& l, const std::vector<E>& tail) {
  // Example: l = (1, [2, 3]) and tail [4] give [3, 2, 1, 4], so the result is (3, [2, 1, 4]);
  // since l has at least one element, of_list cannot throw here.
  std::vector<E> all = to_list(l);
  std::reverse(all.begin(), all.end());
  all.insert(all.end(), tail.begin(), tail.end());
  return of_list(std::move(all));
}

template <class E>
list1<E> rev(const list1<E>& l) {
  return rev_append(l, std::vector<E>{});
}

// The other elements are mapped first, in order, and the first element last.
template <class F, class E>
auto map(F&& f, const list1<E>& l) {
  using R = std::decay_t<std::invoke_result_t<F&, const E&>>;
  std::vector<R> rest;
  rest.reserve(l.second.size());
  for (const auto& x : l.second) rest.push_back(f(x));
  R h = f(l.first);
  return list1<R>(std::move(h), std::move(rest));
}

// The first element is visited first, unlike map, which calls f on it last.
template <class F, class E>
void iter(F&& f, const list1<E>& l) {
  f(l.first);
  for (const auto& x : l.second) f(x);
}

template <class F, class A, class E>
A fold_left(F&& f, A acc, const list1<E>& l) {
  acc = f(std::move(acc), l.first);
  for (const auto& x : l.second) acc = f(std::move(acc), x);
  return acc;
}

// The others are combined from last to first, and then the first element. With f(a, acc) = a - acc
// on (1, [2, 3]) and 0: 3 - 0 = 3, 2 - 3 = -1, 1 - (-1) = 2.
template <class F, class E, class A>
A fold_right(F&& f, const list1<E>& l, A acc) {
  for (auto p = l.second.rbegin(); p != l.second.rend(); ++p) acc = f(*p, std::move(acc));
  return f(l.first, std::move(acc));
}

// Reduces x followed by the elements of l, from the left: f(f(x, l1), l2) ...
template <class F, class E>
E foldl(F&& f, const std::pair<E, list1<E>>& xl) {
  return fold_left(f, xl.first, xl.second);
}

// Reduces x followed by the elements of l, from the right: the last two combined first.
template <class F, class E>
E foldr(F&& f, const std::pair<E, list1<E>>& xl) {
  // The last element seeds the accumulator without a call to f. With subtraction, x = 10 and l =
  // (1, [2, 3]): acc = 3, f(2, 3) = -1, f(1, -1) = 2, f(10, 2) = 8. When l has no other elements
  // the result is f(x, first).
  const list1<E>& l = xl.second;
  E acc = l.second.empty() ? l.first : l.second.back();
  if (!l.second.empty()) {
    // The test i-- > 0 visits the indices from size - 2 down to 0, skipping the last one, which
    // already seeds acc.
    for (std::size_t i = l.second.size() - 1; i-- > 0;) acc = f(l.second[i], std::move(acc));
    acc = f(l.first, std::move(acc));
  }
  return f(xl.first, std::move(acc));
}

template <class F, class A, class E>
auto fold_map(F&& f, A acc, const list1<E>& l) {
  // Here the first element is handled first, with the starting accumulator, and the accumulator
  // then continues through the others in order.
  auto [a, h] = f(std::move(acc), l.first);
  auto [a2, rest] = Ulist::fold_map(f, std::move(a), l.second);
  using R = decltype(h);
  return std::pair<A, list1<R>>(std::move(a2), list1<R>(std::move(h), std::move(rest)));
}

template <class F, class A, class E>
auto fold_flat_map(F&& f, A acc, const list1<E>& l) {
  // The result is a plain list paired with the accumulator, not a non-empty list, since f may
  // return no results at all.
  return Ulist::fold_flat_map(f, std::move(acc), to_list(l));
}

template <class F, class A, class E>
auto rev_fold_flat_map(F&& f, A acc, const list1<E>& l) {
  return Ulist::rev_fold_flat_map(f, std::move(acc), to_list(l));
}

template <class F, class A, class E, class R>
auto rev_fold_flat_map_end(F&& f, A acc, const list1<E>& l, std::vector<R> tail) {
  return Ulist::rev_fold_flat_map_end(f, std::move(acc), to_list(l), std::move(tail));
}

// The lengths are checked before f is called at all.
template <class F, class E1, class E2>
auto map2(F&& f, const list1<E1>& l1, const list1<E2>& l2) {
  // Both lists have one first element each, so comparing the other parts compares the whole
  // lengths; f then runs on the others before the first pair, as map does.
  if (l1.second.size() != l2.second.size()) throw Invalid_argument("List.map2");
  using R = std::decay_t<std::invoke_result_t<F&, const E1&, const E2&>>;
  std::vector<R> rest;
  rest.reserve(l1.second.size());
  for (std::size_t i = 0; i < l1.second.size(); ++i) rest.push_back(f(l1.second[i], l2.second[i]));
  R h = f(l1.first, l2.first);
  return list1<R>(std::move(h), std::move(rest));
}

template <class F, class E1, class E2>
void iter2(F&& f, const list1<E1>& l1, const list1<E2>& l2) {
  if (l1.second.size() != l2.second.size()) throw Invalid_argument("List.iter2");
  f(l1.first, l2.first);
  for (std::size_t i = 0; i < l1.second.size(); ++i) f(l1.second[i], l2.second[i]);
}

// The result refers into l, so it stays valid only while l does; Not_found is thrown when no
// element satisfies p.
template <class P, class E>
const E& find(P&& p, const list1<E>& l) {
  if (p(l.first)) return l.first;
  for (const auto& x : l.second)
    if (p(x)) return x;
  throw Not_found();
}

template <class P, class E>
std::vector<E> find_all(P&& p, const list1<E>& l) {
  std::vector<E> r;
  iter([&](const E& x) { if (p(x)) r.push_back(x); }, l);
  return r;
}

// The first vector gets the elements that satisfy p and the second the rest, each in the order of
// l.
template <class P, class E>
std::pair<std::vector<E>, std::vector<E>> partition(P&& p, const list1<E>& l) {
  std::pair<std::vector<E>, std::vector<E>> r;
  iter([&](const E& x) { (p(x) ? r.first : r.second).push_back(x); }, l);
  return r;
}

// The pair whose second component is greatest under cmp (a three-way comparison giving an
// integer), the earliest among equals.
template <class C, class A, class B>
const std::pair<A, B>& max_snd_assoc(C&& cmp, const list1<std::pair<A, B>>& l) {
  const std::pair<A, B>* best = &l.first;
  for (const auto& x : l.second)
    if (cmp(x.second, best->second) > 0) best = &x;
  return *best;
}

template <class A, class B>
std::pair<list1<A>, list1<B>> split(const list1<std::pair<A, B>>& l) {
  std::vector<A> as;
  std::vector<B> bs;
  as.reserve(l.second.size());
  bs.reserve(l.second.size());
  for (const auto& [a, b] : l.second) {
    as.push_back(a);
    bs.push_back(b);
  }
  return {list1<A>(l.first.first, std::move(as)), list1<B>(l.first.second, std::move(bs))};
}

template <class A, class B>
list1<std::pair<A, B>> combine(const list1<A>& l1, const list1<B>& l2) {
  // The lengths are checked before any pair is built, so a mismatch leaves nothing partly built.
  if (l1.second.size() != l2.second.size()) throw Invalid_argument("List.combine");
  std::vector<std::pair<A, B>> rest;
  rest.reserve(l1.second.size());
  for (std::size_t i = 0; i < l1.second.size(); ++i) rest.emplace_back(l1.second[i], l2.second[i]);
  return {std::pair<A, B>(l1.first, l2.first), std::move(rest)};
}

}  // namespace quillon::Ulist1
