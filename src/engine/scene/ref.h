#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/prefetch.h"

namespace kavit {

/// Tells whether one Tracked value still exists. Free to copy, and safe to keep for ever.
class Lifetime {
 public:
  bool Alive() const { return *cell == generation; }
  bool operator==(const Lifetime&) const = default;
  /// Asks memory for what `Alive` reads, which lies apart from the value that it tells of.
  void Foresee() const { Prefetch(cell, 1); }

 private:
  friend class Tracked;
  static constexpr uint32_t kNever = 0;

  const uint32_t* cell = &kNever;
  uint32_t generation = 1;
};

/// The base of everything that a Ref can point at. Main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  Lifetime Life() const { return life; }
  /// What the log calls this when one of its callbacks throws.
  virtual std::string Describe() const;

 protected:
  /// Empties every Ref to this ahead of its deletion.
  void Expire();

 private:
  Lifetime life;
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle: it reads as null once its target is gone, and otherwise acts as a plain pointer. Following an empty
/// one throws, which ends the running callback and is logged. T may be incomplete where the handle is only declared,
/// and may be an interface of a component.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), life(target ? LifeOf(*target) : Lifetime()) {}
  Ref(T& target) : target(&target), life(LifeOf(target)) {}
  template <class U, class = std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : target(other.Ptr()), life(other.Life()) {}

  T* Ptr() const { return life.Alive() ? target : nullptr; }
  operator T*() const { return Ptr(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life.Alive()) ThrowEmptyRef();
    return *target;
  }
  Lifetime Life() const { return life; }
  /// Asks memory for the first lines of the target, without reading them, and for what tells whether it is still
  /// there, which following it reads first: harmless once it is gone.
  void Foresee(int lines) const {
    Prefetch(target, lines);
    life.Foresee();
  }

 private:
  static Lifetime LifeOf(T& target) { return dynamic_cast<const Tracked&>(target).Life(); }

  T* target = nullptr;
  Lifetime life;
};

/// Removes the handles whose targets are gone.
template <class T>
void DropGone(std::vector<Ref<T>>& refs) {
  std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

/// The place of the first entry equal to `value`, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
  int index = 0;
  for (const auto& entry : list) {
    if (entry == value) return index;
    ++index;
  }
  return -1;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return IndexOf(list, value) >= 0;
}

/// Call from a catch block: logs the exception in flight, once, under the owner's name.
void ReportThrown(const Tracked* owner);

/// Runs a callback; if it throws, that is logged and the game goes on.
template <class Callback>
void Guarded(const Tracked& owner, Callback&& callback) {
  const Lifetime life = owner.Life();
  try {
    callback();
  } catch (...) {
    ReportThrown(life.Alive() ? &owner : nullptr);
  }
}

}  // namespace kavit
