#include "engine/scene/component_memory.h"

#include <array>
#include <new>
#include <utility>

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

}  // namespace

void* TakeComponentMemory(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  SizeClass& sizeClass = Classes()[ClassOf(size)];
  if (FreeBlock* block = sizeClass.free) {
    sizeClass.free = block->next;
    return block;
  }
  // Each block starts on a cache line and fills whole lines, so that the fields that a class keeps together for its
  // loops lie on as few lines as it meant them to: at the heap's 16 bytes they straddle one line more, as often as not.
  const std::size_t blockBytes = ((ClassOf(size) + 1) * kGrain + kCacheLine - 1) / kCacheLine * kCacheLine;
  if (!sizeClass.unused || sizeClass.unused + blockBytes > sizeClass.end) {
    sizeClass.unused = static_cast<std::byte*>(::operator new(kSlabBytes, std::align_val_t(kCacheLine)));
    sizeClass.end = sizeClass.unused + kSlabBytes / blockBytes * blockBytes;
  }
  return std::exchange(sizeClass.unused, sizeClass.unused + blockBytes);
}

void GiveBackComponentMemory(void* block, std::size_t size) {
  if (!block) return;
  if (size == 0 || size > kLargest) return ::operator delete(block);
  SizeClass& sizeClass = Classes()[ClassOf(size)];
  sizeClass.free = new (block) FreeBlock{sizeClass.free};
}

}  // namespace kavit
