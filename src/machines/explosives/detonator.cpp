/*
 * Arms a charge, waits, and then casts rays evenly around the blast's centre. Arming, whether by
 * hand or by another blast, ends in `DetonateAfter`, which sets the flag that bars a second
 * countdown; `Detonate` and `ApplyDetonation` can also be called directly and do not look at that
 * flag. Each ray that meets something passes it to `Strike`, which heats, pushes and wounds, and
 * may arm further detonators, so that a chain reaction spreads.
 */
#include "machines/explosives/detonator.h"

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "input/camera/camera_movement_for_phone.h"
#include "machines/explosives/granade_activation.h"
#include "people/human_controller.h"
#include "props/breakable/breakable_base.h"
#include "props/decals/decal_manager.h"
#include "props/water/splash.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

constexpr float kShortestChainDelay = 0.1f, kLongestChainDelay = 0.2f;
constexpr float kStrengthPerShake = 8000;     ///< Power times damage.
constexpr float kUnderWaterSoundDepth = 100;  ///< So far behind the scene, the bang is faint.
constexpr float kChargeRadius = 0.04f;        ///< Less than half the thickness of the flattest bomb.
constexpr float kSootReach = 0.5f;
constexpr Color kSoot{0.1f, 0.1f, 0.1f, 1};

/// A collider counts for its parent, if that is a thing too.
Properties* ThingOf(const Collider& collider) {
  const Object* parent = collider.Owner().Parent();
  Properties* ofParent = parent ? parent->Get<Properties>() : nullptr;
  return ofParent ? ofParent : collider.Get<Properties>();
}

}  // namespace

void Detonator::Update() {
  if (IsOn()) Active();
}

void Detonator::Active() {
  if (armed) return;
  if (anim) anim->Activate();
  if (detonateSound && !detonateSound->IsPlaying()) detonateSound->Play();
  DetonateAfter(delay);
  // Sent after `armed` is set, so a receiver that calls `Active` in return changes nothing.
  Owner().Send(&IActivate::Activate);
}

void Detonator::DelayedDetonate() {
  // A bomb that is already armed keeps its own countdown, even if that is longer.
  if (!armed) DetonateAfter(Random::Range(kShortestChainDelay, kLongestChainDelay));
}

void Detonator::DetonateAfter(float seconds) {
  armed = true;
  // The position is read when the time is up, so the blast happens wherever the bomb has got to by
  // then.
  After(seconds, [this] { Detonate(Owner().Position()); });
}

void Detonator::Detonate(Vec2 position) {
  // A hard knock and the countdown can both lead here. The first destroys the object, and the
  // second must not explode again.
  if (Owner().Destroyed()) return;
  ApplyDetonation(position);
  Owner().Destroy();
}

Routine Detonator::MoveAndApply(Vec2 position) {
  Owner().SetPosition(position);
  for (int step = 0; step < 3; ++step) co_await NextStep();
  ApplyDetonation(position);
}

void Detonator::ApplyDetonation(Vec2 position) {
  ShakeCamera();
  // The object may stay after the blast, so its picture is made transparent, unless it has an
  // `anim`.
  if (auto* picture = Get<SpriteRenderer>(); picture && !anim) picture->color = kWhite.WithAlpha(0);
  ShowBlast(position);

  // Or every ray would end on the bomb itself.
  for (Collider* collider : Owner().GetAll<Collider>()) collider->Remove();
  // With 90 rays they stand 4 degrees apart, from 0 to 356.
  for (int i = 0; i < raysCount; ++i) CastRay(position, Direction(360.0f / float(raysCount) * float(i)));

  GlobalSetting::Instance().decalManager->PaintAround(position, kSootReach, DecalKind::Soot, kSoot);
  for (const Template* extra : spawnOnExplosion) Instantiate(*extra, {.position = position});
}

void Detonator::ShakeCamera() const {
  const Object& camera = GlobalSetting::Instance().mainCamera->Owner();
  // At least 1, so that a blast right at the camera neither divides by zero nor shakes without
  // bound. A power of 40 and a damage of 400 give 2 there, and 0.2 at a distance of 10.
  const float distance = std::max(Distance(Owner().Position(), camera.Position()), 1.0f);
  if (auto* view = camera.Get<CameraMovementForPhone>())
    view->Shake(std::abs(explosionPower * explosionDamage) / kStrengthPerShake / distance);
}

void Detonator::ShowBlast(Vec2 position) const {
  const auto* splash = Get<Splash>();
  const bool underWater = splash && splash->isUnderWater;
  if (const Template* effect = underWater ? explosionEffectUnderWater : explosionEffect)
    Instantiate(*effect, {.position = position});

  Object& emitter = Instantiate(*GlobalSetting::Instance().soundEmmiter, {.position = position});
  emitter.SetZ(underWater ? kUnderWaterSoundDepth : 0);
  auto& bang = emitter.Require<AudioSource>();
  bang.clip = explosionSound;
  bang.Play();
}

// Strikes at most two things: the first hit and, if that lies within `kChargeRadius`, one beyond
// it.
void Detonator::CastRay(Vec2 center, Vec2 direction) const {
  auto& physics = Service<Physics>();
  const QueryFilter filter = QueryFilter::SolidOnly(GlobalSetting::Instance().explosionLayerMask);
  const std::optional<RayHit> first = physics.Raycast(center, direction, explosionRadius, filter);
  if (!first) return;
  Strike(*first, center);
  if (first->distance > kChargeRadius) return;
  // What the charge lies in, such as the hand that holds it, would otherwise swallow the whole blast.
  for (const RayHit& hit : physics.RaycastAll(center, direction, explosionRadius, filter))
    if (hit.distance > kChargeRadius) return Strike(hit, center);
}

void Detonator::Strike(const RayHit& hit, Vec2 center) const {
  const Collider& collider = *hit.collider;
  Properties* thing = ThingOf(collider);
  // A collider without `Properties` has already stopped the ray and takes nothing itself, which is
  // how a plain wall shields.
  if (!thing) return;
  if (auto* bomb = collider.Get<Detonator>(); bomb && GlobalSetting::Instance().settings->ExplosionChainReaction)
    bomb->DelayedDetonate();
  // Is 1 at the centre, 0 at the radius and negative beyond. Heat goes by the nearest point of the
  // collider, damage by the position of the body: with a radius of 4, a long thing whose near end
  // is at 1 and whose body is at 5 gets 0.75 of the heat, but a share of -0.25 for damage, so it
  // is neither pushed nor hurt.
  const auto share = [&](Vec2 point) { return 1 - Distance(center, point) / explosionRadius; };
  thing->temperature += temperatureAddition * Clamp01(share(collider.ClosestPoint(center)));

  Body* body = thing->rb;
  const float damage = body ? explosionDamage * share(body->Position()) : 0;
  if (!(damage > 0)) return;
  body->AddImpulse(Normalized(body->Position() - center) * explosionPower);
  if (flash) body->Owner().Send(&IFlash::Flash);
  if (auto* part = body->Get<HumanController>(); part && body->Owner().tag == tag::kRagdoll)
    part->Hit(hit.point, damage);
  if (auto* prop = body->Get<BreakableBase>()) prop->Hit(damage);
}

}  // namespace kavit
