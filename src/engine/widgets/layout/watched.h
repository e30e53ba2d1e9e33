#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kavit {

/// Counts the changes to anything that the layout or the painting of widgets reads: settings, poses, parts, children.
/// While it stands still, every canvas is laid out and painted as it was, and a frame need not look any closer.
class WidgetChanges {
 public:
  static uint64_t Count() { return count; }
  static void Note() { ++count; }

 private:
  // One for all the apps there are: another app's change only makes a canvas look again, and find nothing new.
  static inline uint64_t count = 0;
};

/// A setting of a widget. It reads as its value, and `->` reaches the value's members; a write that changes it is noted
/// in `WidgetChanges`. There is no other way to write it, so that no change can go unseen: a part of it is written with
/// `SetAt` or `Edit`.
template <class T>
class Watched;

template <class T>
inline constexpr bool kIsWatched = false;
template <class T>
inline constexpr bool kIsWatched<Watched<T>> = true;

template <class T>
class Watched {
 public:
  constexpr Watched() = default;
  template <class... Args>
  requires(std::constructible_from<T, Args...> &&
           !(std::same_as<std::remove_cvref_t<Args>, Watched> || ...)) constexpr Watched(Args&&... args)
      : value(std::forward<Args>(args)...) {}
  Watched(const Watched&) = default;

  Watched& operator=(const Watched& other) { return *this = other.value; }
  template <class U>
  requires std::assignable_from<T&, U&&> Watched& operator=(U&& newValue) {
    if constexpr (std::equality_comparable_with<const T&, const U&>) {
      if (value == newValue) return *this;
    }
    value = std::forward<U>(newValue);
    WidgetChanges::Note();
    return *this;
  }

  template <class U>
  Watched& operator+=(const U& step) {
    return *this = value + step;
  }
  template <class U>
  Watched& operator-=(const U& step) {
    return *this = value - step;
  }

  operator const T&() const { return value; }
  /// Whether a handle, picture or text is there.
  explicit operator bool() const requires(!std::is_arithmetic_v<T> && std::constructible_from<bool, const T&>) {
    return bool(value);
  }
  const T& operator*() const { return value; }
  const T* operator->() const { return &value; }
  /// A string is also a view.
  operator std::string_view() const requires std::same_as<T, std::string> { return value; }
  template <class Index>
  decltype(auto) operator[](Index index) const {
    return value[index];
  }

  /// Writes one part, such as one axis of a size.
  template <class Index, class Part>
  void SetAt(Index index, Part&& part) {
    T changed = value;
    changed[index] = std::forward<Part>(part);
    *this = std::move(changed);
  }
  /// Writes it through `edit`, which is given a copy.
  template <class Change>
  void Edit(Change&& edit) {
    T changed = value;
    edit(changed);
    *this = std::move(changed);
  }

  template <class U>
  friend bool operator==(const Watched& setting,
                         const U& other) requires(!std::same_as<U, Watched> &&
                                                  std::equality_comparable_with<const T&, const U&>) {
    return setting.value == other;
  }
  friend bool operator==(const Watched& one, const Watched& other) { return one.value == other.value; }

 private:
  T value{};
};

}  // namespace kavit
