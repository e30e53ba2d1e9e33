#include <gtest/gtest.h>

// Under the address sanitizer, memory comes from its own allocator instead of the C library's.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>

#include <cstdlib>
#include <memory>
#include <string>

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

// Run only as the program started again below, which then passes if the library was told as it should be.
TEST(Heap, DISABLED_StartedAgain) {
  const char* expected = std::getenv("KAVIT_EXPECTED_TUNABLES");
  ASSERT_TRUE(expected);
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  EXPECT_EQ(std::string(tunables ? tunables : ""), expected);
}

TEST(Heap, StartsAgainWithLargePagesUnlessTheLibraryWasToldEitherWay) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* told;     ///< Before; null for none.
    const char* started;  ///< What the program started again is told; null if it goes on as it is.
  };
  for (const Case& test : {Case{nullptr, "glibc.malloc.hugetlb=1"},
                           Case{"glibc.malloc.tcache_count=7", "glibc.malloc.tcache_count=7:glibc.malloc.hugetlb=1"},
                           Case{"glibc.malloc.hugetlb=0", nullptr}}) {
    SCOPED_TRACE(test.told ? test.told : "nothing");
    const auto startAgain = [&] {
      if (test.told)
        setenv("GLIBC_TUNABLES", test.told, 1);
      else
        unsetenv("GLIBC_TUNABLES");
      if (test.started) setenv("KAVIT_EXPECTED_TUNABLES", test.started, 1);
      std::string self = "/proc/self/exe", filter = "--gtest_filter=Heap.DISABLED_StartedAgain",
                  disabled = "--gtest_also_run_disabled_tests", brief = "--gtest_brief=1";
      char* argv[] = {self.data(), filter.data(), disabled.data(), brief.data(), nullptr};
      RestartWithLargePages(argv);
      std::exit(test.started ? 2 : 0);
    };
    EXPECT_EXIT(startAgain(), testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace kavit
#endif
