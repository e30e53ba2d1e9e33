/*
 * Turns impacts, water, weapons and fire into lost health, blood and integrity, and into marks on
 * the part's picture and its neighbours'. Weapon hits turn away an immortal or destroyed part,
 * then use `Jerk` to add to `damageTicker` and `Suffer` to take the losses. Once that ticker
 * passes `kBurstDamage`, `CheckDamageScale` wounds the neighbours, sets the children free and
 * destroys the part. Its callers go on running afterwards, so what follows such a call must cope
 * with a part that has just burst. `damageMultiply` grows from hit to hit and deepens later marks.
 */
#include "core/body/material_class.h"
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/tags.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/sprite_renderer.h"
#include "machines/melee/blade_script.h"
#include "online/achievements/achievement_counter.h"
#include "people/human_controller.h"
#include "people/part_tree.h"
#include "people/pixel.h"
#include "props/decals/decal_manager.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

constexpr float kHarmlessImpact = 10;
constexpr float kSmearSpeed = 10;
constexpr float kHarmlessWaterSpeed = 15;
constexpr float kBurstDamage = 20000;
constexpr float kWrenchingLoad = 1.5f;    ///< Times `tearLoad`.
constexpr Color kThicker{0, 0, 0, 0.3f};  ///< Added to the colour of blood, for its stains.
constexpr float kWoundCore = 2;           ///< Pixels.
constexpr int kPainScaler = 35;           ///< The widest jerk, in degrees.

/// Bullets and blades deal their own damage.
bool HurtsByImpact(const Collision& collision) {
  if (collision.other.Get<BladeScript>()) return false;
  // Judged by the collider that was struck, so one of another material on the same part takes the
  // blow without harm.
  const MaterialClass own = ClassOfMaterial(collision.own.MaterialName());
  return collision.other.Owner().tag != tag::kBullet && (own == MaterialClass::Flesh || own == MaterialClass::Cloth);
}

// The size is drawn first and the sign after, so the result is never near zero: `Twitch(15, 30)`
// lies between 15 and 30 degrees to either side.
float Twitch(float least, float most) { return Random::Range(least, most) * (Random::Chance(0.5f) ? 1.0f : -1.0f); }

}  // namespace

void HumanController::OnCollisionEnter(const Collision& collision) {
  const float speed = Length(collision.relativeVelocity);
  const ContactPoint& contact = collision.contacts.back();
  if (speed > kSmearSpeed && blood > 0 && !isImmortal) PaintBlood(collision.other.Owner(), contact.point);
  // A speed of 9 with an impulse of 4 gives 3 * 4 = 12, just above `kHarmlessImpact`.
  if (HurtsByImpact(collision)) HitByImpact(contact.point, std::sqrt(speed) * contact.normalImpulse);
}

void HumanController::HitByImpact(Vec2 pos, float hitPower) {
  if (hitPower > kHarmlessImpact) {
    if (ShrugsOffDamage()) hitPower /= 20;
    damageMultiply += hitPower / 400;
    // A single impact above 200 passes `kBurstDamage` by itself. Where `ShrugsOffDamage` holds, it
    // takes one above 4000, as the power has been cut to a twentieth.
    damageTicker += 100 * hitPower;
    CheckDamageScale();
    Suffer(5 * hitPower, hitPower);
    if (pixel && isGoreOn && !isImmortal) pixel->Hit(pos, Clamp(hitPower * damageMultiply, 0, 1.3f), hitPower / 3, 0);
  }
  // Outside the test above, so even a light knock finishes a part whose health was emptied by
  // water or fire, which do not call `KillSubtree` themselves.
  if (health == 0) KillSubtree();
}

void HumanController::OnTriggerStay(Collider& other, Collider& own) {
  if (isImmortal || own.IsTrigger() || other.Owner().tag != tag::kWater) return;
  if (waterTicker > 0) {
    waterTicker -= Time::Delta();
    return;
  }
  const float speed = Length(rb->Velocity());
  // Leaves the ticker run out, so the first fast moment after a slow one hurts without delay.
  if (speed <= kHarmlessWaterSpeed) return;
  // At a speed of 25 the part loses 15 health and 15 blood, while integrity drops by the whole 25.
  const float damage = speed - 10;
  damageMultiply += damage / 10000;
  AddHealth(-damage);
  AddBlood(-damage);
  AddIntegrity(-speed);
  if (pixel) pixel->AreaHit(Owner().Position(), damage / 50 * damageMultiply, 100, 50, 0.01f);
  waterTicker = kWaterHitInterval;
}

