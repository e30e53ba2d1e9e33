/*
 * Builds the projectiles that guns fire; each template is a function that assembles a new object
 * in the scene when it runs. Two families share one look, set by `Paint`. Rounds get a line, a
 * `Tracer` and a `Bullet`, and no physics body here, while bolts get a body, a circle collider, a
 * trail and a light. The templates at the end mostly choose speed, length, colour and width.
 */
#include "content/things/firearms/ammunition.h"

#include "content/effects/bullet_hits.h"
#include "content/things/thing_kit.h"
#include "core/layers.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/light_2d.h"
#include "engine/render/line_renderer.h"
#include "machines/weapons/guns/bolts.h"
#include "machines/weapons/guns/bullet.h"
#include "machines/weapons/guns/tracer.h"

namespace kavit {
namespace {

struct Streak {
  Color color;
  float width;
};

// Takes the common ribbon type, so a round's line and a bolt's trail pass through the same code.
// The end colour keeps the hue at zero alpha, which makes the tail fade out.
void Paint(RibbonRenderer& ribbon, Streak streak) {
  ribbon.material = MakeMaterial({.lit = false, .emission = 1});
  ribbon.sortingLayer = SortingLayer::Foreground;
  ribbon.widthMultiplier = streak.width;
  ribbon.endWidth = 0.4f;
  ribbon.startColor = streak.color;
  ribbon.endColor = streak.color.WithAlpha(0);
}

Object& Round(Scene& scene, float unitsPerStep, float tracerLength, Streak streak) {
  Object& round = scene.Create();
  round.tag = tag::kBullet;
  Paint(round.Add<LineRenderer>(), streak);
  round.Add<Tracer>().length = tracerLength;

  auto& bullet = round.Add<Bullet>();
  bullet.speed = unitsPerStep;
  bullet.MetalSpark = &kMetalSpark;
  bullet.WoodGib = &kWoodGib;
  bullet.HitSmoke = &kHitSmoke;
  bullet.DefaultHit = &kChips;
  bullet.GroundHit = &kGroundHit;
  bullet.WaterHit = &kWaterHit;
  bullet.RicochetEffect = &kRicochet;
  bullet.ricochetSounds = LoadTakes("shots/ricochet");
  return round;
}

// `Kind` needs a `speed` and a `HitEffectSpark` field. The address of `hit` is kept, so pass a
// template that outlives the bolt, not a temporary.
template <class Kind>
Kind& AddBolt(Object& bolt, float speed, float trailSeconds, Streak streak, const Template& hit) {
  bolt.tag = tag::kBullet;
  bolt.SetLayer(layer::kProjectile);
  auto& body = bolt.Add<Body>();
  body.SetMass(0.06f);
  // Without gravity and with rotation locked, the bolt neither drops nor gets turned by a glancing
  // touch.
  body.SetGravityScale(0);
  body.SetRotationLocked(true);
  bolt.Add<CircleCollider>(1.5_px);

  auto& trail = bolt.Add<TrailRenderer>();
  Paint(trail, streak);
  trail.time = trailSeconds;
  auto& core = bolt.Add<SpriteRenderer>();
  // Fewer pixels per unit draw a larger sprite, so the disc is scaled by three streak widths: a
  // 4_px streak scales it by 12_px.
  core.sprite = SoftDiscSprite().WithPixelsPerUnit(SoftDiscSprite().pixelsPerUnit / (streak.width * 3));
  core.color = Lerp(streak.color, kWhite, 0.6f);
  core.material = trail.material;
  core.sortingLayer = SortingLayer::Foreground;
  // The core shares the trail's sorting layer, and the higher order keeps it on top.
  core.sortingOrder = 1;
  auto& light = bolt.Add<Light2D>();
  light.color = streak.color;
  light.outerRadius = 1.5f;

  auto& kind = bolt.Add<Kind>();
  kind.speed = speed;
  kind.HitEffectSpark = &hit;
  return kind;
}

}  // namespace

// clang-format off
const Template kBullet{"Bullet", [](Scene& scene) -> Object& {
  return Round(scene, 1.6f, 1.8f, {Color::Hex(0xffc845), 1.5_px});
}};

const Template kPellet{"Pellet", [](Scene& scene) -> Object& {
  return Round(scene, 1.3f, 1, {Color::Hex(0xffc845), 1_px});
}};

const Template kRifleBullet{"Rifle bullet", [](Scene& scene) -> Object& {
  return Round(scene, 2.4f, 3, {Color::Hex(0xf08c28), 1.8_px});
}};

const Template kRailSlug{"Rail slug", [](Scene& scene) -> Object& {
  Object& slug = Round(scene, 4, 30, {Color::Hex(0x49a0e0), 4_px});
  // Set after `Round`, which leaves this limit at the default of `Bullet`.
  slug.Require<Bullet>().maxRicochetAngle = 5;
  return slug;
}};

const Template kBlasterBolt{"Blaster bolt", [](Scene& scene) -> Object& {
  return AddBolt<Laser>(scene.Create(), 24, 0.05f, {Color::Hex(0xff3b30), 4_px}, kBlasterHit).Owner();
}};

const Template kHomingBolt{"Homing bolt", [](Scene& scene) -> Object& {
  auto& bolt = AddBolt<ProtoBullet>(scene.Create(), 16, 0.25f, {Color::Hex(0xb45cf0), 2.5_px}, kHomingHit);
  bolt.widestDrift = 7;
  return bolt.Owner();
}};
// clang-format on

}  // namespace kavit
