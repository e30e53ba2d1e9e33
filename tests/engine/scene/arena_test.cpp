/*
 * Checks the arena by the addresses it hands out: a freed place serves again for a request of the
 * same number of 16-byte grains, places are aligned to 16 bytes, and none overlaps another. Free
 * takes the size as well, so a caller has to keep it beside the pointer.
 */
#include "engine/scene/arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace kavit {
namespace {

TEST(Arena, AFreedPlaceGoesToTheNextOfItsSizeOnly) {
  if (!arena::kPools) GTEST_SKIP() << "the system's allocator serves under the address sanitizer";
  // 40 and 48 bytes both round up to 3 grains, while 200 takes 13, so the freed place may serve 48
  // but not 200.
  void* first = arena::Allocate(40);
  void* other = arena::Allocate(200);
  arena::Free(first, 40);
  EXPECT_NE(arena::Allocate(200), first);
  EXPECT_EQ(arena::Allocate(48), first);  // The same number of 16-byte grains.
  arena::Free(first, 48);
  arena::Free(other, 200);

  void* large = arena::Allocate(100000);  // Left to the system, and given back to it.
  std::memset(large, 1, 100000);
  arena::Free(large, 100000);
}

TEST(Arena, PlacesAreAlignedAndApartAcrossManyPages) {
  struct Place {
    unsigned char* bytes;
    std::size_t size;
  };
  std::vector<Place> places;
  for (std::size_t i = 0; i < 30000; ++i) {  // Some 15 MB: several large pages.
    const std::size_t size = 8 + i * 37 % 1000;
    places.push_back({static_cast<unsigned char*>(arena::Allocate(size)), size});
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(places.back().bytes) % 16, 0u);
    std::memset(places.back().bytes, int(i % 251), size);
  }
  // Read back only after every place is written, so that a later write into an earlier place shows
  // at its first or last byte.
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Place& place = places[i];
    ASSERT_EQ(place.bytes[0], i % 251) << i;
    ASSERT_EQ(place.bytes[place.size - 1], i % 251) << i;
  }
  for (const Place& place : places) arena::Free(place.bytes, place.size);
}

}  // namespace
}  // namespace kavit
