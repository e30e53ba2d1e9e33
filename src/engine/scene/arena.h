#pragma once

#include <cstddef>

namespace kavit::arena {

/// Under the address sanitizer the system's allocator serves everything, so that a place used after it was freed, or
/// never freed, is still caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPools = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPools = false;
#else
inline constexpr bool kPools = true;
#endif
#else
inline constexpr bool kPools = true;
#endif

/// Where objects and components live. A crowd's frame reads tens of megabytes of them, spread over so many small
/// pages that the processor spends about as long finding the pages as reading them; here they fill large pages, which
/// the system can map whole. A freed place goes to the next of its size. Main thread only, like what lives here.
void* Allocate(std::size_t bytes);
/// `bytes` as it was allocated.
void Free(void* place, std::size_t bytes) noexcept;

}  // namespace kavit::arena
