/*
 * Runs an object's temperature and what follows from it: glow, frost, charring, fire and the
 * spread of heat by touch. `UpdateHeat` drifts the temperature towards the surroundings and hands
 * a change to `OnTemperatureChanged`, which may light or put out the fire and exchanges heat with
 * neighbours. `lastTemperature` is stored at the end, so what water or other objects do between
 * two updates shows up as a change in the next.
 */
#include <algorithm>

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/sound/sound_controller.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "people/effects.h"
#include "people/gear/wear.h"
#include "people/human_controller.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

// Degrees.
constexpr float kAbsoluteZero = -273;
constexpr float kGlowsFrom = 500;
constexpr float kIgnitesAbove = 1000;
constexpr float kIgnitingJump = 150;  ///< Within one frame.
constexpr float kScorchesWhenHotterBy = 400, kIgnitesWhenHotterBy = 800;
constexpr float kSizzlesWhenHotterBy = 100;
constexpr float kHottestInWater = 500;
constexpr float kBodyLevelling = 5;  ///< In one frame.

// Degrees a second.
constexpr float kThawing = 0.3f, kDrift = 5.3f;
constexpr float kFireHeating = 35;
constexpr float kContactExchange = 50;
constexpr float kWaterCooling = 300;

constexpr float kCharringPerSecond = 0.02f;
constexpr float kSecondsBeforeRelighting = 5;
constexpr float kDyingPerSecond = 0.1f, kSmallestFire = 0.1f;
constexpr float kRainChancePerStep = 0.001f;

float Environment() { return GlobalSetting::Instance().envorimentTemperature; }

/// The change, over this frame or step, of a temperature that closes a gap at no more than `rate`.
float Flow(float gap, float rate) { return Time::Delta() * Clamp(gap, -rate, rate); }

void FitFireToSprite(ParticleSettings& fire, const Sprite& sprite) {
  const float pixels = sprite.PixelSize().x * sprite.PixelSize().y;
  const float pixelArea = std::pow(kPixelsPerUnit / sprite.pixelsPerUnit, 2.0f);
  // When the sprite has `kPixelsPerUnit`, 100 by 100 pixels give a rate of 28, room for 112
  // particles and the full size of 1. A 10 by 10 sprite falls to the lower bounds, 1 and 0.4.
  fire.rate = Clamp(std::trunc(pixels * 0.0028828124f) * pixelArea, 1, 50);
  fire.maxParticles = int(fire.rate * 4);
  fire.size = Clamp(pixels / 512 * pixelArea, 0.4f, 1);
  fire.aspect = 0.5f;
  fire.shape.sprite = sprite;
}

}  // namespace

void Properties::UpdateHeat() {
  fireTicker = std::max(fireTicker - Time::Delta(), 0.0f);
  const float environment = Environment();
  temperature = std::max(temperature, kAbsoluteZero);
  // Within a hundredth of a degree it snaps to the surroundings, so a settled object stops causing
  // `OnTemperatureChanged`.
  if (const float gap = environment - temperature; std::abs(gap) > 0.01f) {
    temperature += Flow(gap, temperature < 0 ? kThawing : kDrift);
  } else {
    temperature = environment;
  }
  if (temperature != lastTemperature) OnTemperatureChanged();
  if (isOnFire) {
    Burn(kCharringPerSecond * Time::Delta());
    temperature += kFireHeating * Time::Delta();
  }
  lastTemperature = temperature;
}

void Properties::Burn(float amount) { thisMaterial->burn = Clamp01(thisMaterial->burn + amount); }

void Properties::OnTemperatureChanged() {
  // Glow is 0 up to 500 degrees, 1 at 1300, and stays at 1.5 from 1700 on.
  if (canGlow) thisMaterial->glow = Clamp(temperature - kGlowsFrom, 0, 1200) / 800;
  ShowFrost();
  if (temperature > kIgnitesAbove || (temperature > 0 && temperature - lastTemperature > kIgnitingJump)) Ignite();
  // The effect can be gone while the flag is still set. Clearing it here keeps
  // `DieDownWhenBurntOut` from using an empty `thisFire`.
  if (!thisFire) isOnFire = false;
  if (canBurn && isOnFire && thisMaterial->burn == 1) DieDownWhenBurntOut();
  ExchangeHeat();
  if (IsWorn()) Extinguish();
  if (humanController && humanController->isHead) LevelBodyTemperature();
}

void Properties::ShowFrost() {
  const bool freezing = temperature < 0;
  if (freezing && isOnFire) {
    Extinguish();
    // `isOnFrozen` still holds the former state here, so this happens on the change to freezing
    // and not in each frame after it.
    if (!isOnFrozen && humanController) humanController->FreezeHypothermia();
  }
  isOnFrozen = freezing;
  // Frost starts at 0.4 just below zero, is 0.9 at -15 and full from -18 down.
  thisMaterial->frost = freezing ? 0.4f + std::min(temperature / -30, 0.6f) : 0;
}

