/*
 * Fits the shared light behaviour to particular lamps by subscribing to water, breakage and death
 * events. Each `OnCreate` runs the base version first, then connects its own events.
 */
#include "props/lights/lamps.h"

#include "people/human_controller.h"
#include "props/breakable/breakable_base.h"
#include "props/observers.h"

namespace kavit {

void StreetLight::OnCreate() {
  ElectricLight::OnCreate();
  // The qualified call is needed because this class overrides both water methods to do nothing, so
  // that water on the rest of the lamp is ignored.
  lampWaterListener->UnderWater.Subscribe(*this, [this] { ElectricLight::OnUnderWater(); });
  lampWaterListener->OutOfWater.Subscribe(*this, [this] { ElectricLight::OnOutOfWater(); });
  PlaceCenterOfMass(Owner(), centerOfMass);
}

void StreetLight::Update() {
  ElectricLight::Update();
  PlaceCenterOfMass(Owner(), centerOfMass);
}

void EdisonLampLight::OnCreate() {
  ElectricLight::OnCreate();
  breakable = Owner().Require<BreakableBase>();
  breakable->OnBroken.Subscribe(*this, [this] {
    // The state is read before the light goes dark. If the break is reported twice, `|=` keeps the
    // first answer.
    wasLitBeforeBreak |= IsActive();
    DeactivateLight();
  });
  breakable->OnReinitHealth.Subscribe(*this, [this] {
    // The flag is cleared only once the bulb is whole, so a health reset that leaves it broken
    // does not lose the memory.
    if (!breakable->IsBroken() && std::exchange(wasLitBeforeBreak, false)) ActivateLight();
  });
}

bool EdisonLampLight::IsCanBeActivated() const { return !IsBrokenByWater() && !breakable->IsBroken(); }

void EdisonLampLight::OnTakeShot() { breakable->BreakByForce(false); }

void PumpkinLight::OnCreate() {
  LightBehaviour::OnCreate();
  humanController->HumanDeadStateChanged.Subscribe(*this, [this](bool dead) { SetActiveLight(!dead); });
}

void PumpkinLight::OnUnderWater() {
  DeactivateLight();
  // Leaving the water only lifts this ban; the glow stays off until it is switched on.
  isUnderWater = true;
}

}  // namespace kavit
