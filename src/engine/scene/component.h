#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component_memory.h"
#include "engine/scene/ref.h"
#include "engine/scene/services.h"
#include "engine/time/actor.h"

namespace kavit {

class Component;
class Object;
class Scene;

/// The callbacks that come round. A component is listed only for those that it overrides.
enum class Phase { Step, Update, Animate, LateUpdate };
inline constexpr int kPhaseCount = 4;

namespace detail {

/// One class or interface that components are searched for.
struct CastTarget {
  size_t id;
  void* (*cast)(Component&);
};
size_t NextCastId();
template <class T>
inline const CastTarget kCastTo{NextCastId(), [](Component& c) -> void* { return dynamic_cast<T*>(&c); }};

/// In ComponentClass::offsets: not yet looked up, and no such base.
inline constexpr int32_t kUnknownCast = INT32_MIN, kUnrelatedCast = INT32_MIN + 1;

/// What is known of one component class.
struct ComponentClass {
  std::array<bool, kPhaseCount> hasPhase;
  bool hearsMoves;
  std::vector<int32_t> offsets;  ///< Remembered results of dynamic_cast, by CastTarget::id.
};

}  // namespace detail

/// One behaviour of an object. Include engine/scene/object.h to use one.
///
/// Its life: OnCreate once, when its object first becomes active, with the whole tree assembled and placed; OnEnable at
/// each activation, after everything activated with it has been created; OnStart once, before its first step or frame,
/// so that its maker can still fill in fields; then OnDisable and, at the end of the frame, OnDestroy.
class Component : public Actor {
 public:
  Object& Owner() const { return *owner; }
  /// The first T on the same object, or null.
  template <class T>
  T* Get() const;
  /// This very component as a T, or null.
  template <class T>
  T* As() const {
    return static_cast<T*>(Cast(detail::kCastTo<T>));
  }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Between OnEnable and OnDisable: enabled, on an active object.
  bool Running() const { return running; }
  bool Created() const { return created; }
  /// Since Remove: no search finds it any more, though handles to it still work until the end of the frame.
  bool Removed() const { return removed; }
  /// Removes this component alone: disabled and unfindable at once, gone at the end of the frame.
  void Remove();

  std::string Describe() const override;

  static void* operator new(std::size_t size) { return TakeComponentMemory(size); }
  static void operator delete(void* block, std::size_t size) { GiveBackComponentMemory(block, size); }
  // Over-aligned ones are rare, and kept apart.
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, std::align_val_t align) { ::operator delete(block, align); }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for one that was created. Handles to everything destroyed in this frame still work.
  virtual void OnDestroy() {}

  /// Before each physics step.
  virtual void Step() {}
  /// Each frame, also while paused.
  virtual void Update() {}
  /// After every Update, routine and tween.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  /// Asks memory, without waiting for it, for what the coming callback of that phase reads beyond the component and its
  /// object. The scene's long loops call it a few places ahead: with `depth` 0 for what the component points at, and
  /// nearer still with 1 for what those point at, which has arrived by then. A crowd would otherwise wait for each.
  virtual void Foresee(Phase /*phase*/, int /*depth*/) const {}

  // For the engine's own components, while running. They must not change the tree or any pose.
  /// Code changed the world pose, of this object or of one above it. The solver's moves are not reported.
  virtual void OnMoved() {}
  /// This object, or one above it, got another parent or another place among its siblings.
  virtual void OnReparented() {}
  /// A child came, went, moved among its siblings or was switched on or off.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class Object;
  friend class Scene;
  friend class StepSmoothing;

  /// A callback that T overrides is either hidden from here or has another type.
  template <class T>
  static detail::ComponentClass& ClassOf() {
    static detail::ComponentClass info{{!requires(void(Component::*base)()){base = &T::Step;
  }
  , !requires(void(Component::*base)()) { base = &T::Update; }
  , !requires(void(Component::*base)()) { base = &T::Animate; }
  , !requires(void(Component::*base)()) { base = &T::LateUpdate; }
}, !requires(void(Component::*base)()) {
  base = &T::OnMoved;
}
, {}
};  // namespace kavit
return info;
}

void* Cast(const detail::CastTarget& target) const;
void* LearnCast(const detail::CastTarget& target) const;
static void Wake(const std::vector<Component*>& all);
bool ShouldRun() const;
void CreateIfDue();
void EnableIfDue();
void DisableIfDue();

Object* owner = nullptr;
detail::ComponentClass* info = nullptr;
std::array<int32_t, kPhaseCount> phaseSlots{-1, -1, -1, -1};
bool enabled = true, created = false, running = false, started = false, removed = false;
}
;

// Inline, as components are looked for many thousands of times a frame and the answer is nearly always remembered.
inline void* Component::Cast(const detail::CastTarget& target) const {
  const std::vector<int32_t>& offsets = info->offsets;
  if (target.id < offsets.size()) {
    const int32_t offset = offsets[target.id];
    if (offset == detail::kUnrelatedCast) return nullptr;
    if (offset != detail::kUnknownCast) return const_cast<char*>(reinterpret_cast<const char*>(this)) + offset;
  }
  return LearnCast(target);
}

}  // namespace kavit
