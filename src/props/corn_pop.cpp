/*
 * Throws out kernels at random while the cob burns at more than 100 degrees, one in about 80
 * steps, up to 130.
 */
#include "props/corn_pop.h"

#include "core/body/properties.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "online/achievements/achievement_counter.h"

namespace kavit {
namespace {

constexpr float kPopsAbove = 100;  ///< Degrees.
constexpr float kChancePerStep = 1.0f / 80;
constexpr int kKernels = 130;

}  // namespace

void CornPop::Step() {
  const auto& cob = Owner().Require<Properties>();
  if (!cob.isOnFire || cob.temperature <= kPopsAbove || popCounter >= kKernels) return;
  if (!Random::Chance(kChancePerStep)) return;
  // Picks a point one local unit away in a random direction, which the collider then brings to its
  // nearest point.
  const Vec2 outside = Owner().TransformPoint(Normalized(Random::InCircle()));
  Instantiate(*cornEffect, {.position = Owner().Require<Collider>().ClosestPoint(outside)});
  ++popCounter;
  CountAchievement("achievement3");
}

}  // namespace kavit
