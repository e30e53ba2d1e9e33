/*
 * Replaces the program's global `new` and `delete` to count allocations per thread.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t count = 0;
}  // namespace

std::int64_t kavit::AllocationCount() { return count; }

void* operator new(std::size_t size) {
  ++count;
  // Even a request for zero bytes must return a non-null pointer.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
