/*
 * Spreads two kinds of blast, which grow each step while their force runs down, and which destroy
 * their own object at the end. The effector gets the current force before it is lowered.
 */
#include "machines/explosives/waves.h"

#include "core/body/properties.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "engine/render/sprite_renderer.h"
#include "people/human_controller.h"
#include "props/breakable/breakable_base.h"

namespace kavit {
namespace {

constexpr float kFirstScale = 0.03f;

constexpr float kRingGrowth = 0.5f, kRingWeakening = 1;  ///< Each step.
constexpr float kRingOpacity = 0.5f, kRingFullForce = 200;

constexpr float kSheetGrowth = 15, kSheetWeakening = 0.5f;  ///< Each step.
constexpr Vec2 kSheetFullScale{313, 5};
constexpr float kSheetLastForce = 100;
constexpr float kSheetDamage = 500;

}  // namespace

void ExplosionWave::OnCreate() { Owner().SetLocalScale(Vec2(kFirstScale)); }

void ExplosionWave::Step() {
  effector->forceMagnitude = force;
  Owner().SetLocalScale(Owner().LocalScale() + kRingGrowth);
  // The root slows the fading: at a force of 50, a quarter of the full one, opacity is still half
  // its peak, 0.25.
  spriteRenderer->color = kWhite.WithAlpha(kRingOpacity * std::sqrt(Clamp01(force / kRingFullForce)));
  force -= kRingWeakening;
  if (force <= 0) Owner().Destroy();
}

void DirectExplosionWave::OnCreate() { Owner().SetLocalScale({kFirstScale, kSheetFullScale.y}); }

void DirectExplosionWave::Step() {
  effector->forceMagnitude = force;
  // Full width is reached in 21 steps, while a force of 200 takes 200 steps to fall to the limit.
  Owner().SetLocalScale({std::min(Owner().LocalScale().x + kSheetGrowth, kSheetFullScale.x), kSheetFullScale.y});
  force -= kSheetWeakening;
  if (force <= kSheetLastForce) Owner().Destroy();
}

// A prop can be broken and burnt by the same touch, but a body part is wounded instead of burnt.
void DirectExplosionWave::OnTriggerEnter(Collider& other, Collider& /*own*/) {
  if (auto* prop = other.Get<BreakableBase>()) prop->BreakByForce(false);
  auto* thing = other.Get<Properties>();
  if (!thing) return;
  if (HumanController* part = thing->humanController) {
    part->Hit(part->Owner().Position(), kSheetDamage);
  } else {
    thing->Burn(1);
  }
}

}  // namespace kavit