void HumanController::Hit(Vec2 pos, float damage) {
  if (isImmortal || Destroyed()) return;
  PaintCloseObjects(pos);
  Jerk(damage);
  damageMultiply += damage / 40000;
  CheckDamageScale();
  Suffer(ShrugsOffDamage() ? damage / 10 : damage, 0.6f * damage);
  for (Pixel* picture : PicturesAround()) picture->AreaHit(pos, damage / 120 * damageMultiply, damage / 5, 2, 1.2f);
  // Hits that come while a test is pending share it.
  if (!wrench.Running()) wrench = Start(TearIfWrenched());
}

/// A whole joint bears the jolt of a fall, but one that has just been mangled does not bear that of the blast.
Routine HumanController::TearIfWrenched() {
  co_await NextStep();
  // The joints are looked up after the wait, as the part may have come off meanwhile. With the
  // default `tearLoad` of 1000 it takes a force above 1500.
  if (hinge && distJoint && Length(hinge->ReactionForce()) > kWrenchingLoad * tearLoad) distJoint->Break();
}

void HumanController::Hit(Vec2 pos, float damage, float ang) {
  if (isImmortal || Destroyed()) return;
  Jerk(damage);
  CheckDamageScale();
  // Comes before `damageMultiply` grows, so the mark's depth reflects earlier hits only.
  ShowBulletWound(pos, damage, ang);
  CountWound(pos);
  damageMultiply += damage / 120000;
  Suffer(damage / HealthDivisor(), damage / 10);

  HumanController* parent = ParentPart();
  // Set rather than added, so a second bullet replaces the twitch of the first. The neighbours
  // flinch less.
  painRotationAddition = Twitch(15, 30);
  if (parent) parent->painRotationAddition = Twitch(3, 8);
  for (HumanController* child : ChildParts()) child->painRotationAddition = Twitch(3, 8);
}

void HumanController::ShowBulletWound(Vec2 pos, float damage, float ang) {
  if (isImmortal || Destroyed()) return;
  PaintCloseObjects(pos);
  if (CanBleed()) {
    AddWoundEffect(bloodEffect, pos, ang);
    ShowPuff(pos, ang + 90);
  }
  const HumanController* parent = ParentPart();
  const float shown = std::max(damage, 200.0f);  // The weakest bullet still leaves a mark.
  for (Pixel* picture : PicturesAround()) {
    // The parent's picture gets the true damage, without the minimum. For a bullet of 90 and a
    // multiplier of 1, that is 90 / 180 = 0.5 there and 200 / 180, about 1.1, on the others.
    if (parent && picture == parent->pixel)
      picture->DirectHit(pos, damage / 180 * damageMultiply, damage / 40, kWoundCore);
    else
      picture->DirectHit(pos, shown / 180 * damageMultiply, shown / 30, kWoundCore);
  }
}

void HumanController::HitBloodPuff(Vec2 pos, float damage, float ang) {
  if (isImmortal || Destroyed()) return;
  PaintCloseObjects(pos);
  // Reduced before `Jerk`, so it also counts less towards bursting. Area hits and bullets count in
  // full there and are reduced only in the health they cost.
  if (ShrugsOffDamage()) damage /= 20;
  Jerk(damage);
  CheckDamageScale();
  if (CanBleed()) AddWoundEffect(bloodEffect, pos, ang);
  CountWound(pos);
  damageMultiply += damage / 40000;
  Suffer(damage, damage / 10);
  for (Pixel* picture : PicturesAround())
    picture->DirectHit(pos, Clamp(damage / 100 * damageMultiply, 0.5f, 1.1f), damage / 15, kWoundCore);
}

void HumanController::HitWithoutBloodAndWounds(Vec2 /*pos*/, float damage) {
  if (isImmortal || Destroyed()) return;
  Jerk(damage);
  CheckDamageScale();
  if (CanBleed()) CheckWoundsAndPossitionsCount();
  damageMultiply += damage / 120000;
  Suffer(damage / HealthDivisor(), damage / 10);
}

void HumanController::HitCustomColor(Vec2 pos, float damage, Color /*colorMain*/) {
  if (isImmortal || Destroyed()) return;
  if (ShrugsOffDamage()) damage /= 20;
  Jerk(damage);
  damageMultiply += damage / 120000;
  // Integrity falls by as much as health, not by a tenth of it as with a stab.
  Suffer(damage, damage);
  for (Pixel* picture : PicturesAround())
    picture->DirectHit(pos, damage / 180 * damageMultiply, damage / 40, kWoundCore);
}

