#pragma once

#include "machines/vehicles/engine_vehicle.h"
#include "machines/vehicles/vehicle_part.h"

namespace kavit {

class Animator;
class Gun;

/// It wades on under water, slowly, and the driving panel fires its turret.
class BTRVehicleController final : public EngineVehicle {
 public:
  Ref<Gun> gun;

  void OnActivateButton() override;

 private:
  void GetOutputData() override;
  float TorqueShare() const override;
};

/// Lets the turret's gun fire again once its barrel has run back out.
class BTRGunController final : public Component {
 public:
  Ref<Animator> animator;

  void StopAnimation();
};

class BTRTowerController final : public VehicleDeformablePartController {};
class BTRObjectActionHelper final : public VehicleObjectActionHelper {};
class BTRWaterListner final : public EngineWaterListner {};

}  // namespace kavit
