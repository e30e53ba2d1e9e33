/*
 * Engine sound, smoke and failure are layered here over the base vehicle's driving. A wired input
 * or the open driving panel starts the engine, and it stops when the panel closes or when the
 * input is off with no panel open. Breaking it is final: later attempts only play the fail sound.
 */
#include "machines/vehicles/engine_vehicle.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/particles/particle_system.h"

namespace kavit {
namespace {

constexpr float kFailSoundCooldown = 1.25f;
constexpr float kSpinForAnOctave = 20000;  ///< Degrees a second.

}  // namespace

void Exhaust::OnCreate() {
  if (!exhaustParticleSystem) return Log::Error("{}: Exhaust has no exhaustParticleSystem", Owner().name);
  // The configured force is kept aside and the effect starts without it; SetBlowing puts it back,
  // mirrored to the vehicle's facing.
  force = std::exchange(exhaustParticleSystem->ChangeSettings().force, Vec2(0));
}

void Exhaust::SetPlaying(bool playing) {
  if (exhaustParticleSystem) playing ? exhaustParticleSystem->Play() : exhaustParticleSystem->Stop();
}

void Exhaust::SetBlowing(bool blowing) {
  if (exhaustParticleSystem)
    exhaustParticleSystem->ChangeSettings().force = blowing ? force * Vec2(Owner().Facing(), 1) : Vec2(0);
}

void EngineVehicle::Update() {
  // A spin of 10000 gives a pitch of 1.5, and anything from 20000 up stays at 2.
  if (isEngineSoundPlaying) loopAudioSource->pitch = Clamp(1 + FastestWheelSpin() / kSpinForAnOctave, 1, 2);
  failSoundCooldown = std::max(failSoundCooldown - Time::Delta(), 0.0f);
}

void EngineVehicle::GetOutputData() {
  if (IsOn()) {
    isEngineStartable ? PlayEngineSound() : failAudioSource->Play();
  } else {
    exhaust->SetBlowing(false);
    if (!manualDriving) StopEngineSound();
  }
  // Comes last because the base clears a broken engine's input; called earlier, it would keep the
  // fail sound above from being reached.
  BaseVehicleController::GetOutputData();
}

void EngineVehicle::OnDriveMenuShow() {
  if (!isEngineStartable) return failAudioSource->Play();
  manualDriving = true;
  PlayEngineSound();
}

void EngineVehicle::OnDriveMenuClose() {
  manualDriving = false;
  StopEngineSound();
  OnGasReleased();
}

void EngineVehicle::OnGasPressed(float turn) {
  if (!isEngineStartable) return PlayFail();
  exhaust->SetBlowing(true);
  BaseVehicleController::OnGasPressed(turn);
}

void EngineVehicle::BreakEngine() {
  isEngineStartable = false;
  StopEngineSound();
}

void EngineVehicle::PlayEngineSound() {
  // Repeated calls while the engine runs end here, so the start sound is not restarted.
  if (std::exchange(isEngineSoundPlaying, true)) return;
  exhaust->SetPlaying(true);
  startAudioSource->Play();
  startLoop = After(loopDelay, [this] { loopAudioSource->Play(); });
}

void EngineVehicle::StopEngineSound() {
  if (!std::exchange(isEngineSoundPlaying, false)) return;
  exhaust->SetPlaying(false);
  // Without this, an engine stopped within loopDelay of starting would begin its loop after it had
  // gone quiet.
  startLoop.Cancel();
  startAudioSource->Stop();
  loopAudioSource->Stop();
  endAudioSource->Play();
}

void EngineVehicle::PlayFail() {
  if (failSoundCooldown > 0) return;
  failAudioSource->Play();
  failSoundCooldown = kFailSoundCooldown;
}

}  // namespace kavit
