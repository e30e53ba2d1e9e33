/*
 * Moves a bullet by casting a ray over each step's stretch, and works out what it strikes there.
 * Step filters the hits and gives them to Meet, which picks between a ricochet, a brush past and
 * Penetrate. Penetrate pays for the way through each collider from thisPenetration, enters the new
 * ones and leaves those entered before. Whatever sets endedAt ends the flight: Step places the
 * bullet there and then finishes it. The position is kept here and copied to the object once a
 * step.
 */
#include "machines/weapons/guns/bullet.h"

#include "core/body/material_class.h"
#include "core/global_setting.h"
#include "core/sound/sound_controller.h"
#include "core/tags.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "machines/weapons/guns/tracer.h"
#include "people/human_controller.h"
#include "props/breakable/breakable_base.h"

namespace kavit {
namespace {

constexpr float kPenetrationPerBudget = 20;
constexpr float kSlowest = 0.08f;
constexpr int kLastSolidLayer = 10;
constexpr float kRicochetScatter = 2, kExitScatter = 4;  ///< Degrees to either side.
constexpr float kRicochetClearance = 0.1f;               ///< Of a step's flight.
constexpr float kRicochetVolume = 0.4f;
constexpr float kFleshHitVolume = 0.3f;  ///< As loud as the sound that the hit effect of any other stuff carries.
constexpr float kPinpoint = 1000;        ///< Pixels to the unit, which shrink any picture to a point.

MaterialClass StuffOf(const Collider& collider) { return ClassOfMaterial(collider.MaterialName()); }

/// What a unit of the material takes from the budget. Empty for what stops every bullet.
std::optional<float> CostPerUnit(MaterialClass material) {
  using enum MaterialClass;
  // clang-format off
  switch (material) {
    // These take nothing from the budget; water slows the bullet instead, in Spend.
    case None: case Water: return 0;
    case Fruit: return 1;
    case Cloth: return 10;
    case Flesh: return 12;
    case Dishes: return 15;
    case Rubber: return 18;
    case Wood: return 30;
    case Paper: return 32;
    case Hardwood: return 35;
    case Glass: return 45;
    case Concrete: return 145;
    case Metal: return 180;
    case Armour: return 200;
    // Ground ends up here, so it stops a bullet whatever its budget.
    default: return {};
  }
  // clang-format on
}

Object* Show(const Template* effect, Vec2 point, float angle) {
  return effect ? &Instantiate(*effect, {.position = point, .angle = angle}) : nullptr;
}

}  // namespace

void Bullet::OnStart() {
  thisPenetration = penetration / kPenetrationPerBudget;
  position = Owner().Position();
  if (auto* line = Get<LineRenderer>()) line->widthMultiplier *= Owner().LocalScale().x;
  tracer = Get<Tracer>();
  MarkPath(position);
}

void Bullet::Step() {
  RayHits hits = Service<Physics>().RaycastAll(position, Direction(angle), speed);
  std::erase_if(hits, [this](const RayHit& hit) { return !CanHit(*hit.collider); });
  // Moved before Meet, because Penetrate takes this as the end of the stretch. A ricochet then
  // overwrites it.
  position += Direction(angle) * speed;
  if (!hits.empty()) Meet(hits);

  Owner().SetPose(endedAt.value_or(position), angle);
  MarkPath(Owner().Position());
  if (!endedAt && speed >= kSlowest && !IsFarOutsideTheMap(Owner())) return;
  // With a tracer the object is left for it to finish; otherwise it goes at once.
  tracer ? tracer->Finish() : Owner().Destroy();
  Remove();
}

bool Bullet::CanHit(const Collider& collider) const {
  const Object& object = collider.Owner();
  // A weapon is judged by its root alone, whatever its layer; anything else by its layer alone.
  return object.tag == tag::kWeapon ? !Contains(gameObjectIngores, &object.Root()) : object.Layer() <= kLastSolidLayer;
}

bool Bullet::Glances(const RayHit& hit) const {
  // 90 is head on, and near 0 skims the surface. With a limit of 45, a hit at 9 degrees gives 20
  // against a roll up to 100, so it glances about four times in five.
  const float grazingAngle = 90 - std::abs(SignedAngle(-Direction(angle), hit.normal));
  return grazingAngle < maxRicochetAngle && grazingAngle * 100 / maxRicochetAngle < float(Random::Int(0, 100));
}

/// A bullet that glances bounces off metal, and only brushes past anything else but the ground.
void Bullet::Meet(std::span<const RayHit> hits) {
  // Only the first hit decides. When the bullet brushes past it, the other hits of this step are
  // skipped too, and nothing is paid.
  const MaterialClass material = StuffOf(*hits.front().collider);
  if (material == MaterialClass::Ground || !Glances(hits.front())) return Penetrate(hits);
  if (material == MaterialClass::Metal) Ricochet(hits.front());
}

void Bullet::Ricochet(const RayHit& hit) {
  if (Show(RicochetEffect, hit.point, AngleOf(hit.normal) - 90))
    GlobalSetting::PlaySound(Random::Pick(ricochetSounds), kRicochetVolume, nullptr, hit.point);
  // The reflection needs the old angle, and the line after it the new one.
  angle = AngleOf(Reflect(Direction(angle), hit.normal)) + Random::Range(-kRicochetScatter, kRicochetScatter);
  // Starts the next ray a little off the surface, so that it does not strike the same spot. At
  // speed 10 that is 1 unit, and the rest of this step's flight is given up.
  position = hit.point + Direction(angle) * speed * kRicochetClearance;
  MarkPath(hit.point);
  hitColliders.clear();
  gameObjectIngores.clear();
}

void Bullet::Penetrate(std::span<const RayHit> hits) {
  // Spend ends a bullet that runs out, so this catches one that had no budget from the start. It
  // stops at the first surface without an effect or damage.
  if (!(thisPenetration > 0)) {
    endedAt = hits.front().point;
    return;
  }
  const std::vector<Ref<Collider>> enteredBefore = std::exchange(hitColliders, {});
  const RayHit* intoFlesh = nullptr;
  // The end is tested after Enter, so the collider that stops the bullet is still pushed and hurt.
  for (size_t i = 0; i < hits.size() && !endedAt; ++i) {
    Collider& collider = *hits[i].collider;
    // The way through ends at the collider's point nearest to the next hit, or to the end of the
    // stretch. Wood 0.1 units thick thus costs 30 * 0.1 = 3, however far off the next hit lies.
    Spend(hits[i], collider.ClosestPoint(i + 1 < hits.size() ? hits[i + 1].point : position));
    // Paid for again, but not hurt a second time for the same entry.
    if (Contains(enteredBefore, &collider)) continue;
    if (!intoFlesh && StuffOf(collider) == MaterialClass::Flesh) intoFlesh = &hits[i];
    Enter(hits[i]);
  }
  if (intoFlesh) SoundFleshHit(*intoFlesh);
  for (Collider* collider : enteredBefore)
    if (collider) Leave(*collider);
}

void Bullet::Spend(const RayHit& hit, Vec2 exit) {
  const MaterialClass material = StuffOf(*hit.collider);
  const std::optional<float> cost = CostPerUnit(material);
  thisPenetration = cost ? thisPenetration - *cost * Distance(hit.point, exit) : 0;
  // The bullet ends where it went in, not at the depth that its budget would have reached.
  if (thisPenetration <= 0) endedAt = hit.point;
  // A penetration of 10 loses 0.1 of speed for each hit on water. The floor lies below kSlowest,
  // so Step can end the bullet, yet above zero, so it never flies backwards.
  if (material == MaterialClass::Water) speed = std::max(speed - 1 / penetration, kSlowest / 2);
}

void Bullet::Enter(const RayHit& hit) {
  Collider& collider = *hit.collider;
  hitColliders.push_back(collider);
  // A distance of zero means that the ray began in the water, which is no new splash.
  if (StuffOf(collider) == MaterialClass::Water && hit.distance > 0) Show(WaterHit, hit.point, 0);
  ImpactEffect(collider, hit.point, angle, false);

  Body* body = collider.Get<Body>();
  // A collider may sit on a child of the object that holds the body.
  if (!body && collider.Owner().Parent()) body = collider.Owner().Parent()->Get<Body>();
  if (body && !body->IsStatic()) body->AddImpulseAt(Direction(angle) * force, hit.point);
  if (auto* breakable = collider.Get<BreakableBase>()) breakable->Hit(damage);
}

/// The hit effect of every other stuff carries its sound, and flesh shows none. Once in a step, so that a bullet
/// through a row of limbs is heard once.
void Bullet::SoundFleshHit(const RayHit& hit) const {
  const auto* bank = FindService<SoundController>();
  const SoundPack* pack = bank ? bank->PackOf(hit.collider->MaterialName()) : nullptr;
  if (pack && !pack->bulletImpact.empty())
    GlobalSetting::PlaySound(Random::Pick(pack->bulletImpact), kFleshHitVolume, nullptr, hit.point);
}

void Bullet::Leave(Collider& collider) {
  // Each collider left adds its own scatter, which bends the flight from the next step on.
  angle += Random::Range(-kExitScatter, kExitScatter);
  ImpactEffect(collider, collider.ClosestPoint(position), angle + 180, true);
}

/// A part is hurt as the bullet enters it; where it comes out, it only bleeds.
void Bullet::ImpactEffect(Collider& collider, Vec2 point, float direction, bool leaving) const {
  using enum MaterialClass;
  switch (StuffOf(collider)) {
    case None:
    case Water:
      break;
    // Flesh that belongs to no person shows nothing here.
    case Flesh:
      if (auto* part = collider.Get<HumanController>(); part && leaving)
        part->ShowBulletWound(point, damage, direction);
      else if (part)
        part->Hit(point, damage, direction);
      break;
    case Ground:
    case Concrete:
      Show(GroundHit, point, direction);
      break;
    case Metal:
      Show(MetalSpark, point, direction);
      break;
    case Rubber:
      Show(HitSmoke, point, direction);
      break;
    case Wood:
    case Hardwood:
      Show(WoodGib, point, direction);
      break;
    default:
      ShowChips(collider, point, direction);
  }
  // Told on the way in and again on the way out.
  if (auto* target = collider.Get<IShootable>()) target->OnTakeShot();
}

void Bullet::ShowChips(const Collider& collider, Vec2 point, float direction) const {
  const auto* look = collider.Get<SpriteRenderer>();
  Object* chips = look ? Show(DefaultHit, point, direction) : nullptr;
  if (!chips) return;
  chips->SetLocalScale(Owner().WorldScale());
  // The chips take their colours from the picture of what was hit. At 1000 pixels to the unit, one
  // 100 pixels wide covers 0.1 units, so they still start close to the hit.
  chips->Require<ParticleSystem>().ChangeSettings().shape.sprite = look->sprite.WithPixelsPerUnit(kPinpoint);
}

void Bullet::MarkPath(Vec2 point) const {
  // Speed is in units a step, and the division makes it units a second.
  if (tracer) tracer->Extend(point, speed / Time::kStep);
}

}  // namespace kavit
