#pragma once

#include <cstddef>

namespace kavit {

/// The processor's unit of memory: what lies within one is fetched together.
inline constexpr std::size_t kCacheLine = 64;

/// Asks for the first cache lines of something that is about to be read. Null and dangling pointers are harmless.
///
/// A large scene outgrows the processor's caches, and a loop over its objects then spends its time waiting for each in
/// turn. So the long loops ask for the entry `kFarAhead`, and for what the one `kNearAhead` points to.
///
/// GCC drops `__builtin_prefetch` from a loop behind a test of the pointer, so on x86 the instruction is written out.
inline void Prefetch(const void* address, int lines = 2) {
  if (!address) return;
  const char* start = static_cast<const char*>(address);
  // Unrolled, as a loop of its own would cost more than the lines that it asks for.
#pragma GCC unroll 16
  for (int i = 0; i < lines; ++i) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(start[i * kCacheLine]));
#else
    __builtin_prefetch(start + i * kCacheLine);
#endif
  }
}

constexpr std::size_t kFarAhead = 12, kNearAhead = 6;

/// The pointer that many places further on in a list, or null beyond its end.
template <class List>
typename List::value_type Ahead(const List& list, std::size_t index, std::size_t places) {
  return index + places < list.size() ? list[index + places] : nullptr;
}

}  // namespace kavit
