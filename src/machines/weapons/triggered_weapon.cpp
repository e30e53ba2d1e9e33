#include "machines/weapons/triggered_weapon.h"

#include "core/body/properties.h"
#include "engine/physics/body.h"

namespace kavit {

void TriggeredWeapon::ApplyRecoil(const Object& muzzle) const {
  auto* body = Get<Body>();
  const auto* properties = Get<Properties>();
  if (!body || (properties && properties->levitate)) return;
  body->AddForceAt(Owner().Right() * recoil * Owner().WorldScale().x, muzzle.Position());
}

}  // namespace kavit
