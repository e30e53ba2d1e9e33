#include "machines/vehicles/armoured_car.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"

namespace kavit {
namespace {

constexpr float kTorqueShareInWater = 0.2f;

}  // namespace

void BTRVehicleController::OnActivateButton() {
  // TODO(firearms): if (gun) gun->Active();
}

void BTRVehicleController::GetOutputData() {
  EngineVehicle::GetOutputData();
  // TODO(gear): while it is on, each wheel's Splash::ShowSplashWithCurrentWater(Random::Range(0.5f, 1), 0.1f).
}

float BTRVehicleController::TorqueShare() const { return isMotorInWater ? kTorqueShareInWater : 1; }

void BTRGunController::StopAnimation() { animator->SetBool("Shoot", false); }

}  // namespace kavit
