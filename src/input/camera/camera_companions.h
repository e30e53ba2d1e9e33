#pragma once

#include <optional>

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace kavit {

class TargetJoint;

/// A bare controller for a camera in a scene without tools: the wheel zooms, and a drag pulls a body or pans.
class CameraMovement final : public Component {
 public:
  float scrollSensitivity = 0.5f;  ///< Orthographic size for each notch.

 private:
  void Update() override;
  void Grab(Vec2 point);

  Ref<TargetJoint> trgJoint;
  std::optional<Vec2> mousePos;  ///< The world point that a pan keeps under the pointer.
};

/// Muffles the effects as the view zooms out.
class CameraSoundEffect final : public Component {
  void Update() override;
  void OnDisable() override;
};

/// A trigger that selects whatever enters it, and tints that green while it is inside.
class ZoneSelect final : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other, Collider& own) override;
  void OnTriggerExit(Collider& other, Collider& own) override;
};

}  // namespace kavit
