#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

/// The rotation ball: a handle on the screen at which its target points. Pulled far enough from a weapon, it fires it.
class RotateObject final : public Component, public IDragListener {
 public:
  Ref<Object> trg;
  float lerpTime = 0.3f;  ///< How long it takes to grow or shrink, in real seconds.

  void OnDrag(const PointerEvent& event) override;
  /// Shrinks it to nothing.
  void Close() { ScaleTo(0); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override { SetFiring(false); }
  void ScaleTo(float scale);
  void SetFiring(bool firing) const;

  Vec2 positionAddition{0};  ///< From the target to the handle, in the world.
};

/// One of a pair of buttons that ask the touch controller for a turn while they are held.
class RotationButton final : public Component, public IPressListener {
 public:
  bool dir = false;  ///< True turns anticlockwise.
  Ref<RotationButton> anotherButton;

  void OnPointerDown(const PointerEvent&) override { isRotating = true; }
  void OnPointerUp(const PointerEvent&) override;

 private:
  void Step() override;

  bool isRotating = false;
  float rotationSpeed = 0;
};

}  // namespace kavit
