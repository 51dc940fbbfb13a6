// The node pool: classes, alignment, reuse, blocks crossing threads, and Box on top of it.
#include "basics/pool.hpp"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "basics/box.hpp"

namespace quillon::test::pool_test {
namespace {

// The address is aligned when it is a multiple of a.
bool aligned(const void* p, std::size_t a) { return reinterpret_cast<std::uintptr_t>(p) % a == 0; }

// Every class boundary, a few sizes inside classes, and sizes beyond the largest class.
const std::size_t sizes[] = {0, 1, 8, 15, 16, 17, 31, 32, 33, 48, 64, 100, 128, 200, 255, 256, 257, 1000, 1 << 20};

TEST(Pool, BlocksAreAlignedWritableAndDistinct) {
  // Two live blocks of each size are filled with different bytes. If b overlapped a, checking a
  // after b has been written would show the overwrite.
  for (const std::size_t size : sizes) {
    SCOPED_TRACE(size);
    void* a = Pool::allocate(size);
    void* b = Pool::allocate(size);
    EXPECT_TRUE(aligned(a, Pool::granule));
    EXPECT_TRUE(aligned(b, Pool::granule));
    std::memset(a, 0xa5, size);
    std::memset(b, 0x5a, size);
    const auto* ca = static_cast<const unsigned char*>(a);
    const auto* cb = static_cast<const unsigned char*>(b);
    // A zero-size block has no bytes that could overlap, so only its alignment is checked.
    EXPECT_TRUE(size == 0 || (ca + size <= cb || cb + size <= ca)) << "blocks overlap";
    for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(ca[i], 0xa5) << "byte " << i << " overwritten";
    Pool::deallocate(a, size);
    Pool::deallocate(b, size);
  }
  // These alignments go beyond the granule. Each block is freed with the same size and alignment
  // it was allocated with.
  for (const std::size_t align : {32, 64, 4096}) {
    void* p = Pool::allocate(48, align);
    EXPECT_TRUE(aligned(p, align)) << align;
    Pool::deallocate(p, 48, align);
  }
}

TEST(Pool, AFreedBlockServesItsClassNext) {
  // pooled is false under AddressSanitizer, where reuse of addresses cannot be observed.
  if (!Pool::pooled) GTEST_SKIP() << "blocks go to operator new under AddressSanitizer";
  for (std::size_t size = 1; size <= Pool::largest; size += 7) {
    SCOPED_TRACE(size);
    void* p = Pool::allocate(size);
    Pool::deallocate(p, size);
    // Another class does not take it; any size of the same class does.
    const std::size_t other = size <= Pool::granule ? size + Pool::granule : size - Pool::granule;
    void* q = Pool::allocate(other);
    EXPECT_NE(q, p);
    // same rounds the size up to a multiple of the granule, the largest size of its class; size 1
    // gives one granule. This relies on classes being one granule wide and on the most recently
    // freed block being handed out first.
    const std::size_t same = (size + Pool::granule - 1) / Pool::granule * Pool::granule;
    void* r = Pool::allocate(same);
    EXPECT_EQ(r, p);
    Pool::deallocate(r, same);
    Pool::deallocate(q, other);
  }
}

// The block is allocated on the main thread, freed on a second thread, and then taken again by
// that same second thread.
TEST(Pool, ABlockFreedOnAnotherThreadJoinsThatThreadsList) {
  if (!Pool::pooled) GTEST_SKIP() << "blocks go to operator new under AddressSanitizer";
  void* p = Pool::allocate(40);
  void* again = nullptr;
  std::thread([&] {
    Pool::deallocate(p, 40);
    again = Pool::allocate(40);
  }).join();
  EXPECT_EQ(again, p);
  // A thread that ends leaves its blocks to the others, its whole list.
  void* q = Pool::allocate(40);
  std::thread([&] {
    Pool::deallocate(p, 40);
    Pool::deallocate(q, 40);
  }).join();
  void* later[2] = {};
  std::thread([&] {
    // The fourth thread receives the ended thread's list with its order kept: q, freed last, comes
    // out first and p after it.
    later[0] = Pool::allocate(40);
    later[1] = Pool::allocate(40);
  }).join();
  EXPECT_EQ(later[0], q);
  EXPECT_EQ(later[1], p);
  // Both blocks are returned once every helper thread has finished.
  Pool::deallocate(p, 40);
  Pool::deallocate(q, 40);
}

struct tree_node;
using tree = std::vector<Box<tree_node>>;
struct tree_node {
  std::int64_t label;
  tree children;
};

// A complete ternary tree of the given depth.
Box<tree_node> build(int depth, std::int64_t& label) {
  tree children;
  if (depth > 0)
    for (int i = 0; i < 3; ++i) children.push_back(build(depth - 1, label));
  // Labels are given after the children are built, so the root gets the last label. Depth 11
  // yields (3^12 - 1) / 2 = 265720 nodes.
  return tree_node{label++, std::move(children)};
}

TEST(Pool, DroppedTreesAreRebuiltWithoutTakingMoreMemory) {
  if (!Pool::pooled) GTEST_SKIP() << "blocks go to operator new under AddressSanitizer";
  std::size_t after_first = 0;
  // Round 0 records the reserved bytes after its tree is dropped. Rounds 1 and 2 must then fit
  // into exactly that amount.
  for (int round = 0; round < 3; ++round) {
    std::int64_t label = 0;
    {
      // 265720 nodes: more than one chunk, so that a pool that did not reuse would grow.
      const Box<tree_node> t = build(11, label);
      // The root takes the last label used, which is label - 1 because of the post-increment.
      EXPECT_EQ(t->label, label - 1);
    }
    if (round == 0) after_first = Pool::reserved_bytes();
    EXPECT_GT(after_first, 0u);
    EXPECT_EQ(Pool::reserved_bytes(), after_first) << "round " << round;
  }
}

// Counts live values, so that every value is destroyed exactly once.
struct counted {
  // live is atomic because several threads copy and drop boxes at the same time.
  static inline std::atomic<int> live{0};
  std::int64_t v;
  explicit counted(std::int64_t x) : v(x) { ++live; }
  counted(const counted& o) : v(o.v) {
    // A negative value refuses to be copied, so that a failing construction can be provoked. Moves
    // never fail.
    if (o.v < 0) throw std::runtime_error("cannot copy");
    ++live;
  }
  counted(counted&& o) noexcept : v(o.v) { ++live; }
  ~counted() { --live; }
  bool operator==(const counted& o) const { return v == o.v; }
};

TEST(Box, CopiesShareEqualityComparesValues) {
  {
    const Box<counted> a(counted{7});
    const Box<counted> b = a;
    // Copying a box shares the same object instead of copying the value.
    EXPECT_EQ(&*a, &*b);
    const Box<counted> c(counted{7});
    const Box<counted> d(counted{8});
    EXPECT_NE(&*a, &*c);
    // Boxes compare their values, so two separate sevens are equal.
    EXPECT_TRUE(a == c);
    EXPECT_FALSE(a == d);
    // Three live values: one shared by a and b, and one each for c and d.
    EXPECT_EQ(counted::live, 3);
    Box<counted> e = d;
    e = a;  // d keeps its value, a gains a sharer
    EXPECT_EQ(e->v, 7);
    EXPECT_EQ(d->v, 8);
    Box<counted> f = std::move(e);
    e = f;  // a moved-from box takes a value again
    EXPECT_EQ(&*e, &*a);
    // Copies, moves and assignments of boxes never created another counted value.
    EXPECT_EQ(counted::live, 3);
  }
  EXPECT_EQ(counted::live, 0);
}

TEST(Box, OnlyASoleHolderMayChangeTheValue) {
  Box<counted> a(counted{1});
  // sole_value gives a pointer only while this box is the only holder, and null while the value is
  // shared.
  ASSERT_NE(a.sole_value(), nullptr);
  a.sole_value()->v = 2;
  EXPECT_EQ(a->v, 2);
  {
    const Box<counted> b = a;
    EXPECT_EQ(a.sole_value(), nullptr);
  }
  // Once the copy b is gone, a is the sole holder again and gets back the same object.
  EXPECT_EQ(a.sole_value(), &*a);
}

TEST(Box, AValueThatFailsToBuildLeavesNothingBehind) {
  const counted bad(-1);
  // Building the box copies bad, and the copy throws. The count staying at 1, only bad itself,
  // shows that nothing was left alive or destroyed twice.
  EXPECT_THROW(Box<counted>{bad}, std::runtime_error);
  EXPECT_EQ(counted::live, 1);
}

TEST(Box, LargeAndOverAlignedValues) {
  // A 64-byte alignment tests over-aligned values. The 800-byte array tests values larger than the
  // classes checked above.
  struct alignas(64) wide {
    char bytes[64];
    bool operator==(const wide&) const = default;
  };
  const Box<wide> w(wide{{'w'}});
  EXPECT_TRUE(aligned(&*w, 64));
  const Box<std::array<std::int64_t, 100>> big(std::array<std::int64_t, 100>{1, 2, 3});
  EXPECT_EQ((*big)[2], 3);
  // Elements not named in the aggregate initialiser are zero.
  EXPECT_EQ((*big)[99], 0);
}

TEST(Box, SharedAcrossThreadsIsDestroyedOnce) {
  {
    const Box<counted> shared(counted{42});
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
      threads.emplace_back([shared] {
        for (int k = 0; k < 20000; ++k) {
          Box<counted> c = shared;
          EXPECT_EQ(c->v, 42);
        }
      });
    for (auto& t : threads) t.join();
    // After the joins, the threads' captured copies have been dropped, but the value lives on in
    // shared until the end of the block.
    EXPECT_EQ(counted::live, 1);
  }
  EXPECT_EQ(counted::live, 0);
}
}  // namespace
}  // namespace quillon::test::pool_test
