/*
 * Holds the health of a breakable thing and decides when it breaks, while the derived kinds decide
 * how. Damage, a check at every update and hard knocks all lead to `Break` or `BreakByForce`, and
 * none of them does so once the thing is broken or while it is unbreakable. The broken state
 * changes through `SetBroken` alone, so listeners hear of it however it came about.
 */
#include "props/breakable/breakable_base.h"

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "props/decals/decal_manager.h"
#include "props/effects/particle_color_set.h"
#include "saves/format/prop_save_data.h"

namespace kavit {

void BreakableBase::OnCreate() {
  properties = Get<Properties>();
  // Read once, so a later change to `health` does not alter what `MakeBreakable` restores.
  maxHealth = health;
}

void BreakableBase::MakeBreakable() {
  breakable = true;
  health = maxHealth;
  OnReinitHealth.Raise();
}

void BreakableBase::InitSaveData(const BreakableSaveData& data) {
  // Loading a broken thing raises `OnBroken` as well, which is how a listener can show it as
  // broken.
  SetBroken(data.isBroken);
  breakable = data.isBreakable;
}

void BreakableBase::Hit(float damage) {
  // Health falls even while the thing is unbreakable: 50 less 60 leaves -10, and it breaks at the
  // first update after `SetBreakable(true)`. `MakeBreakable` avoids that by refilling it.
  health -= damage;
  if (health <= 0 && MayBreak()) Break(useBreakExplosion);
}

void BreakableBase::Update() {
  if (!MayBreak()) return;
  const bool burntThrough = properties && properties->thisMaterial->burn == 1;
  if (!burntThrough && health > 0) return;
  OnStartBroke.Raise();
  Break(useBreakExplosion);
  if (burntThrough) SetBroken(true);
}

// A knock does not touch health; at more than `breakForce` it breaks the thing outright.
void BreakableBase::OnCollisionEnter(const Collision& collision) {
  // Bullets deal their own damage.
  if (MayBreak() && Length(collision.relativeVelocity) > breakForce && collision.other.Owner().tag != tag::kBullet)
    BreakByForce(useBreakExplosion);
}

void BreakableBase::SetBroken(bool value) {
  isBroken = value;
  if (isBroken) OnBroken.Raise();
}

void BreakableBase::AnnounceBreak() {
  OnStartBroke.Raise();
  SetBroken(true);
}

void BreakableBase::PlayBreakSound() const {
  GlobalSetting::PlaySound(Random::Pick(breakSounds), 1, nullptr, Owner().Position());
}

void BreakableBase::PlayBreakEffect() const {
  if (!onDestroyEffect) return;
  const Object& self = Owner();
  // Water is looked for only if there is an effect for it; otherwise the usual one plays there
  // too.
  const bool inWater =
      onDestroyEffectUnderWater && Service<Physics>().ColliderAt(self.Position(), LayerMask::Of({layer::kWater}));
  const Object& effect = Instantiate(inWater ? *onDestroyEffectUnderWater : *onDestroyEffect,
                                     {.position = self.Position(), .angle = self.Angle(), .scale = self.WorldScale()});
  TintEffect(effect, paintColor);
  auto* particles = effect.Get<ParticleSystem>();
  if (!particles) return;
  if (const auto* picture = Get<SpriteRenderer>(); picture && useTextureColor)
    particles->ChangeSettings().shape.sprite = picture->sprite;
  particles->Play();
}

void BreakableBase::PaintCloseObjects() const {
  constexpr float kReach = 0.2f, kExtraOpacity = 0.3f;
  GlobalSetting::Instance().decalManager->PaintAround(Owner().Position(), kReach, DecalKind::Splat,
                                                      paintColor.WithAlpha(paintColor.a + kExtraOpacity));
}

void BreakableBase::ApplyExplosionForce(Body& body) {
  const Object& object = body.Owner();
  // For a fragment the parent is its set, placed where the whole thing was, so the pieces fly
  // outwards.
  const Vec2 origin = object.Parent() ? object.Parent()->Position() : Vec2(0);
  body.AddImpulse(Normalized(object.Position() - origin) * Random::Range(0.3f, 0.6f));
  body.AddAngularImpulse(Random::Range(-0.01f, 0.01f));
}

}  // namespace kavit
