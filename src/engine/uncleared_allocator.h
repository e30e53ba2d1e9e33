#pragma once

#include <memory>
#include <utility>

namespace kavit {

/// Hands a vector room that `resize` leaves as it finds it, instead of clearing it, for plain data that is written
/// straight after: the corners of a frame are made by the thousand.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    std::construct_at(at, std::forward<Args>(args)...);
  }
};

}  // namespace kavit
