/*
 * When the cup starts to break in water, it tints the sprite of the water that `Splash` on the
 * same object last noted.
 */
#include "props/water/tea.h"

#include "engine/render/sprite_renderer.h"
#include "online/achievements/achievement_counter.h"
#include "props/breakable/breakable_base.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

constexpr float kStrength = 0.02f;

}  // namespace

void Tea::OnCreate() {
  Owner().Require<BreakableBase>().OnStartBroke.Subscribe(*this, [this] { Brew(); });
}

void Tea::OnOutOfWater() {
  // After the break an exit no longer clears the flag.
  if (!Owner().Require<BreakableBase>().IsBroken()) isUnderWater = false;
}

void Tea::Brew() {
  // The first break uses up the tea, wet or dry.
  if (std::exchange(isSpilt, true) || !isUnderWater) return;
  const Object* water = Owner().Require<Splash>().currentWater;
  auto* look = water ? water->Get<SpriteRenderer>() : nullptr;
  if (!look) return;
  // Moves 2% of the way, so 1 towards 0.5 becomes 0.99.
  look->color = Lerp(look->color, teaColor, kStrength);
  CountAchievement("achievement12");
}

}  // namespace kavit
