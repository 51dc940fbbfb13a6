// Hash tables: hidden bindings, deterministic order, list operations and the printed form.
#include "basics/hash_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "basics/format.hpp"
#include "basics/hash_table_print.hpp"
#include "basics/ident.hpp"

namespace quillon::Sample_table {
// A record whose only field is a string-to-integer table, so the table can be printed as a field
// of a described record in InsideADescribedRecord.
struct holder {
  Hash_table::t<std::string, std::int64_t> table;
};
// The record is described under the module name Sample_table, so only its first field prints
// qualified, as "Sample_table.table".
QUILLON_RECORD(Sample_table, holder, (table))
}  // namespace quillon::Sample_table

namespace quillon::test::hash_table_test {
namespace {
using table = Hash_table::t<std::string, std::int64_t>;
using bindings_list = std::vector<std::pair<std::string, std::int64_t>>;
using Og_printer::context;

// "k" followed by the number.
std::string key(int i) {
  std::string k = "k";
  k += std::to_string(i);
  return k;
}

// Prints the table with string keys and integer values in the given context, inside a box. The
// default Context_plain adds nothing before the text, while Context_field and Context_argument
// start it with a space, as Layouts expects.
std::string show(const table& t, context c = context::Context_plain) {
  return Format::asprintf("@[%t@]", [&](Format::formatter& f) {
    Hash_table_print::printer_t(Og_printer::printer_String, Og_printer::printer_Int, c, f, t);
  });
}

// of_bindings adds in list order, so "a" to 3 is newest and hides "a" to 1. find_all lists newest
// first, {3, 1}, and length counts hidden bindings too, giving 3. Each remove drops only the
// newest "a"; a remove with no "a" left changes nothing, leaving just "b".
TEST(HashTable, LaterBindingHidesEarlier) {
  table t = Hash_table::of_bindings(bindings_list{{"a", 1}, {"b", 2}, {"a", 3}});
  EXPECT_EQ(t.find("a"), 3);
  EXPECT_EQ(t.find_all("a"), (std::vector<std::int64_t>{3, 1}));
  EXPECT_EQ(t.length(), 3u);
  t.remove("a");
  EXPECT_EQ(t.find("a"), 1);
  t.remove("a");
  EXPECT_FALSE(t.mem("a"));
  EXPECT_THROW(t.find("a"), Not_found);
  EXPECT_EQ(t.find_opt("a"), std::nullopt);
  EXPECT_EQ(t.find_opt("b"), 2);
  t.remove("a");  // nothing left to remove
  EXPECT_EQ(t.length(), 1u);
}

TEST(HashTable, ReplaceChangesTheLatestInPlace) {
  table t = Hash_table::of_bindings(bindings_list{{"a", 1}, {"b", 2}, {"a", 3}});
  // Replacing the newest "a" keeps it in the third slot, behind "b"; it is not moved to the end.
  t.replace("a", 30);
  // With no binding for "c", replace acts as an add at the end.
  t.replace("c", 4);
  EXPECT_EQ(Hash_table::bindings(t), (bindings_list{{"a", 1}, {"b", 2}, {"a", 30}, {"c", 4}}));
}

TEST(HashTable, BindingsAndValuesInOrderOfAdditionWhateverTheKeys) {
  bindings_list many;
  // 37 and 50 share no factor, so i * 37 % 50 walks all 50 keys in a scrambled order. Each key is
  // bound four times over 200 additions, yet bindings and values must come back in exactly that
  // order.
  for (int i = 0; i < 200; ++i) many.emplace_back(key((i * 37) % 50), i);
  table t = Hash_table::of_bindings(many);
  EXPECT_EQ(Hash_table::bindings(t), many);
  std::vector<std::int64_t> vals;
  for (const auto& b : many) vals.push_back(b.second);
  EXPECT_EQ(Hash_table::values(t), vals);
  // A traversal meets the newest binding first.
  std::vector<std::int64_t> met;
  // The first value met is 199, the last added, and the last met is 0.
  t.iter([&](const std::string&, std::int64_t v) { met.push_back(v); });
  EXPECT_EQ(met.front(), 199);
  EXPECT_EQ(met.back(), 0);
  // fold takes the accumulator by value and returns it; it visits in the same newest-first order
  // as iter, so its result equals met.
  auto folded = t.fold(
      [](const std::string&, std::int64_t v, std::vector<std::int64_t> acc) {
        acc.push_back(v);
        return acc;
      },
      std::vector<std::int64_t>{});
  EXPECT_EQ(folded, met);
}

TEST(HashTable, RemovalsKeepOrderAcrossCompaction) {
  table t;
  for (int i = 0; i < 100; ++i) t.add(key(i), i);
  // Keeps k0, k10, …, k90: ten live bindings out of the hundred added.
  for (int i = 0; i < 100; ++i)
    if (i % 10 != 0) t.remove(key(i));
  // The new "k0" goes after k90 and hides k0 to 0 until it is removed again.
  t.add("k0", 100);
  EXPECT_EQ(Hash_table::bindings(t),
            (bindings_list{{"k0", 0}, {"k10", 10}, {"k20", 20}, {"k30", 30}, {"k40", 40}, {"k50", 50}, {"k60", 60},
                           {"k70", 70}, {"k80", 80}, {"k90", 90}, {"k0", 100}}));
  EXPECT_EQ(t.find("k0"), 100);
  t.remove("k0");
  EXPECT_EQ(t.find("k0"), 0);
}

// Small tables are scanned and larger ones indexed: a long run of additions, replacements and
// removals, growing past the index's thresholds and shrinking back through compaction, answers
// every lookup as a plain list of bindings does.
TEST(HashTable, LookupsAgreeWithAListThroughGrowthAndRemoval) {
  struct binding {
    std::string key;
    std::int64_t value;
  };
  std::vector<binding> model;  // live bindings in order of addition
  // Walks the model from its end, so values come out newest first, the order find_all uses.
  auto model_find_all = [&](const std::string& k) {
    std::vector<std::int64_t> r;
    for (auto p = model.rbegin(); p != model.rend(); ++p)
      if (p->key == k) r.push_back(p->value);
    return r;
  };
  table t;
  // A fixed seed makes every run replay the same steps, so a failing step number can be
  // reproduced.
  unsigned state = 12345;
  auto next = [&](unsigned n) {
    // One linear congruential step; the low 16 bits are dropped before reducing to the range 0 to
    // n - 1.
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  for (int step = 0; step < 6000; ++step) {
    // Grows for a while, then mostly shrinks, so that the table crosses its thresholds both ways.
    const bool growing = (step / 1000) % 2 == 0;
    // Keys come from 40 names for the first 3000 steps, so each key is often bound many times at
    // once. After that they come from 400 names, which spreads bindings over more distinct keys.
    const std::string k = key(static_cast<int>(next(step < 3000 ? 40 : 400)));
    const unsigned op = next(10);
    // While growing, op 0 to 5 adds (60%), 6 replaces and 7 to 9 remove. While shrinking, only 0
    // and 1 add, 2 replaces and 3 to 9 remove (70%).
    if (op < (growing ? 6u : 2u)) {
      t.add(k, step);
      model.push_back({k, step});
    } else if (op < (growing ? 7u : 3u)) {
      t.replace(k, -step);
      // Mirrors replace: the newest binding of k takes the new value, or a binding is appended if
      // k has none.
      auto it = std::find_if(model.rbegin(), model.rend(), [&](const binding& b) { return b.key == k; });
      if (it == model.rend())
        model.push_back({k, -step});
      else
        it->value = -step;
    } else {
      t.remove(k);
      auto it = std::find_if(model.rbegin(), model.rend(), [&](const binding& b) { return b.key == k; });
      // std::next(it).base() is the forward iterator to the same element as the reverse iterator
      // it, so only the newest binding of k is erased.
      if (it != model.rend()) model.erase(std::next(it).base());
    }
    // Probes from 400 names, so many of them miss, while checking k covers the key the step just
    // changed.
    const std::string probe = key(static_cast<int>(next(400)));
    ASSERT_EQ(t.find_all(probe), model_find_all(probe)) << "step " << step;
    ASSERT_EQ(t.find_all(k), model_find_all(k)) << "step " << step;
    ASSERT_EQ(t.length(), model.size()) << "step " << step;
  }
  bindings_list expected;
  for (const binding& b : model) expected.emplace_back(b.key, b.value);
  EXPECT_EQ(Hash_table::bindings(t), expected);
}

TEST(HashTable, TableAndTranspose) {
  // The transposed table maps each value back to its key. Both keys are bound to 1, so tx.find(1)
  // gives the later "y", and find_all lists "y" before "x".
  auto [xt, tx] = Hash_table::t_xt_of_bindings(bindings_list{{"x", 1}, {"y", 1}});
  EXPECT_EQ(xt.find("x"), 1);
  EXPECT_EQ(xt.find("y"), 1);
  EXPECT_EQ(tx.find(1), "y");
  EXPECT_EQ(tx.find_all(1), (std::vector<std::string>{"y", "x"}));
}

TEST(HashTable, IdentifierKeys) {
  Hash_table::t<Ident::ident, std::int64_t> t;
  // The second "gain" added by add_bindings hides this one, so find returns 2.
  Hash_table::add_binding(t, {Ident::Ident{"gain"}, 1});
  Hash_table::add_bindings(t, {{Ident::Ident{"gain"}, 2}, {Ident::Ident{"offset"}, 3}});
  EXPECT_EQ(t.find(Ident::Ident{"gain"}), 2);
  EXPECT_EQ(t.find(Ident::Ident{"offset"}), 3);
}

TEST(HashTable, Equality) {
  table a = Hash_table::of_bindings(bindings_list{{"a", 1}, {"b", 2}});
  table b = Hash_table::of_bindings(bindings_list{{"a", 1}, {"c", 0}, {"b", 2}});
  // b still holds "c", so the binding lists differ.
  EXPECT_FALSE(a == b);
  b.remove("c");
  // Once "c" is removed the live bindings match a's in order, and the tables compare equal.
  EXPECT_TRUE(a == b);
  // The same bindings in a different order are not equal: equality follows order of addition.
  EXPECT_FALSE(a == Hash_table::of_bindings(bindings_list{{"b", 2}, {"a", 1}}));
}

TEST(HashTablePrint, Layouts) {
  const table empty = Hash_table::of_bindings(bindings_list{});
  const table ab = Hash_table::of_bindings(bindings_list{{"a", 1}, {"b", -2}});
  const std::string k40(40, 'k');
  const table wide = Hash_table::of_bindings(bindings_list{{k40, 1}, {k40 + "2", 2}});
  const std::pair<std::string, std::string> cases[] = {
      {show(empty), "{||}"},
      {show(empty, context::Context_field), " {||}"},
      {show(empty, context::Context_argument), " {||}"},
      {show(ab), "{| \"a\" => 1; \"b\" => -2; |}"},
      {show(ab, context::Context_field), " {| \"a\" => 1; \"b\" => -2; |}"},
      {show(wide), "{|\n  \"" + k40 + "\" => 1;\n  \"" + k40 + "2\" => 2;\n|}"},
  };
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

TEST(HashTablePrint, InsideADescribedRecord) {
  Sample_table::holder h{Hash_table::of_bindings(bindings_list{{"a", 1}})};
  EXPECT_EQ(Format::asprintf("%a", Og_printer::print<Sample_table::holder>, h),
            "{ Sample_table.table = {| \"a\" => 1; |}; }");
}

}  // namespace
}  // namespace quillon::test::hash_table_test
