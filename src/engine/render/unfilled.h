#pragma once

#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace kavit {

/// Leaves what a vector grows by as it comes, instead of filling it with zeros, for room that is written straight
/// after: a frame's vertices are laid out in place, thousands of them, and would otherwise be written twice.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnfilledAllocator<U>;
  };

  UnfilledAllocator() = default;
  template <class U>
  UnfilledAllocator(const UnfilledAllocator<U>&) {}

  template <class U>
  void construct(U* at) {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    std::construct_at(at, std::forward<Args>(args)...);
  }
};

/// A vector whose `resize` leaves the new elements unset when they are trivial.
template <class T>
using UnfilledVector = std::vector<T, UnfilledAllocator<T>>;

/// Adds copies of `items` at the end in one piece: `insert` would construct them one by one, as it does for any
/// allocator but the standard one. Gives where they went.
template <class T>
T* Append(UnfilledVector<T>& to, std::span<const T> items) {
  static_assert(std::is_trivially_copyable_v<T>);
  const size_t start = to.size();
  to.resize(start + items.size());
  if (!items.empty()) std::memcpy(to.data() + start, items.data(), items.size_bytes());
  return to.data() + start;
}

}  // namespace kavit
