#pragma once

#include "engine/audio/audio_source.h"
#include "machines/vehicles/base_vehicle_controller.h"
#include "machines/vehicles/vehicle_part.h"

namespace kavit {

/// A light, silent runabout with a bell. Its motor never breaks.
class ScooterVehicleController final : public BaseVehicleController {
 public:
  Ref<AudioSource> RingAS;

  void OnActivateButton() override { RingAS->Play(); }

 private:
  static constexpr float kTorque = 10;

  void AddInputData() override {
    BaseVehicleController::AddInputData();
    inputData[Torque].value = kTorque;
  }
};

class ScooterObjectActionHelper final : public VehicleObjectActionHelper {};

}  // namespace kavit
