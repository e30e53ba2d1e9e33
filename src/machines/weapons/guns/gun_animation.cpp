/*
 * Ties pictures and effects to a gun's firing. One component is driven by the animation clip: it
 * sets and clears the animator's flag, and its shot message can make another show a random picture
 * until a timer runs out. The railgun's effect hangs on the gun's own event instead.
 */
#include "machines/weapons/guns/gun_animation.h"

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "machines/weapons/guns/gun.h"

namespace kavit {

void MuzzleFlashRandomizer::Shot() {
  ticker = duration;
  Owner().Require<SpriteRenderer>().sprite = Random::Pick(muzzleFlash);
}

void MuzzleFlashRandomizer::Update() {
  if (ticker > 0)
    ticker -= Time::Delta();
  else
    Owner().Require<SpriteRenderer>().sprite = {};
}

void PistolShootingAnimation::StartAnimation() { animator->SetBool(kShootParameter, true); }

void PistolShootingAnimation::Shoot() {
  if (!mainObj->Send(&IShot::Shot)) Log::ErrorOnce("Nothing on {} answers a shot", mainObj->name);
}

// While the flag is up, `ItemThrower::Active` turns new throws away.
void PistolShootingAnimation::StopAnimation() { animator->SetBool(kShootParameter, false); }

void RailgunElectricEffect::OnStart() {
  Gun& gun = Owner().Require<Gun>();
  gun.onShoot.Subscribe(*this, [this, &gun] { Instantiate(*electricEffect, {.parent = gun.muzzleFlashTransform}); });
}

}  // namespace kavit
