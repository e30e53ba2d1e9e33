#pragma once

#include "machines/wiring/mechanic.h"

namespace kavit {

class FrictionJoint;

/// A motor that drives its wheel while on, and brakes it while off.
class MotorWheel final : public Mechanic {
 public:
  /// The first is shown as "max torque", but limits the wheel's speed, in degrees a second.
  enum Input { TopSpeed = 1, Torque, Direction, Brake };

  Ref<FrictionJoint> frictionJoint;  ///< To the wheel.
  Ref<Object> indicator;

  bool IsBraked() const { return inputData[Brake].value == 1; }
  void SetBraked(bool braked) { inputData[Brake] = {.value = braked ? 1.0f : 0.0f}; }
  void Reverse() { inputData[Direction] = {.value = inputData[Direction].value == 1 ? -1.0f : 1.0f}; }

 private:
  void AddInputData() override;
  void GetOutputData() override;
  void Update() override;
};

}  // namespace kavit
