#pragma once

#include "core/messages.h"
#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

// Small components that each give an object one more behaviour.

namespace kavit {

/// Throws its object up and lets it fall through everything, until it is far below the map.
class FakePhysic final : public Component {
  void OnStart() override;
  void Step() override;

  Vec2 shift{0};       ///< Units a step.
  float rotation = 0;  ///< Degrees a step.
};

/// Once activated, glues its object to whatever it hits, the ground aside.
class Sticky final : public Component, public IActivate, public CollisionListener {
 public:
  bool activated = false;

  void Activate() override { activated = true; }

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

/// Lets another component run only for a moment each time that this one is enabled.
class AutoComponentDisabler final : public Component {
 public:
  Ref<Component> component;
  float delay = 0.1f;

 private:
  void OnEnable() override;
  void OnDisable() override { Switch(true); }

  void Switch(bool on);
};

/// Activates another object a while after it starts, and a while after it is activated itself.
class DelayActivate final : public Component, public IActive {
 public:
  Ref<Object> obj;
  float delay = 0;
  bool repeat = false;  ///< Again after each further `delay`.
  bool activateOnStart = true;

  void Active() override;
  /// Activates `obj` at once.
  void ActiveR();

 private:
  void OnStart() override;
};

/// Removes a holder once no active thing is left in it.
class RemoveWithNoChildren final : public Component {
  void Update() override;
};

}  // namespace kavit
