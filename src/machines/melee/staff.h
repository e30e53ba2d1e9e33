#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

namespace kavit {

class Properties;

/// A staff that freezes everything around it when it is knocked hard. It never freezes or burns itself.
class Staff final : public Component, public CollisionListener {
 public:
  const Template* freezeEffect = nullptr;
  Ref<Properties> localProperties;

 private:
  void Step() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace kavit
