#include "engine/scene/component_memory.h"

#include <array>
#include <cstdint>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "engine/scene/prefetch.h"

namespace kavit {
namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
/// Larger components are few, and go to the heap. So does everything under the address sanitizer, which then still
/// catches a component that is read after it was deleted.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kLargest = 0;
#else
constexpr std::size_t kLargest = 4096;
#endif
/// Holds a few dozen of the largest.
constexpr std::size_t kSlabBytes = 128 * 1024;
/// Slabs are cut from stretches that the system is asked to back with its large pages, as a crowd's components take
/// up megabytes: on small pages a walk over them waited as long to find each page as to read from it. Memory is only
/// taken as it is touched, a large page at a time.
constexpr std::size_t kLargePage = 2 * 1024 * 1024;
constexpr std::size_t kStretchBytes = 16 * kLargePage;

struct FreeBlock {
  FreeBlock* next;
};

/// The blocks of one size: those given back, and the rest of the newest slab.
struct SizeClass {
  FreeBlock* free = nullptr;
  std::byte* unused = nullptr;
  std::byte* end = nullptr;
};

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

/// Never freed, as components that outlive everything else may still be deleted as the program ends.
std::array<SizeClass, kLargest / kGrain>& Classes() {
  static auto* classes = new std::array<SizeClass, kLargest / kGrain>();
  return *classes;
}

std::byte* TakeSlab() {
#if defined(__linux__)
  static std::byte *next = nullptr, *end = nullptr;
  if (next == end) {
    // One page more, to start on a large page's edge.
    void* mapped =
        mmap(nullptr, kStretchBytes + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped != MAP_FAILED) {
      const auto edge = (reinterpret_cast<std::uintptr_t>(mapped) + kLargePage - 1) / kLargePage * kLargePage;
      next = reinterpret_cast<std::byte*>(edge);
      end = next + kStretchBytes;
      madvise(next, kStretchBytes, MADV_HUGEPAGE);  // A hint: without it the pages are small, and all still works.
    }
  }
  if (next != end) return std::exchange(next, next + kSlabBytes);
#endif
  return static_cast<std::byte*>(::operator new(kSlabBytes, std::align_val_t(kCacheLine)));
}

}  // namespace

void* TakeComponentMemory(std::size_t size) {
  // On a cache line too, as objects ask for that.
  if (size == 0 || size > kLargest) return ::operator new(size, std::align_val_t(kCacheLine));
  SizeClass& sizeClass = Classes()[ClassOf(size)];
  if (FreeBlock* block = sizeClass.free) {
    sizeClass.free = block->next;
    return block;
  }
  // Each block starts on a cache line and fills whole lines, so that the fields that a class keeps together for its
  // loops lie on as few lines as it meant them to: at the heap's 16 bytes they straddle one line more, as often as not.
  const std::size_t blockBytes = ((ClassOf(size) + 1) * kGrain + kCacheLine - 1) / kCacheLine * kCacheLine;
  if (!sizeClass.unused || sizeClass.unused + blockBytes > sizeClass.end) {
    sizeClass.unused = TakeSlab();
    sizeClass.end = sizeClass.unused + kSlabBytes / blockBytes * blockBytes;
  }
  return std::exchange(sizeClass.unused, sizeClass.unused + blockBytes);
}

void GiveBackComponentMemory(void* block, std::size_t size) {
  if (!block) return;
  if (size == 0 || size > kLargest) return ::operator delete(block, std::align_val_t(kCacheLine));
  SizeClass& sizeClass = Classes()[ClassOf(size)];
  sizeClass.free = new (block) FreeBlock{sizeClass.free};
}

}  // namespace kavit
