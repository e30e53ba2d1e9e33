#pragma once

#include <cstddef>

namespace kavit {

/// Asks for the first cache lines of something that is about to be read. Null and dangling pointers are harmless.
///
/// A large scene outgrows the processor's caches, and a loop over its objects then spends its time waiting for each in
/// turn. So the long loops ask for the entry `kFarAhead`, and for what the one `kNearAhead` points to.
inline void Prefetch(const void* address, int lines = 2) {
  constexpr int kLineBytes = 64;
  if (!address) return;
  for (int i = 0; i < lines; ++i) __builtin_prefetch(static_cast<const char*>(address) + i * kLineBytes);
}

constexpr std::size_t kFarAhead = 12, kNearAhead = 6;

/// The pointer that many places further on in a list, or null beyond its end.
template <class List>
typename List::value_type Ahead(const List& list, std::size_t index, std::size_t places) {
  return index + places < list.size() ? list[index + places] : nullptr;
}

}  // namespace kavit
