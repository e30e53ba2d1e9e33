#pragma once

#include <vector>

#include "core/interfaces.h"
#include "engine/scene/object.h"

namespace kavit {

class BaseVehicleController;
class Head;
class HumanController;
class Joint;

/// On a seat's dummy: how each body part is tied to the vehicle. Each list holds `BodyPart`s.
class HumanDummyHelper final : public Component {
 public:
  std::vector<int> springConnections;
  std::vector<int> fixedConnections;
  std::vector<int> toMakeJointBreakable;  ///< A hard jolt breaks these, which throws the person off.
};

/// A seat. Whoever takes it is posed like its unseen dummy and tied to the vehicle, but stays a thing of their own.
class SlotController final : public Component {
 public:
  Ref<BaseVehicleController> baseVehicleController;
  Ref<Object> HumanDummy;
  Ref<Object> slotFreeImage, slotOccupyImage;  ///< Tell whether it would take a head that is dragged near.
  Ref<Object> releasePoint;                    ///< Where the head goes when the passengers are let out.
  float activationDistance = 2;                ///< It takes a head that is let go this near.
  bool flipedAllowed = false;                  ///< A person may sit facing backwards.
  bool canDeadBodyAttached = false;
  int humanOrderChange = 0;  ///< How many sorting orders further back a seated person is drawn.
  int slotID = -1;           ///< Its place among the vehicle's seats.

  bool isOccupy = false;
  Ref<Object> occupyHeadObject;  ///< Of whoever sits here, or did last.

  /// The nearest seat that reaches the point, or null.
  static SlotController* Closest(Vec2 point);

  /// Whether the person sits here or could.
  bool Accepts(const Object& head) const;
  bool Holds(const Object& someone) const { return isOccupy && person == &someone; }
  /// `forceFlip` turns the person round first.
  void OccupyBy(Object& head, bool forceFlip = false);
  /// The person still passes through the vehicle until they are out of it.
  Object* FreeSlotAndReturnHeadGO();

  void HideSlotSprites();
  void ShowFreeImage() { slotFreeImage->SetActive(true); }
  void ShowOccupyImage() { slotOccupyImage->SetActive(true); }

 private:
  void Step() override;
  void OnDestroy() override { FreeSlotAndReturnHeadGO(); }

  void Face(Object& head, bool forceFlip);
  void SetDummyFacing(float facing);
  void Pose(HumanController& part) const;
  void Tie(HumanController& part);
  void Untie();

  Ref<Object> person;  ///< The root, which outlasts the head.
  std::vector<Ref<Joint>> seatJoints;
};

/// On a person's root: gives up the seat when the person is removed.
class HumanObjectActionHelper final : public Component, public IObjectActionListner {
 public:
  Ref<Head> head;

 private:
  void OnObjectAction(ObjectAction action) override;
};

}  // namespace kavit
