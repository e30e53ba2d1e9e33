#include "engine/scene/arena.h"

#include <array>
#include <cstdint>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kavit::arena {
namespace {

constexpr std::size_t kPageBytes = std::size_t(2) << 20;  ///< A large page, on x86 and on ARM.
constexpr std::size_t kGrain = 16;                        ///< What the system's allocator aligns to.
constexpr std::size_t kLargest = 4096;                    ///< Beyond this, the system's allocator serves.

struct FreePlace {
  FreePlace* next;
};

struct Arena {
  std::array<FreePlace*, kLargest / kGrain + 1> free{};  ///< By size in grains.
  char* next = nullptr;
  char* end = nullptr;
};

Arena& TheArena() {
  static Arena arena;
  return arena;
}

std::size_t Grains(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain; }

/// A page's worth, aligned so that it can be one large page. The tail of the last one is left unused.
void NewPage(Arena& arena) {
#if defined(__linux__)
  // Twice as much, then the ends trimmed off, as the system aligns only to small pages.
  void* mapped = mmap(nullptr, 2 * kPageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  char* raw = static_cast<char*>(mapped);
  char* page = raw + (kPageBytes - reinterpret_cast<std::uintptr_t>(raw) % kPageBytes) % kPageBytes;
  if (page > raw) munmap(raw, std::size_t(page - raw));
  if (char* tail = page + kPageBytes; tail < raw + 2 * kPageBytes)
    munmap(tail, std::size_t(raw + 2 * kPageBytes - tail));
  madvise(page, kPageBytes, MADV_HUGEPAGE);
#else
  char* page = static_cast<char*>(::operator new(kPageBytes));
#endif
  arena.next = page;
  arena.end = page + kPageBytes;
}

}  // namespace

void* Allocate(std::size_t bytes) {
  if (!kPools || bytes > kLargest) return ::operator new(bytes);
  Arena& arena = TheArena();
  const std::size_t grains = Grains(bytes);
  if (FreePlace*& free = arena.free[grains]) return std::exchange(free, free->next);
  if (std::size_t(arena.end - arena.next) < grains * kGrain) NewPage(arena);
  return std::exchange(arena.next, arena.next + grains * kGrain);
}

void Free(void* place, std::size_t bytes) noexcept {
  if (!place) return;
  if (!kPools || bytes > kLargest) return ::operator delete(place);
  FreePlace*& free = TheArena().free[Grains(bytes)];
  free = new (place) FreePlace{free};
}

}  // namespace kavit::arena
