#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace kavit {

/// Holds a T whose type is complete only where its holder is made and deleted, inside the holder itself.
///
/// A component and its state are then read as one, with no pointer between them to wait for: a large scene runs
/// through thousands of bodies and joints at every step, and is bound by memory. Both `Size` and the holder's
/// constructor and destructor must live where T is complete, which checks that T fits.
template <class T, std::size_t Size, std::size_t Align = alignof(std::max_align_t)>
class InPlace {
 public:
  template <class... Args>
  explicit InPlace(Args&&... args) {
    static_assert(sizeof(T) <= Size && alignof(T) <= Align, "InPlace: make the room larger");
    new (storage) T(std::forward<Args>(args)...);
  }
  InPlace(const InPlace&) = delete;
  InPlace& operator=(const InPlace&) = delete;
  ~InPlace() { Get()->~T(); }

  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* Get() const { return std::launder(reinterpret_cast<T*>(const_cast<std::byte*>(storage))); }

  alignas(Align) std::byte storage[Size];
};

}  // namespace kavit
