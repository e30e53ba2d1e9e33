#pragma once

#include <vector>

#include "core/interfaces.h"
#include "engine/math/rect.h"
#include "engine/scene/object.h"

namespace kavit {

class BaseVehicleController;
class Body;
class Collider;
class Joint;

namespace Deformation2D {
class VertexContextModel;
}

/// The body of a vehicle, or a wheel, door or turret that hangs on it. Blows dent it and wear its health down to a
/// fuse, where it stays until a blow of full strength finishes it and may tear it off.
class VehicleDeformablePartController : public Component, public IComplexObjectSpriteColor {
 public:
  Ref<BaseVehicleController> baseVehicleController;
  Ref<Collider> thisCollider;
  Ref<Body> thisRigidBody;
  Ref<Object> VerticiesContextParentGO;  ///< Its children mark where it dents. It lies on the part's origin.
  std::vector<Ref<VehicleDeformablePartController>> childParts;
  std::vector<Ref<Collider>> forcesIgnoredColliders;  ///< Passed through while it belongs to the vehicle.
  std::vector<Ref<Joint>> jointsToRemove;             ///< When it is torn off.
  Rect passengerBox;  ///< In its own space. Whoever has left a seat passes through it until they are out of this.

  bool isDamageReciver = true;
  bool canBeDeattached = false;
  bool ignoreFirstImpulse = true;  ///< Being set down does no harm.
  float maxHP = 100;
  float minHPFuse = 0;
  float HPFuseScaler = 1;              ///< Applied to `maxImpulseToCollect` when the fuse is reached.
  float minImpulseToCollect = 4;       ///< A weaker contact is not felt, and no blow does less damage.
  float maxImpulseToCollect = 30;      ///< No blow does more.
  float parentImpulseAssignRatio = 1;  ///< The share of a blow to its parent that dents it.
  float collisionImpulseDecrease = 1;  ///< On the damage from its own contacts.

  float currentHP = 0;
  bool isAttached = false;

  /// Of this part and all that hang on it.
  void Init(VehicleDeformablePartController* parent);
  std::vector<Ref<Deformation2D::VertexContextModel>> ReturnVehicleVertextContext() const;

  /// Asked once for each new contact.
  bool FeelsContact();
  /// Dents and damages it, and the parts that hang directly on it. In world space.
  void TakeBlow(Vec2 point, Vec2 normal, float impulse);
  /// Damage alone, which falls off with the distance from the point.
  void CollectImpulse(float impulse, Vec2 point, float collisionDecrease = 1);
  void DeAttachPart();
  /// Those that were torn off too.
  void DestroyAllChildParts();

  /// Lets the person pass through this part and its children, or collide with them again.
  void SetCollisionsWithHumanState(Object& head, bool passThrough);

  void SetSpritesColor(Color color) override;
  void SetSpritesAlpha(float alpha) override;
  float GetSpriteAlpha() const override { return GetSpriteColor().a; }
  Color GetSpriteColor() const override;

 protected:
  /// A kind that overrides this calls it too.
  void Step() override;
  /// After each loss of health.
  virtual void MakeDamageEvents() {}

 private:
  struct Passenger {
    Ref<Object> person;
    std::vector<Ref<Collider>> colliders;  ///< With what they wear and hold.
    std::vector<Ref<Object>> partsInside;  ///< Have not been out of the box since they left the seat.
  };

  void IgnoreWhileAttached(Collider& other);
  void CollideAgainOnceClear();
  void SetPassesThrough(const Passenger& passenger, bool passThrough);
  bool HasLeft(Passenger& passenger) const;
  std::vector<VehicleDeformablePartController*> AttachedChildren() const;

  Ref<VehicleDeformablePartController> parentPart;  ///< Kept until it is well clear of it.
  std::vector<Ref<Collider>> ignoredColliders;
  std::vector<Passenger> passengers;
};

/// On a part: passes being removed or mirrored on to the vehicle, for as long as the part belongs to it.
class VehicleObjectActionHelper : public Component, public IObjectActionListner {
  void OnObjectAction(ObjectAction action) override;
};

}  // namespace kavit
