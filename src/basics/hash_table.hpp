// Hash_table: deterministic hash tables that keep hidden bindings, and their list operations.
#pragma once
#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "basics/describe.hpp"
#include "basics/errors.hpp"

namespace quillon::Hash_table {

// Bindings are kept in the order of addition. A key may hold several bindings: lookups see
// the latest, removing it uncovers the one below. A traversal meets the newest binding first,
// whatever the keys and their hashes, so the same additions give the same traversal in every run.
template <class K, class V>
class t {
 public:
  t() = default;
  explicit t(std::size_t initial_size) {
    entries_.reserve(initial_size);
    index_.reserve(initial_size);
  }

  void add(K key, V value) {
    auto& stack = index_[key];
    stack.push_back(entries_.size());
    entries_.push_back(entry{std::move(key), std::move(value), true});
    ++live_;
  }
  // Changes the latest binding of the key in place, or adds one when there is none.
  void replace(const K& key, V value) {
    auto it = index_.find(key);
    if (it == index_.end())
      add(key, std::move(value));
    else
      entries_[it->second.back()].value = std::move(value);
  }
  // Removes the latest binding of the key, if any.
  void remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    entries_[it->second.back()].live = false;
    it->second.pop_back();
    if (it->second.empty()) index_.erase(it);
    --live_;
    if (entries_.size() > 32 && entries_.size() > 2 * live_) compact();
  }

  const V& find(const K& key) const {
    const V* v = find_ptr(key);
    if (v == nullptr) throw Not_found();
    return *v;
  }
  std::optional<V> find_opt(const K& key) const {
    const V* v = find_ptr(key);
    return v == nullptr ? std::nullopt : std::optional<V>(*v);
  }
  // Null when the key is unbound.
  const V* find_ptr(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second.back()].value;
  }
  // Every value bound to the key, the latest first.
  std::vector<V> find_all(const K& key) const {
    std::vector<V> r;
    auto it = index_.find(key);
    if (it == index_.end()) return r;
    for (auto p = it->second.rbegin(); p != it->second.rend(); ++p) r.push_back(entries_[*p].value);
    return r;
  }
  bool mem(const K& key) const { return index_.find(key) != index_.end(); }
  // The number of bindings, hidden ones included.
  std::size_t length() const { return live_; }

  // f(key, value) on every binding, hidden ones included, the newest first.
  template <class F>
  void iter(F&& f) const {
    for (auto p = entries_.rbegin(); p != entries_.rend(); ++p)
      if (p->live) f(p->key, p->value);
  }
  // f(key, value, accumulator) in the order of iter.
  template <class A, class F>
  A fold(F&& f, A acc) const {
    for (auto p = entries_.rbegin(); p != entries_.rend(); ++p)
      if (p->live) acc = f(p->key, p->value, std::move(acc));
    return acc;
  }
  void clear() {
    entries_.clear();
    index_.clear();
    live_ = 0;
  }

  // Same bindings, hidden ones included, in the same order.
  friend bool operator==(const t& a, const t& b) {
    if (a.live_ != b.live_) return false;
    auto p = a.entries_.begin();
    auto q = b.entries_.begin();
    while (true) {
      while (p != a.entries_.end() && !p->live) ++p;
      while (q != b.entries_.end() && !q->live) ++q;
      if (p == a.entries_.end() || q == b.entries_.end()) return p == a.entries_.end() && q == b.entries_.end();
      if (!(p->key == q->key) || !(p->value == q->value)) return false;
      ++p;
      ++q;
    }
  }

 private:
  struct entry {
    K key;
    V value;
    bool live;
  };
  void compact() {
    std::vector<entry> kept;
    kept.reserve(live_);
    for (auto& e : entries_)
      if (e.live) kept.push_back(std::move(e));
    entries_ = std::move(kept);
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].key].push_back(i);
  }

  std::vector<entry> entries_;  // in the order of addition, removed ones marked dead
  // The positions of each key's bindings, oldest first; never iterated.
  std::unordered_map<K, std::vector<std::size_t>, describe::hasher<K>> index_;
  std::size_t live_ = 0;
};

template <class K, class V>
t<K, V> create(std::size_t n) {
  return t<K, V>(n);
}

template <class K, class V>
void add_binding(t<K, V>& table, std::pair<K, V> binding) {
  table.add(std::move(binding.first), std::move(binding.second));
}

template <class K, class V>
void add_bindings(t<K, V>& table, const std::vector<std::pair<K, V>>& bindings) {
  for (const auto& [k, v] : bindings) table.add(k, v);
}

template <class K, class V>
t<K, V> of_bindings(const std::vector<std::pair<K, V>>& bindings) {
  t<K, V> table(bindings.size());
  add_bindings(table, bindings);
  return table;
}

// A table and its transpose, from one list of pairs.
template <class A, class B>
std::pair<t<A, B>, t<B, A>> t_xt_of_bindings(const std::vector<std::pair<A, B>>& bindings) {
  std::pair<t<A, B>, t<B, A>> r{t<A, B>(bindings.size()), t<B, A>(bindings.size())};
  for (const auto& [a, b] : bindings) {
    r.first.add(a, b);
    r.second.add(b, a);
  }
  return r;
}

// Every binding, hidden ones included, in the reverse of a traversal: in the order of addition.
template <class K, class V>
std::vector<std::pair<K, V>> bindings(const t<K, V>& table) {
  std::vector<std::pair<K, V>> r;
  r.reserve(table.length());
  table.iter([&](const K& k, const V& v) { r.emplace_back(k, v); });
  std::reverse(r.begin(), r.end());
  return r;
}

template <class K, class V>
std::vector<V> values(const t<K, V>& table) {
  std::vector<V> r;
  r.reserve(table.length());
  table.iter([&](const K&, const V& v) { r.push_back(v); });
  std::reverse(r.begin(), r.end());
  return r;
}

}  // namespace quillon::Hash_table

namespace quillon::describe {
template <class K, class V>
struct hasher<Hash_table::t<K, V>> {
  std::size_t operator()(const Hash_table::t<K, V>& table) const {
    std::size_t h = table.length();
    table.iter([&](const K& k, const V& v) { h = hash_combine(h, hash_combine(hash_value(k), hash_value(v))); });
    return h;
  }
};
}  // namespace quillon::describe
