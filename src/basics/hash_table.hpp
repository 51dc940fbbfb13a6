// Hash_table: deterministic hash tables that keep hidden bindings, and their list operations.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "basics/describe.hpp"
#include "basics/errors.hpp"
#include "basics/pool.hpp"

namespace quillon::Hash_table {

// Bindings are kept in the order of addition. A key may hold several bindings: lookups see
// the latest, removing it uncovers the one below. A traversal meets the newest binding first,
// whatever the keys and their hashes, so the same additions give the same traversal in every run.
//
// Most tables are small (a block's parameters) and many are built per model element, so a table
// of up to `scanned` bindings has no index and a lookup scans its bindings from the newest. A
// larger one indexes each key's latest binding in an open-addressed array of positions; each
// binding links to the one it hides. Nothing is allocated per key.
template <class K, class V>
class t {
 public:
  t() = default;
  explicit t(std::size_t initial_size) { entries_.reserve(initial_size); }

  void add(K key, V value) {
    const std::size_t n = entries_.size();
    if (n >= no_entry) throw Failure("Hash_table: too many bindings");
    if (slots_.empty()) {
      entries_.push_back(entry{std::move(key), std::move(value), no_entry, true});
      ++live_;
      if (entries_.size() > scanned) build_index();
      return;
    }
    if (2 * (keys_ + 1) > slots_.size()) grow_index();
    const std::uint32_t h = hash_of(key);
    slot& s = probe(key, h);
    const std::uint32_t hidden = s.position;
    if (hidden == no_entry) ++keys_;
    s = slot{static_cast<std::uint32_t>(n), h};
    entries_.push_back(entry{std::move(key), std::move(value), hidden, true});
    ++live_;
  }
  // Changes the latest binding of the key in place, or adds one when there is none.
  void replace(const K& key, V value) {
    const std::size_t i = latest(key);
    if (i == no_entry)
      add(key, std::move(value));
    else
      entries_[i].value = std::move(value);
  }
  // Removes the latest binding of the key, if any.
  void remove(const K& key) {
    if (slots_.empty()) {
      const std::size_t i = latest(key);
      if (i == no_entry) return;
      entries_[i].live = false;
    } else {
      const std::uint32_t h = hash_of(key);
      slot& s = probe(key, h);
      if (s.position == no_entry) return;
      entry& e = entries_[s.position];
      e.live = false;
      if (e.hidden != no_entry) {
        s.position = e.hidden;
      } else {
        erase_slot(static_cast<std::size_t>(&s - slots_.data()));
        --keys_;
      }
    }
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
    const std::size_t i = latest(key);
    return i == no_entry ? nullptr : &entries_[i].value;
  }
  // Every value bound to the key, the latest first.
  std::vector<V> find_all(const K& key) const {
    std::vector<V> r;
    if (slots_.empty()) {
      for (auto p = entries_.rbegin(); p != entries_.rend(); ++p)
        if (p->live && p->key == key) r.push_back(p->value);
      return r;
    }
    for (std::size_t i = latest(key); i != no_entry; i = entries_[i].hidden) r.push_back(entries_[i].value);
    return r;
  }
  bool mem(const K& key) const { return latest(key) != no_entry; }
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
    slots_.clear();
    keys_ = 0;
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
  static constexpr std::size_t scanned = 8;
  static constexpr std::uint32_t no_entry = 0xffffffffu;

  struct entry {
    K key;
    V value;
    std::uint32_t hidden;  // the binding of the same key this one hides (indexed tables only)
    bool live;
  };
  // An empty slot has no position; a full one holds its key's latest binding and the key's hash.
  struct slot {
    std::uint32_t position = no_entry;
    std::uint32_t hash = 0;
  };

  static std::uint32_t hash_of(const K& key) {
    // Mixed, so that the low bits that pick a slot depend on every bit of the key's hash.
    const std::uint64_t h = static_cast<std::uint64_t>(describe::hash_value(key)) * 0x9e3779b97f4a7c15ULL;
    return static_cast<std::uint32_t>(h >> 32);
  }

  // The position of the key's latest binding, or no_entry.
  std::size_t latest(const K& key) const {
    if (slots_.empty()) {
      for (std::size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].live && entries_[i].key == key) return i;
      return no_entry;
    }
    return probe(key, hash_of(key)).position;
  }

  // The key's slot, or the empty slot where it would go.
  const slot& probe(const K& key, std::uint32_t h) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
      const slot& s = slots_[i];
      if (s.position == no_entry || (s.hash == h && entries_[s.position].key == key)) return s;
    }
  }
  slot& probe(const K& key, std::uint32_t h) {
    return const_cast<slot&>(static_cast<const t&>(*this).probe(key, h));
  }

  // Linear probing without tombstones: the slots after the emptied one move back where they may.
  void erase_slot(std::size_t hole) {
    const std::size_t mask = slots_.size() - 1;
    slots_[hole] = slot{};
    for (std::size_t i = (hole + 1) & mask; slots_[i].position != no_entry; i = (i + 1) & mask) {
      const std::size_t home = slots_[i].hash & mask;
      // The slot stays when its home lies cyclically in (hole, i].
      const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
      if (stays) continue;
      slots_[hole] = slots_[i];
      slots_[i] = slot{};
      hole = i;
    }
  }

  // Indexes every live binding, from the oldest, in an array of at least twice as many slots.
  void index_entries(std::size_t capacity) {
    std::size_t size = 16;
    while (size < 2 * capacity) size *= 2;
    slots_.assign(size, slot{});
    keys_ = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      entry& e = entries_[i];
      if (!e.live) continue;
      const std::uint32_t h = hash_of(e.key);
      slot& s = probe(e.key, h);
      e.hidden = s.position;
      if (s.position == no_entry) ++keys_;
      s = slot{static_cast<std::uint32_t>(i), h};
    }
  }
  void build_index() { index_entries(std::max(entries_.size(), entries_.capacity())); }
  void grow_index() { index_entries(slots_.size()); }

  void compact() {
    std::vector<entry, Pool::allocator<entry>> kept;
    kept.reserve(live_);
    for (auto& e : entries_)
      if (e.live) kept.push_back(std::move(e));
    entries_ = std::move(kept);
    slots_.clear();
    keys_ = 0;
    if (entries_.size() > scanned) build_index();
  }

  // Most tables are a few bindings long: their room comes from the pool of tree nodes.
  std::vector<entry, Pool::allocator<entry>> entries_;  // in the order of addition, removed ones marked dead
  std::vector<slot, Pool::allocator<slot>> slots_;      // empty while the table is scanned; never iterated
  std::size_t keys_ = 0;        // full slots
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
