// Ulist: list operations that thread an accumulator or flatten results; f meets the elements
// from first to last.
#pragma once
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace quillon::Ulist {

// The result type is whatever f returns, a container that each call's results are moved onto in
// the order of l.
template <class F, class E>
auto flat_map(F&& f, const std::vector<E>& l) {
  std::invoke_result_t<F&, const E&> r;
  for (const auto& x : l) {
    auto part = f(x);
    r.insert(r.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  }
  return r;
}

// Only the flattened results are reversed, not the tail. Example: with f(x) = [x, 10x], l = [1, 2]
// and tail [9], the flat list [1, 10, 2, 20] becomes [20, 2, 10, 1], giving [20, 2, 10, 1, 9].
template <class F, class E, class R>
std::vector<R> rev_flat_map_end(F&& f, const std::vector<E>& l, std::vector<R> tail) {
  auto r = flat_map(f, l);
  std::reverse(r.begin(), r.end());
  r.insert(r.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
  return r;
}

template <class F, class E>
auto rev_flat_map(F&& f, const std::vector<E>& l) {
  auto r = flat_map(f, l);
  std::reverse(r.begin(), r.end());
  return r;
}

// f(accumulator, element) gives the pair (accumulator, result).
template <class F, class A, class E>
auto fold_map(F&& f, A acc, const std::vector<E>& l) {
  using R = typename std::invoke_result_t<F&, A, const E&>::second_type;
  // The accumulator is moved into each call to f and replaced by the one f returns, so each step
  // sees the previous step's result.
  std::vector<R> r;
  r.reserve(l.size());
  for (const auto& x : l) {
    auto [a, y] = f(std::move(acc), x);
    acc = std::move(a);
    r.push_back(std::move(y));
  }
  return std::pair<A, std::vector<R>>(std::move(acc), std::move(r));
}

// f(accumulator, element) gives the pair (accumulator, list of results).
template <class F, class A, class E>
auto fold_flat_map(F&& f, A acc, const std::vector<E>& l) {
  using Rs = typename std::invoke_result_t<F&, A, const E&>::second_type;
  // The container type comes from the second part of f's result, so a function returning a vector
  // yields a vector.
  Rs r;
  for (const auto& x : l) {
    auto [a, ys] = f(std::move(acc), x);
    acc = std::move(a);
    r.insert(r.end(), std::make_move_iterator(ys.begin()), std::make_move_iterator(ys.end()));
  }
  return std::pair<A, Rs>(std::move(acc), std::move(r));
}

// The accumulator still runs from first to last; only the list of results is reversed afterwards.
template <class F, class A, class E>
auto rev_fold_flat_map(F&& f, A acc, const std::vector<E>& l) {
  auto r = fold_flat_map(f, std::move(acc), l);
  std::reverse(r.second.begin(), r.second.end());
  return r;
}

// The tail keeps its own order after the reversed results.
template <class F, class A, class E, class R>
auto rev_fold_flat_map_end(F&& f, A acc, const std::vector<E>& l, std::vector<R> tail) {
  auto r = rev_fold_flat_map(f, std::move(acc), l);
  r.second.insert(r.second.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
  return r;
}

}  // namespace quillon::Ulist
