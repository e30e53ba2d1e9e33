/*
 * Keeps what a light's switch says apart from whether the light is shown. `isActive` holds the
 * switch, `isDeactivatedBySettings` the hold of the global setting, and `SetActiveState` shows
 * `lightParent` only when the first is true and the second false. Switching and colour also pass
 * through `HeldLights`, so candles and lamps follow their holder.
 */
#include "props/lights/light_behaviour.h"

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "engine/physics/body.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "saves/format/prop_save_data.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

bool LightsEnabled() {
  const SettingsData* settings = GlobalSetting::Instance().settings;
  // Without settings, lights count as enabled.
  return !settings || settings->LightsEnabled;
}

Color Limited(Color color) { return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)}; }

}  // namespace

void LightBehaviour::OnCreate() {
  if (mainLight) InitColor(mainLight->color);
  isDeactivatedBySettings = !LightsEnabled();
  SetActiveState(activateByDefault);
}

void LightBehaviour::Update() {
  // One that was off when the setting changed is not held until it has been switched on.
  const bool isHeldDark = !LightsEnabled() && (isActive || isDeactivatedBySettings);
  // Acts only when the hold changes. A lit light keeps `isActive` while it is held dark, so it
  // shows again once the setting returns. The exchange stores the new hold before `SetActiveState`
  // reads it.
  if (std::exchange(isDeactivatedBySettings, isHeldDark) != isHeldDark) SetActiveState(isActive);
}

void LightBehaviour::SetActiveState(bool value) {
  isActive = value;
  if (lightParent) lightParent->SetActive(isActive && !isDeactivatedBySettings);
}

void LightBehaviour::ChangeActiveState() {
  if (isDeactivatedBySettings) return;
  // Chosen before the state changes. A light that refuses to go on makes the switch-off sound.
  const ClipPtr& sound = isActive || !IsCanBeActivated() ? switchOffSound : switchOnSound;
  const Object& heardAt = properties ? properties->Owner() : Owner();
  if (sound) GlobalSetting::PlaySound(sound, 1, nullptr, heardAt.Position());
  SetActiveLight(!isActive);
}

void LightBehaviour::ActivateLight() {
  // A refusal here also spares the held lights. Otherwise each of them makes its own check, so one
  // may stay dark while its holder lights up.
  if (!IsCanBeActivated()) return;
  for (LightBehaviour* held : HeldLights()) held->ActivateLight();
  SetActiveState(true);
}

void LightBehaviour::DeactivateLight() {
  for (LightBehaviour* held : HeldLights()) held->DeactivateLight();
  SetActiveState(false);
}

void LightBehaviour::MakeBrokenByWater() {
  DeactivateLight();
  // The call is virtual, because a `FestoonLight` has to mark its two ends.
  SetCanBeActivatedProperty(false);
  isBrokenByWater = true;
}

void LightBehaviour::SetCanBeActivatedProperty(bool value) {
  if (properties) properties->canBeActivated = value;
}

void LightBehaviour::SetColor(Color color) {
  if (mainLight) mainLight->color = color;
  for (SpriteRenderer* glow : glows)
    if (glow) glow->color = color.WithAlpha(glow->color.a);
  for (LightBehaviour* held : HeldLights()) held->SetColor(color);
}

void LightBehaviour::ShowDefaultColor() {
  SetColor(defaultColor);
  // `SetColor` has just spread this light's default to the held ones. This second pass gives each
  // its own back, which matters for a garland of mixed colours, so the order must stay.
  for (LightBehaviour* held : HeldLights()) held->ShowDefaultColor();
}

void LightBehaviour::SetDefaultColor(Color color) {
  defaultColor = color;
  for (LightBehaviour* held : HeldLights()) held->SetDefaultColor(color);
}

// Held lights show the new colour but keep their own defaults, unlike with `SetDefaultColor`.
void LightBehaviour::InitColor(Color color) {
  SetColor(color);
  defaultColor = color;
}

LightSaveData LightBehaviour::GetSaveData() const { return {isActive, defaultColor, isBrokenByWater}; }

void LightBehaviour::InitSaveData(const LightSaveData& data) {
  if (data.isBrokenByWater) {
    MakeBrokenByWater();
  } else {
    SetActiveLight(data.isActive);
  }
  // Saved channels are brought into 0 to 1 before use, so a red of 1.4 becomes 1.
  InitColor(Limited(data.color));
}

void ElectricLight::OnUnderWater() {
  // Going under again restarts the countdown, so that no earlier one is left to run out.
  timerBrokeByWater.Cancel();
  timerBrokeByWater = After(kSecondsToBrokeByWater, [this] { Drown(); });
}

void PlaceCenterOfMass(const Object& object, Vec2 localPoint) {
  // The point is scaled by hand: (0, -1) on an object with a world scale of 2 on both axes becomes
  // (0, -2). Callers repeat the call so that a change of scale takes effect.
  if (auto* body = object.Get<Body>()) body->SetCenterOfMass(localPoint * object.WorldScale());
}

}  // namespace kavit
