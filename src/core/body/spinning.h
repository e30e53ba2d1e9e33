#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

namespace kavit {

/// Turns its body clockwise for ever. Its box passes through whatever is fixed, so nothing can jam it.
class Spinning final : public Component, public CollisionListener, public CollisionStayListener {
  void Step() override;
  void OnCollisionEnter(const Collision& collision) override { OnCollisionStay(collision); }
  void OnCollisionStay(const Collision& collision) override;

  std::vector<Ref<Collider>> colliders;  ///< Those that it is passing through.
};

}  // namespace kavit