void HumanController::Burn(float damage) {
  if (isImmortal || !properties->canBurn) return;
  damageMultiply += 0.1f;
  // The default damage costs 8 health and 8 blood a call, so 13 calls empty a full part.
  const float loss = damage / kFireDamage * 8;
  AddHealth(-loss);
  AddBlood(-loss);
  if (pixel && GlobalSetting::Instance().settings->Gore) pixel->Burn(damageMultiply * damage);
}

void HumanController::FreezeHypothermia() { CountAchievement("achievement6"); }

// Damage of 300 costs 100 health with a `headScript` and 30 without. Where `ShrugsOffDamage`
// holds, it costs 5 and a little under 2.
float HumanController::HealthDivisor() const {
  if (headScript) return ShrugsOffDamage() ? 60 : 3;
  return ShrugsOffDamage() ? 160 : 10;
}

/// Flinches from a weapon, whose damage counts towards bursting.
void HumanController::Jerk(float damage) {
  damageTicker += damage;
  restRotationAddition = float(Random::Int(-kPainScaler, kPainScaler));
  StartSlowUpdates();
}

void HumanController::Suffer(float healthLoss, float integrityLoss) {
  AddHealth(-healthLoss);
  // A piece that has come off no longer costs the person integrity.
  if (IsJoinedToHead()) AddIntegrity(-integrityLoss);
  if (health == 0) KillSubtree();
}

/// Those that a wound may reach into: of this part, of all that hang from it, and of its parent.
std::vector<Pixel*> HumanController::PicturesAround() const {
  if (!pixel || !isGoreOn) return {};
  std::vector<Pixel*> pictures;
  ForEachBelowPart<Pixel>(Owner(), [&](Pixel& picture) { pictures.push_back(&picture); });
  if (const HumanController* parent = ParentPart(); parent && parent->pixel) pictures.push_back(parent->pixel);
  return pictures;
}

void HumanController::PaintBlood(Object& surface, Vec2 pos) const {
  if (surface.tag == tag::kRagdoll) return;
  GlobalSetting::Instance().decalManager->AddDecal(surface, DecalKind::Splat, pos, 0.3f, BloodColor() + kThicker);
}

void HumanController::PaintCloseObjects(Vec2 pos) const {
  if (blood > 0)
    GlobalSetting::Instance().decalManager->PaintAround(pos, 0.2f, DecalKind::Splat, BloodColor() + kThicker);
}

void HumanController::CheckDamageScale() {
  // The exchange stands last, so `hasBurst` is set only when the part really bursts. It also ends
  // a loop: a neighbour wounded below may burst in turn and wound this part again.
  if (damageTicker <= kBurstDamage || isImmortal || std::exchange(hasBurst, true)) return;
  Owner().ForEachInChildren<HumanController>([](HumanController& part) { part.StopWoundEffects(); });
  // Must run while the tree is whole, since it finds the neighbours through `ParentPart` and
  // `ChildParts`.
  HitCloseParts();
  for (HumanController* child : ChildParts()) {
    child->DropJoints();
    child->Owner().SetParent(&PersonRoot());
    // The child has just become the root's last one, hence the index.
    child->SetRootIndex(PersonRoot().ChildCount() - 1);
  }
  ShowBurst();
  if (isHead) LeaveSeat();
  Owner().Destroy();
}

/// Wounds the neighbours where they join this part.
void HumanController::HitCloseParts() {
  // A part's `localPartPos` is in its parent's space, so the parent converts this one and this
  // part converts its children's.
  if (HumanController* parent = ParentPart()) parent->WoundAtJoint(parent->Owner().TransformPoint(localPartPos));
  for (HumanController* child : ChildParts()) child->WoundAtJoint(Owner().TransformPoint(child->localPartPos));
}

// The angle leads from the part's position to the joint, so the wound bleeds outwards. Damage of
// 150 is more than full health and kills the part, unless it is immortal or `ShrugsOffDamage` cuts
// the damage to 7.5.
void HumanController::WoundAtJoint(Vec2 joint) { HitBloodPuff(joint, 150, AngleOf(joint - Owner().Position())); }

void HumanController::ShowBurst() {
  if (isGoreOn && blood > 0) {
    PlaySplat();
    ShowBlood(Flesh, Owner().Position());
    return;
  }
  Object* crumbs = ShowBlood(PartBreak, Owner().Position(), Owner().Angle());
  if (!crumbs) return;
  // The crumbs take on the part's scale and sprite, so they appear in its shape.
  crumbs->SetLocalScale(Owner().WorldScale());
  if (auto* particles = crumbs->Get<ParticleSystem>())
    particles->ChangeSettings().shape.sprite = Owner().Require<SpriteRenderer>().sprite;
}

}  // namespace kavit
