/*
 * Makes round gun parts seem to turn by scrolling the picture of a material of their own. Both
 * kinds work out a number of turns in Update and pass it to Show, which also copies the gun's glow
 * and frost.
 */
#include "machines/weapons/guns/drums.h"

#include "core/body/properties.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "machines/weapons/guns/gun.h"

namespace kavit {
namespace {

constexpr float kFullSpin = 30, kSpinDecay = 20, kAlmostStill = 0.1f;
constexpr float kInLineWithin = 0.1f;  ///< Of a turn.

}  // namespace

void Drum::OnStart() { thisMaterial = Owner().Require<SpriteRenderer>().material = MakeMaterial(); }

void Drum::Show(float turns) {
  const Material& gun = *main->Require<Properties>().thisMaterial;
  thisMaterial->glow = gun.glow;
  thisMaterial->frost = gun.frost;
  // Only the fraction counts: 2.25 turns show as 0.25.
  thisMaterial->offset = {0, Repeat(turns, 1)};
}

void MinigunSpinning::Update() {
  SetWhirring(gunScript->IsOn());
  if (isShoting) spinSpeed = kFullSpin;
  if (spinSpeed > 0) {
    turns = Repeat(turns + spinSpeed * Time::Delta(), 1);
    if (!isShoting) spinSpeed -= kSpinDecay * Time::Delta();
    // Nearly still and close to the start, it snaps to rest there. The distance is taken either
    // way round, so 0.95 counts as 0.05.
    if (spinSpeed < kAlmostStill && std::min(turns, 1 - turns) < kInLineWithin) spinSpeed = turns = 0;
  }
  Show(turns);
}

void MinigunSpinning::SetWhirring(bool on) {
  // Sounds change only when the state does, not on every frame.
  if (std::exchange(isShoting, on) == on) return;
  if (on) return loopSource->Play();
  loopSource->Stop();
  stopSource->Play();
}

void MaterialSpin::Spin() {
  // Starts from the turn now shown, so a new spin causes no jump.
  startLerp = thisRotation;
  endLerp = thisRotation + rotationAddition;
  timeStartedLerping = Time::Now();
}

void MaterialSpin::Update() {
  thisRotation = Lerp(startLerp, endLerp, Smoothstep(float(Time::Now() - timeStartedLerping) / lerpTime));
  Show(thisRotation);
}

}  // namespace kavit
