#pragma once

#include <cstdint>

namespace kavit {

/// How often this thread has called `new`.
std::int64_t AllocationCount();

}  // namespace kavit
