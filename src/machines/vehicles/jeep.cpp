/*
 * Two kinds of harm meet in the jeep: time under water, which breaks the engine, and a wrecked
 * bonnet, which only makes it smoke. The water state also selects which of two smoke effects
 * plays.
 */
#include "machines/vehicles/jeep.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joints.h"
#include "machines/deformation/deformable_sprite.h"

namespace kavit {
namespace {

constexpr float kBonnetSwing = 64;  ///< Degrees.

}  // namespace

void JeepVehicleController::Update() {
  EngineVehicle::Update();
  if (!isEngineStartable || !isMotorInWater) return;
  // Only an unbroken dive counts, as surfacing resets the counter. With the default of 10, two
  // dives of 6 seconds leave the engine running.
  currentUnderWaterCounter += Time::Delta();
  if (currentUnderWaterCounter >= maxUnderWaterCounter) BreakEngine();
}

void JeepVehicleController::SetMotorInWater(bool inWater) {
  // Set before ShowEngineSmoke, which reads it to choose the effect.
  isMotorInWater = inWater;
  if (!inWater) currentUnderWaterCounter = 0;
  if (enginePSWasStarted) ShowEngineSmoke();
}

void JeepVehicleController::OnMotorCaseHalsDamaged() {
  enginePSWasStarted = true;
  ShowEngineSmoke();
}

void JeepVehicleController::ShowEngineSmoke() {
  (isMotorInWater ? engineSmokePS : underwaterEngineSmokePS)->Stop();
  (isMotorInWater ? underwaterEngineSmokePS : engineSmokePS)->Play();
}

void JeepDoorController::MakeDamageEvents() {
  // Half itself is not enough: with a maxHP of 100, the glass holds at 50 and breaks below it. The
  // flag makes this happen once.
  if (currentHP >= maxHP / 2 || glassBreakFXWasPlayed) return;
  glassBreakFXWasPlayed = true;
  Owner().Require<Deformation2D::DeformableSprite>().SetSprite(destructedDoorSprite);
  glassBreakPS->Play();
  glassBreakSound->Play();
}

void JeepMotorcaseController::Step() {
  VehicleDeformablePartController::Step();
  // Renewed at each step because the facing can change: the swing limit is -64 when facing 1 and
  // 64 when facing -1.
  if (joint) joint->SetLimits(-kBonnetSwing * Owner().Facing(), 0);
}

void JeepMotorcaseController::MakeDamageEvents() {
  auto* jeep = baseVehicleController ? baseVehicleController->As<JeepVehicleController>() : nullptr;
  if (jeep && currentHP <= 0) jeep->OnMotorCaseHalsDamaged();
}

}  // namespace kavit
