#include <gtest/gtest.h>

// Under the address sanitizer, memory comes from its own allocator instead of the C library's.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/heap.h"

namespace kavit {
namespace {

size_t MappedApart() { return mallinfo2().hblkhd; }

TEST(Heap, ALargeBlockIsMappedApartEvenAfterALargerOneWasFreed) {
  // In a process of its own, whose heap holds no room left over by other tests to serve the block from.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        KeepLargeBlocksApart();
        // Freeing a mapped block of 8 MB would have the C library take blocks below that from the heap from then on.
        auto larger = std::make_unique<char[]>(8 << 20);
        larger[0] = 1;
        larger.reset();
        const size_t before = MappedApart();
        auto large = std::make_unique<char[]>(1 << 20);
        large[0] = 1;
        std::exit(MappedApart() >= before + (1 << 20) ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kavit
#endif
