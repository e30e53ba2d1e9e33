#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

namespace kavit {

class Properties;

/// Chills whatever lies in its object's trigger, the faster the more of its colliders are inside.
class KavitCooler final : public Component, public TriggerListener {
 public:
  Ref<Object> freezeIgnore;  ///< Never chilled: the box itself.

 private:
  struct Visitor {
    Ref<Collider> collider;
    Ref<Properties> properties;
  };

  void Step() override;
  void OnTriggerEnter(Collider& other, Collider& own) override;
  void OnTriggerExit(Collider& other, Collider& own) override;

  std::vector<Visitor> objects;
};

}  // namespace kavit
