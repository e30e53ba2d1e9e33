#pragma once

#include <memory>

#include "engine/physics/contacts.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "machines/deformation/deformation_systems.h"

namespace kavit::Deformation2D {

/// Hands a vehicle part the blows that it takes, and dents its picture and its collider. It comes after the part's
/// `DeformableSprite`; without one the part is only damaged.
class DeformableObject final : public Component, public CollisionListener {
 public:
  DeformationParameters Parameters;
  const DeformationPresets* presets = nullptr;  ///< Where the `GUID` of those is looked up.
  std::vector<Ref<Collider>> IgnoreImpulsesFromColliders;
  Event<Vec2, Vec2, float> OnDeformation;  ///< The local point and direction, and the impulse.

  /// In world space.
  void AddDeform(Vec2 point, Vec2 normal, float impulse);

 private:
  void OnCreate() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  std::unique_ptr<PolygonDeformationSystemXO> deformationSystem;
};

}  // namespace kavit::Deformation2D
