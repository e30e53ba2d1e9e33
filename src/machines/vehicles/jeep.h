#pragma once

#include "machines/vehicles/engine_vehicle.h"
#include "machines/vehicles/vehicle_part.h"

namespace kavit {

class HingeJoint;

/// Its engine drowns under water, and smokes once the bonnet is wrecked.
class JeepVehicleController final : public EngineVehicle {
 public:
  float maxUnderWaterCounter = 10;  ///< Seconds under water that the engine survives.
  Ref<ParticleSystem> engineSmokePS, underwaterEngineSmokePS;

  void OnMotorCaseHalsDamaged();
  void SetMotorInWater(bool inWater) override;

 private:
  void Update() override;
  void ShowEngineSmoke();

  float currentUnderWaterCounter = 0;
  bool enginePSWasStarted = false;
};

/// Its window shatters at half health.
class JeepDoorController final : public VehicleDeformablePartController {
 public:
  Ref<ParticleSystem> glassBreakPS;
  Ref<AudioSource> glassBreakSound;
  Sprite destructedDoorSprite;
  bool glassBreakFXWasPlayed = false;

 private:
  void MakeDamageEvents() override;
};

/// The bonnet, which swings open upwards whichever way the jeep faces.
class JeepMotorcaseController final : public VehicleDeformablePartController {
 public:
  Ref<HingeJoint> joint;

 private:
  void Step() override;
  void MakeDamageEvents() override;
};

class JeepObjectActionHelper final : public VehicleObjectActionHelper {};
class JeepWaterListner final : public EngineWaterListner {};

}  // namespace kavit
