/*
 * The armoured car adds a gun, wheel splashes and wading to the engine vehicle. Its torque share
 * is applied by the base class's wheel loop, so the default torque of 50 becomes 10 while the
 * motor is in water.
 */
#include "machines/vehicles/armoured_car.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "machines/weapons/guns/gun.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

constexpr float kTorqueShareInWater = 0.2f;
constexpr float kSlowestChurn = 0.1f;  ///< The speed from which a wheel throws up water.

}  // namespace

void BTRVehicleController::OnActivateButton() {
  if (gun) gun->Active();
}

void BTRVehicleController::GetOutputData() {
  // Must come first: it clears the input of a broken engine, which the test below then sees.
  EngineVehicle::GetOutputData();
  if (!IsOn()) return;
  for (const VehicleWheel* wheel : wheels)
    if (auto* splash = wheel ? wheel->Get<Splash>() : nullptr)
      splash->ShowSplashWithCurrentWater(Random::Range(0.5f, 1), kSlowestChurn);
}

float BTRVehicleController::TorqueShare() const { return isMotorInWater ? kTorqueShareInWater : 1; }

void BTRGunController::StopAnimation() { animator->SetBool(kShootParameter, false); }

}  // namespace kavit
