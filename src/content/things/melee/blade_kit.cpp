#include "content/things/melee/blade_kit.h"

#include "content/effects/effect_kit.h"
#include "engine/physics/collider.h"

namespace kavit {
namespace {

constexpr float kTriggerLead = 4_px;  ///< Ahead of the tip.

}  // namespace

Collider& AddBlock(Object& object, Vec2 from, Vec2 to, const PhysicsMaterial& material) {
  auto& block = object.Add<BoxCollider>(glm::abs(to - from), (from + to) / 2.0f);
  block.SetMaterial(&material);
  return block;
}

void Sharpen(BladeScript& blade, Object& holder, const Edge& edge) {
  const Vec2 along = Normalized(edge.tip - edge.heel), across = Perpendicular(along);
  const Vec2 side = across * edge.width / 2.0f, front = edge.tip + along * kTriggerLead;
  blade.blades = {AddBlock(holder, edge.heel - side, edge.tip + side)};
  // The trigger shows only at the point, so that what touches the flat of the blade is not impaled.
  const Vec2 flare = side + across * 0.5_px;
  holder.Add<PolygonCollider>(Polygon{edge.heel, front - flare, front + flare}).SetTrigger(true);

  blade.hitPos = blade.Owner().AddChild("Point", edge.tip);
  blade.rotation = AngleOf(along) - 90;
  blade.damage = edge.damage;
  blade.source = AddSound(*blade.hitPos, "melee/stab", {.volume = 0.7f});
  blade.source->pitch = edge.pitch;
}

}  // namespace kavit