void Properties::DieDownWhenBurntOut() {
  const float size = Clamp01(thisFire->Settings().size.max - kDyingPerSecond * Time::Delta());
  thisFire->SetSize(size);
  if (size < kSmallestFire) Extinguish();
}

void Properties::ExchangeHeat() {
  for (size_t i = 0; i < propertiesInCollision.size(); ++i) {
    Properties* other = propertiesInCollision[i].properties;
    if (!other) continue;
    // Moves this side alone: at 400 against 20 it loses 50 degrees a second. The neighbour's share
    // comes from its own `ExchangeHeat`, if it lists this object.
    temperature += Flow(other->temperature - temperature, kContactExchange);
    if (isOnFire) other->Ignite();
  }
}

void Properties::LevelBodyTemperature() {
  const Object* piece = Owner().Root().Child(humanController->rootIndex);
  if (!piece) return;
  // Found once: a burning person's head levels the body in every frame, and the body is a deep tree.
  const std::vector<Properties*> parts = piece->GetAllInChildren<Properties>();
  float sum = 0;
  for (const Properties* part : parts) sum += part->temperature;
  // Parts at 100, 20 and 30 have a mean of 50, and become 95, 25 and 35 in this frame.
  for (Properties* part : parts)
    part->temperature = MoveTowards(part->temperature, sum / float(parts.size()), kBodyLevelling);
}

/// For a body part, all that is in one piece with it.
std::vector<Properties*> Properties::WholeBody() {
  if (!humanController) return {};
  const Object& root = Owner().Root();
  // The stored index can lie past the end when the root has fewer children. The part's own place
  // is then stored instead.
  if (humanController->rootIndex >= root.ChildCount()) humanController->rootIndex = Owner().SiblingIndex();
  const Object* piece = root.Child(humanController->rootIndex);
  return piece ? piece->GetAllInChildren<Properties>() : std::vector<Properties*>();
}

bool Properties::IsWorn() const { return wearScript && wearScript->IsWorn(); }

void Properties::Ignite() {
  // A fire that was stopped still blocks a new one until its effect is gone, besides the wait in
  // `fireTicker`.
  if (!canBurn || isOnFire || thisFire || IsWorn() || fireTicker > 0) return;
  if (!spriteRenderer || !spriteRenderer->sprite || thisMaterial->burn == 1) return;
  thisFire = Instantiate(*GlobalSetting::Instance().fireEffect, {.parent = &Owner()}).Require<ParticleSystem>();
  FitFireToSprite(thisFire->ChangeSettings(), spriteRenderer->sprite);
  thisFire->Play();
  // Must be set before the fire spreads: each part lights the whole body in turn, and the check at
  // the top ends that recursion.
  isOnFire = true;
  HurtWhileBurning();
  for (Properties* part : WholeBody()) part->Ignite();
  if (auto* holder = takenBy ? takenBy->Get<Properties>() : nullptr) holder->Ignite();
}

void Properties::Extinguish() {
  if (!isOnFire || !thisFire) return;
  fireTicker = kSecondsBeforeRelighting;
  thisFire->Stop();
  // Cleared before the other parts are reached, so that their calls back to this one return at
  // once.
  isOnFire = false;
  for (Properties* part : WholeBody()) part->Extinguish();
}

void Properties::LetRainPutOut() {
  if (GlobalSetting::Instance().weatherID == GlobalSetting::kRain && Random::Chance(kRainChancePerStep)) Extinguish();
}

void Properties::ScorchOnContact(Properties& other, Vec2 point) {
  const float hotterBy = temperature - other.temperature;
  // At 500 against 20 the skin is marked; at 900 it also catches fire. Something at zero or below
  // is spared, and so is anything without `Effects`.
  if (other.temperature <= 0 || hotterBy <= kScorchesWhenHotterBy) return;
  auto* skin = other.Get<Effects>();
  if (!skin) return;
  if (other.canBurn) skin->Burn(point);
  if (hotterBy > kIgnitesWhenHotterBy) other.Ignite();
}

void Properties::OnTriggerEnter(Collider& other, Collider& own) {
  if (!IsInWater(own, other)) return;
  // Tested before the cap and the flag below change what it reads. The flag keeps a second
  // collider entering the water from repeating the sound.
  if (!isUnderWater && temperature - Environment() > kSizzlesWhenHotterBy)
    GlobalSetting::PlaySound(Random::Pick(SoundController::Instance().fastBurn), 1, nullptr, Owner().Position());
  temperature = std::min(temperature, kHottestInWater);
  isUnderWater = true;
}

void Properties::OnTriggerStay(Collider& other, Collider& own) {
  if (!IsInWater(own, other)) return;
  Extinguish();
  // With surroundings at 20, something at 500 cools by 300 degrees a second, and at 120 by 100.
  temperature += Flow(Environment() - temperature, kWaterCooling);
}

void Properties::OnTriggerExit(Collider& other, Collider& own) {
  if (IsInWater(own, other)) isUnderWater = false;
}

}  // namespace kavit
