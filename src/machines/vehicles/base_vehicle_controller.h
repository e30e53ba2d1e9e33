#pragma once

#include <vector>

#include "core/interfaces.h"
#include "engine/render/sprite.h"
#include "machines/wiring/mechanic.h"

namespace kavit {

class Body;
class Head;
class SlotController;
class VehicleDeformablePartController;

/// A wheel that the vehicle turns.
class VehicleWheel final : public Component {
 public:
  Ref<Body> thisRigidBody;
};

/// A machine with wheels and seats. Switched on, it drives the way that it faces; from the driving panel, either way.
class BaseVehicleController : public Mechanic, public IObjectActionListner {
 public:
  Ref<VehicleDeformablePartController> BaseVehicleBody;
  std::vector<Ref<VehicleWheel>> wheels;  ///< Those that are still on.
  std::vector<Ref<SlotController>> slots;
  Sprite ActivationUISprite;  ///< For the driving panel's activate button.

  Ref<Body> locationRigidBody;
  bool isEngineStartable = true;  ///< A broken engine never starts again.

  // The driving panel

  virtual void OnDriveMenuShow() {}
  virtual void OnDriveMenuClose() { OnGasReleased(); }
  void OnRightGasPressed() { OnGasPressed(kClockwise); }
  void OnLeftGasPressed() { OnGasPressed(-kClockwise); }
  void OnGasReleased();
  virtual void OnActivateButton() {}

  // Passengers

  /// An index that names no free seat leaves the person as they are.
  void AssignPassengerToSlot(Head& head, int index);
  /// Puts each of them down beside the vehicle.
  void ReleaseSlotsPassangers();
  /// Takes them along when code has moved the vehicle.
  void MoveSlotsOnMoveParent(Vec2 displacement);
  /// Whether the person with this root sits in it.
  bool Seats(const Object& person) const;
  void OnSlotOccupyBy(Object& head);

  void OnDeattachPart(const Object& part);
  void OnObjectAction(ObjectAction action) override;

 protected:
  enum Input { MaxSpin = 1, Torque };

  void OnCreate() override;
  void AddInputData() override;
  void GetOutputData() override;

  /// `turn` is the sign of the wheels' spin.
  virtual void OnGasPressed(float turn);
  /// The last wheel has come off.
  virtual void OnPartFullyDamaged() {}
  virtual float TorqueShare() const { return 1; }
  /// In degrees a second.
  float FastestWheelSpin() const;

 private:
  static constexpr float kClockwise = -1;

  std::vector<SlotController*> OccupiedSlots() const;

  float direction = 0;  ///< The sign of the wheels' spin; 0 until one is chosen.
};

}  // namespace kavit
