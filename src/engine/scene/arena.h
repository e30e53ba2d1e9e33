#pragma once

#include <cstddef>

namespace kavit::arena {

/// Where objects and components live. A crowd's frame reads tens of megabytes of them, spread over so many small
/// pages that the processor spends about as long finding the pages as reading them; here they fill large pages, which
/// the system can map whole. A freed place goes to the next of its size. Main thread only, like what lives here.
void* Allocate(std::size_t bytes);
/// `bytes` as it was allocated.
void Free(void* place, std::size_t bytes) noexcept;

}  // namespace kavit::arena
