#pragma once

#include "machines/vehicles/base_vehicle_controller.h"

namespace kavit {

class AudioSource;
class ParticleSystem;

/// The smoke from a tailpipe. The effect's force blows it back, and is on only while the player gives gas.
class Exhaust final : public Component {
 public:
  Ref<ParticleSystem> exhaustParticleSystem;

  void SetPlaying(bool playing);
  void SetBlowing(bool blowing);

 private:
  void OnCreate() override;

  Vec2 force{0};
};

/// A vehicle whose engine is heard, smokes and can break. It idles while the driving panel is open.
class EngineVehicle : public BaseVehicleController {
 public:
  Ref<AudioSource> startAudioSource, loopAudioSource, endAudioSource, failAudioSource;
  float loopDelay = 1;  ///< Seconds from the start sound to the loop.
  Ref<Exhaust> exhaust;

  void OnDriveMenuShow() override;
  void OnDriveMenuClose() override;
  void BreakEngine();
  virtual void SetMotorInWater(bool inWater) { isMotorInWater = inWater; }
  bool IsEngineRunning() const { return isEngineSoundPlaying; }

 protected:
  void Update() override;
  void GetOutputData() override;

  bool isMotorInWater = false;

 private:
  void OnGasPressed(float turn) override;
  void OnPartFullyDamaged() override { BreakEngine(); }
  void PlayEngineSound();
  void StopEngineSound();
  void PlayFail();

  bool isEngineSoundPlaying = false;
  bool manualDriving = false;
  float failSoundCooldown = 0;
  Job startLoop;
};

/// Next to a `Splash` where the engine is: tells the vehicle when that goes under water, and comes up again.
class EngineWaterListner : public Component, public ISplashListner {
 public:
  Ref<EngineVehicle> vehicle;

 private:
  void OnWaterDown() override { Tell(true); }
  void OnWaterUp() override { Tell(false); }
  void Tell(bool inWater) {
    if (vehicle) vehicle->SetMotorInWater(inWater);
  }
};

}  // namespace kavit
