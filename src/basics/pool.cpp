// Pool: chunks taken from the system, the common reserve, and the hand-over of a thread's lists when it ends.
#include "basics/pool.hpp"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace quillon::Pool {
namespace {
using detail::cache;
using detail::free_block;

// Chunks are whole huge pages, so that the kernel may back them with 2 MB pages: fresh memory
// then costs one fault per 2 MB instead of one per 4 KB.
constexpr std::size_t huge_page = std::size_t{2} << 20;
constexpr std::size_t chunk_bytes = 4 * huge_page;

std::atomic<std::size_t> reserved{0};

// The unused end of a chunk whose thread ended, kept in the memory it describes.
struct remnant {
  remnant* next;
  char* limit;
};

// A free list handed over whole, its head block holding the link to the next such list: the
// hand-over never walks a list (the main thread's may hold millions of blocks at exit).
struct list_head {
  free_block block;
  list_head* next_list;
};
static_assert(sizeof(list_head) <= granule);

// What ended threads left behind, for any thread to draw on.
struct reserve_t {
  std::mutex lock;
  list_head* lists[classes];
  remnant* remnants;
  std::atomic<bool> stocked;  // spares the lock while nothing was ever left
};
constinit reserve_t reserve{};

char* map_chunk() {
  const std::size_t span = chunk_bytes + huge_page;
  void* m = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) throw std::bad_alloc();
  const auto base = reinterpret_cast<std::uintptr_t>(m);
  const std::uintptr_t start = (base + huge_page - 1) & ~(huge_page - 1);
  const std::uintptr_t end = start + chunk_bytes;
  if (start > base) munmap(m, start - base);
  if (base + span > end) munmap(reinterpret_cast<void*>(end), base + span - end);
  // Refused where the kernel has no transparent huge pages: ordinary pages serve then.
  madvise(reinterpret_cast<void*>(start), chunk_bytes, MADV_HUGEPAGE);
  reserved.fetch_add(chunk_bytes, std::memory_order_relaxed);
  return reinterpret_cast<char*>(start);
}

bool reserve_empty() {
  if (reserve.remnants) return false;
  for (list_head* l : reserve.lists)
    if (l) return false;
  return true;
}

// Takes from the reserve a list of the class, or else a remnant to carve from; false if neither.
bool draw_on_reserve(detail::thread_cache& t, std::size_t c, std::size_t bytes) {
  if (!reserve.stocked.load(std::memory_order_acquire)) return false;
  std::lock_guard<std::mutex> g(reserve.lock);
  bool found = false;
  if (list_head* l = reserve.lists[c]) {
    reserve.lists[c] = l->next_list;
    t.free[c] = &l->block;
    found = true;
  } else {
    while (remnant* r = reserve.remnants) {
      reserve.remnants = r->next;
      char* const limit = r->limit;
      if (static_cast<std::size_t>(limit - reinterpret_cast<char*>(r)) >= bytes) {
        t.cursor = reinterpret_cast<char*>(r);
        t.limit = limit;
        found = true;
        break;
      }
    }
  }
  reserve.stocked.store(!reserve_empty(), std::memory_order_release);
  return found;
}

void hand_over() noexcept {
  detail::thread_cache& t = cache;
  std::lock_guard<std::mutex> g(reserve.lock);
  for (std::size_t c = 0; c < classes; ++c) {
    free_block* const head = t.free[c];
    if (!head) continue;
    free_block* const rest = head->next;
    reserve.lists[c] = ::new (static_cast<void*>(head)) list_head{{rest}, reserve.lists[c]};
    t.free[c] = nullptr;
  }
  if (static_cast<std::size_t>(t.limit - t.cursor) >= sizeof(remnant))
    reserve.remnants = ::new (t.cursor) remnant{reserve.remnants, t.limit};
  t.cursor = t.limit = nullptr;
  reserve.stocked.store(!reserve_empty(), std::memory_order_release);
}
}  // namespace

std::size_t reserved_bytes() { return reserved.load(std::memory_order_relaxed); }

namespace detail {
// Blocks freed by thread-local objects destroyed after the hand-over stay with the ending thread.
void enrol() noexcept {
  struct hook {
    ~hook() { hand_over(); }
  };
  static thread_local hook at_exit;
  (void)at_exit;
  cache.enrolled = true;
}

void* refill(std::size_t c) {
  thread_cache& t = cache;
  if (!t.enrolled) enrol();
  const std::size_t bytes = (c + 1) * granule;
  if (!draw_on_reserve(t, c, bytes)) {
    t.cursor = map_chunk();
    t.limit = t.cursor + chunk_bytes;
  }
  // allocate finds the block now: on the class's list or at the start of a fresh stretch.
  return allocate(bytes, granule);
}
}  // namespace detail

}  // namespace quillon::Pool
