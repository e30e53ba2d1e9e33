/*
 * Turns a shot's recoil into a shake of the view, weaker with distance, and a push on the weapon's
 * body at the muzzle.
 */
#include "machines/weapons/triggered_weapon.h"

#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "input/camera/camera_movement_for_phone.h"

namespace kavit {
namespace {

constexpr float kRecoilPerShake = 30000;

}  // namespace

void TriggeredWeapon::ApplyRecoil(const Object& muzzle) const {
  if (auto* view = CameraMovementForPhone::Find()) {
    const float distance = Distance(Owner().Position(), view->Owner().Position());
    // A recoil of -3000 shakes by 0.1 within one unit of the view, and by 0.05 at two.
    view->Shake(std::abs(recoil) / kRecoilPerShake / std::max(1.0f, distance));
  }
  auto* body = Get<Body>();
  const auto* properties = Get<Properties>();
  if (!body || (properties && properties->levitate)) return;
  body->AddForceAt(Owner().Right() * recoil * Owner().WorldScale().x, muzzle.Position());
}

}  // namespace kavit
