// Pool: the allocator of small tree nodes (Box), per-thread free lists in size classes of 16 bytes.
#pragma once
#include <cstddef>
#include <new>

// AddressSanitizer must see every node: under it the pool hands every request to operator new.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLON_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLON_POOL_BYPASS 1
#endif
#endif

namespace quillon::Pool {

// Blocks are multiples of `granule` bytes up to `largest`; anything larger or more aligned goes
// to operator new. Every block is aligned to `granule`.
//
// A freed block joins the free list of the thread that frees it, whichever thread took it, and
// memory is never given back to the system while the process runs: a command-line translator
// builds and drops its trees and exits. The lists of a thread that ends join a common reserve
// that other threads draw on.
inline constexpr std::size_t granule = 16;
inline constexpr std::size_t largest = 512;
inline constexpr std::size_t classes = largest / granule;

#ifdef QUILLON_POOL_BYPASS
inline constexpr bool pooled = false;
#else
inline constexpr bool pooled = true;
#endif

// Bytes taken from the system so far for pooled blocks, all threads together.
std::size_t reserved_bytes();

namespace detail {
struct free_block {
  free_block* next;
};

// Trivial and constant-initialised, so that reaching it costs no per-access initialisation check.
struct thread_cache {
  free_block* free[classes];
  char* cursor;  // the unused part of the thread's current chunk
  char* limit;
  bool enrolled;  // its lists go to the reserve when the thread ends
};
inline thread_local constinit thread_cache cache{};

void* refill(std::size_t size_class);
void enrol() noexcept;

constexpr bool served(std::size_t size, std::size_t align) { return pooled && size <= largest && align <= granule; }
constexpr std::size_t size_class(std::size_t size) { return size == 0 ? 0 : (size - 1) / granule; }

inline void* system_allocate(std::size_t size, std::size_t align) {
  if (align > __STDCPP_DEFAULT_NEW_ALIGNMENT__) return ::operator new(size, std::align_val_t(align));
  return ::operator new(size);
}
// Unsized: clang declares the sized forms only under -fsized-deallocation.
inline void system_deallocate(void* p, std::size_t align) noexcept {
  if (align > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
    ::operator delete(p, std::align_val_t(align));
  } else {
    ::operator delete(p);
  }
}
}  // namespace detail

// A block of `size` bytes aligned to `align`; throws std::bad_alloc when memory runs out.
inline void* allocate(std::size_t size, std::size_t align = alignof(std::max_align_t)) {
  if (!detail::served(size, align)) return detail::system_allocate(size, align);
  const std::size_t c = detail::size_class(size);
  detail::thread_cache& t = detail::cache;
  if (detail::free_block* b = t.free[c]) {
    t.free[c] = b->next;
    return b;
  }
  const std::size_t bytes = (c + 1) * granule;
  if (static_cast<std::size_t>(t.limit - t.cursor) >= bytes) {
    void* p = t.cursor;
    t.cursor += bytes;
    return p;
  }
  return detail::refill(c);
}

// Gives back a block from allocate with the same size and alignment.
inline void deallocate(void* p, std::size_t size, std::size_t align = alignof(std::max_align_t)) noexcept {
  if (!detail::served(size, align)) return detail::system_deallocate(p, align);
  const std::size_t c = detail::size_class(size);
  detail::thread_cache& t = detail::cache;
  if (!t.enrolled) [[unlikely]]
    detail::enrol();
  auto* b = static_cast<detail::free_block*>(p);
  b->next = t.free[c];
  t.free[c] = b;
}

// A standard allocator over the pool, for the small objects that are not Box nodes.
template <class T>
struct allocator {
  using value_type = T;
  allocator() noexcept = default;
  template <class U>
  allocator(const allocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(Pool::allocate(n * sizeof(T), alignof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Pool::deallocate(p, n * sizeof(T), alignof(T)); }
  friend bool operator==(const allocator&, const allocator&) noexcept { return true; }
};

}  // namespace quillon::Pool
