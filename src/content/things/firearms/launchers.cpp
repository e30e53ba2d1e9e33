/*
 * Builds the weapons that throw whole objects, together with the rocket, grenade and paintball
 * they send out. The rocket launcher, grenade launcher and crossbow take a `WeaponBody`, then
 * `AddThrower`, then `AddShootClip`, in that order, because the clip hands its animator to a
 * thrower it finds on the weapon. The paintball gun uses a component of its own. The random gun
 * keeps a `Gun` and an `ItemThrower` on two children beside its `LoolGun`.
 */
#include "content/effects/bullet_hits.h"
#include "content/effects/effect_kit.h"
#include "content/effects/explosions.h"
#include "content/things/explosives/explosive_kit.h"
#include "content/things/firearms/firearm_kit.h"
#include "content/things/firearms/firearms.h"
#include "content/things/melee/blades.h"
#include "core/body/add_ons.h"
#include "core/body/flight.h"
#include "core/layers.h"
#include "engine/animation/animation_clip.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "machines/explosives/triggers.h"
#include "machines/weapons/guns/gun.h"
#include "machines/weapons/guns/gun_animation.h"
#include "machines/weapons/guns/item_thrower.h"
#include "machines/weapons/guns/lool_gun.h"
#include "machines/weapons/guns/paintball.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

// `thrown` is a reference and has to be given. Numbers left out are zero, so a thrower without
// `force` adds no push of its own.
struct ThrowerOptions {
  const Template& thrown;
  std::string_view sound;
  Vec2 muzzle;
  float force = 0, shootingDelay = 0, spread = 0, recoil = 0;
};

ItemThrower& AddThrower(Object& weapon, const ThrowerOptions& options) {
  auto& thrower = weapon.Add<ItemThrower>();
  // Keeps the template's address, so the template must outlive the weapon; `options` itself may be
  // a temporary.
  thrower.obj = &options.thrown;
  thrower.objThrower = weapon.AddChild("Muzzle", options.muzzle);
  thrower.shootSound = AddSound(weapon, options.sound, {.volume = 0.7f});
  thrower.rotationAddition = 0;
  thrower.force = options.force;
  thrower.shootingDelay = options.shootingDelay;
  thrower.shootingSpread = options.spread;
  thrower.recoil = options.recoil;
  return thrower;
}

/// It leaves as fire, and cools to smoke.
ParticleSettings Exhaust(float direction, Spread speed) {
  // `direction` is an angle in degrees, 0 for forward and 180 for backward. The colour goes from
  // yellow through orange to grey in the first fifth of a puff's life, so with lives of 0.4 to 0.9
  // s the fire lasts 0.08 to 0.18 s and the rest is smoke.
  return {.shape = {.direction = direction, .arc = 24},
          .lifetime = {0.4f, 0.9f},
          .speed = speed,
          .size = {0.18f, 0.3f},
          .rotation = {0, 360},
          .force = {0, 1.2f},
          .drag = 5,
          .sizeOverLife = {{0, 0.6f}, {1, 2}},
          .colorOverLife = {{0, Color::Hex(0xfff1a8)},
                            {0.08f, Color::Hex(0xf08c28)},
                            {0.2f, Color::Hex(0xa3aebf, 0.7f)},
                            {1, Color::Hex(0xdde3ec, 0)}},
          .sprite = LoadSprite("effects/smoke")};
}

// Turns a stream of exhaust into one burst of `puffs` that does not play on creation. The
// `RocketLauncher` component is given the system to start.
void AddBelch(Object& launcher, Vec2 vent, float puffs, ParticleSettings exhaust) {
  exhaust.playOnEnable = false;
  exhaust.burst = puffs;
  launcher.Add<RocketLauncher>().partSystem = AddParticles(launcher.AddChild("Vent", vent), std::move(exhaust));
}

// clang-format off
const Template kRocket{"Rocket", [](Scene& scene) -> Object& {
  Object& rocket = SolidThing(scene, {.sprite = "firearms/rocket", .shape = Shape::Capsule, .burns = false});
  AddDetonator(rocket, {.radius = 6, .power = 7, .damage = 170, .effect = &kLargeExplosion}, 0);
  rocket.Add<DetonateOnImpact>();
  // `AddMovingPart` serves here just to add a picture in front of the body; the fins get no
  // collider from it.
  rocket.Add<Rocket>().wings = AddMovingPart(rocket, "firearms/rocket_fins");
  // Unlike in `AddBelch`, `playOnEnable` is left alone and the system loops.
  ParticleSettings trail = Exhaust(180, {1, 3});
  trail.loop = true;
  // Puffs are counted by distance, so the trail is equally dense at any speed: 5 units of flight
  // leave about 50.
  trail.ratePerUnit = 10;
  AddParticles(rocket.AddChild("Exhaust", {-12_px, 0}), trail);
  return rocket;
}};

const Template kLauncherGrenade{"Launcher grenade", [](Scene& scene) -> Object& {
  Object& grenade = SolidThing(scene, {.sprite = "firearms/launcher_grenade", .shape = Shape::Capsule, .burns = false});
  AddDetonator(grenade, kGrenadeBlast, 3);
  // The rocket keeps the default threshold, while the grenade sets its own, so the two can react
  // differently to the same knock.
  grenade.Add<DetonateOnImpact>().detonateForce = 6;
  grenade.Add<DelayActivate>().obj = grenade;
  grenade.Add<FlyControl>().forceMultiplier = 0.3f;
  return grenade;
}};

const Template kPaintball{"Paintball", [](Scene& scene) -> Object& {
  // Starts from an empty object and not from `SolidThing`, with the tag and layer that the bolts
  // of the guns also have.
  Object& ball = scene.Create();
  ball.tag = tag::kBullet;
  ball.SetLayer(layer::kProjectile);
  ball.Add<Body>().SetMass(0.02f);
  ball.Add<CircleCollider>(2_px);
  // The splash's own effect is off because the paintball has a water hit of its own, set below;
  // with both, one entry into water would show two.
  ball.Add<Splash>().effect = false;
  ball.Add<PaintballBulletWaterListener>();
  auto& paint = ball.Add<PaintballBullet>();
  paint.bulletSprite = AddSprite(ball, "firearms/paintball");
  paint.hitEffectTemplate = &kPaintSplat;
  paint.waterHitTemplate = &kWaterHit;
  paint.hitAudioSource = AddSound(ball, "shots/paint_splat", {.volume = 0.5f});
  return ball;
}};

}  // namespace

const Template kRocketLauncher{"Rocket launcher", [](Scene& scene) -> Object& {
  Object& launcher = WeaponBody(scene, "firearms/rocket_launcher", {2_px, -5_px});
  AddThrower(launcher, {.thrown = kRocket, .sound = "shots/rocket_launcher", .muzzle = {28_px, 1.5_px},
                        .shootingDelay = 1.6f, .recoil = -150});
  // Nothing is keyed on this clip, but the call still gives the thrower its animator. Its 1.5 s
  // end before the delay of 1.6 s.
  AddShootClip(launcher, 1.5f);
  // The vent is at the rear, 32_px behind the middle, and blows backward, away from the rocket.
  AddBelch(launcher, {-32_px, 1.5_px}, 26, Exhaust(180, {2, 12}));
  return launcher;
}};

const Template kGrenadeLauncher{"Grenade launcher", [](Scene& scene) -> Object& {
  // The grenade and the smoke leave from this same point, and here the smoke blows forward.
  constexpr Vec2 kMuzzle{22_px, 3_px};
  Object& launcher = WeaponBody(scene, "firearms/grenade_launcher", {-10_px, -4_px});
  AddThrower(launcher, {.thrown = kLauncherGrenade, .sound = "shots/grenade_launcher", .muzzle = kMuzzle,
                        .force = 600, .shootingDelay = 0.8f, .spread = 1, .recoil = -300});
  AddCylinder(launcher, AddShootClip(launcher, 0.7f), "firearms/grenade_launcher_drum", {0, 0});
  AddBelch(launcher, kMuzzle, 7, Exhaust(0, {1, 5}));
  return launcher;
}};

const Template kCrossbow{"Crossbow", [](Scene& scene) -> Object& {
  Object& crossbow = WeaponBody(scene, "firearms/crossbow", {-10_px, -3_px});
  AddThrower(crossbow, {.thrown = kArrow, .sound = "shots/crossbow", .muzzle = {14_px, 1.5_px},
                        .force = 1300, .recoil = -80});
  Object& drawn = AddMovingPart(crossbow, "firearms/crossbow_drawn");
  // The two pictures of the string take turns. The drawn one shows at first, so the slack one
  // starts hidden.
  Object& slack = crossbow.AddChild("Slack string");
  slack.Add<SpriteRenderer>().sprite = LoadSprite("firearms/crossbow_slack");
  slack.SetActive(false);
  // Makes the callback for either state. `loaded` is copied because it ends with this call, while
  // the captured references name scene objects that outlast the function.
  const auto show = [&drawn, &slack](bool loaded) {
    return [&drawn, &slack, loaded] { drawn.SetActive(loaded), slack.SetActive(!loaded); };
  };
  AnimationClip& clip = AddShootClip(crossbow, 1.1f);
  // At the shot the string goes slack, and it is drawn again at 0.9 s, before the clip ends at 1.1
  // s. The last event has to stay inside the clip, or the crossbow would go on looking empty.
  clip.At(0, crossbow.Require<PistolShootingAnimation>(), &PistolShootingAnimation::Shoot)
      .At(0, crossbow, show(false))
      .At(0.9f, crossbow, show(true));
  return crossbow;
}};

const Template kPaintballGun{"Paintball gun", [](Scene& scene) -> Object& {
  Object& weapon = WeaponBody(scene, "firearms/paintball_gun", {-5_px, -6_px});
  auto& gun = weapon.Add<PaintballGun>();
  gun.bulletTemplate = &kPaintball;
  gun.bulletStartPoint = weapon.AddChild("Muzzle", {25_px, 0});
  gun.shotAudioSource = AddSound(weapon, "shots/paintball_gun", {.volume = 0.6f});
  gun.damage = 4;
  gun.force = 0.5f;
  gun.gunDispersion = 0.7f;
  gun.gravity = 1;
  // Allows a little over 8 shots a second.
  gun.reloadTime = 0.12f;
  gun.recoil = -15;
  return weapon;
}};

const Template kRandomGun{"Random gun", [](Scene& scene) -> Object& {
  constexpr Vec2 kMuzzle{20_px, 2_px};
  Object& weapon = WeaponBody(scene, "firearms/random_gun", {-11_px, -6_px});
  auto& gun = weapon.Add<LoolGun>();
  // These are pointers to member functions, so a new effect has to be a `LoolGun` method with the
  // same signature and be listed here.
  gun.effectEvents = {&LoolGun::GunShot, &LoolGun::ThrowerShot, &LoolGun::RandomScaler, &LoolGun::MakeExplosive,
                      &LoolGun::AddRandomForce, &LoolGun::Ignite};
  gun.shootingAudioSource = AddSound(weapon, "shots/random_gun", {.volume = 0.6f});
  gun.muzzleFlash = weapon.AddChild("Muzzle", kMuzzle);
  gun.muzzle = &kConfettiFlash;
  gun.hitEffect = &kRandomHit;
  gun.explosiveEffect = &kExplosion;
  gun.explosiveEffectUnderWater = &kUnderWaterExplosion;
  // Picked once, as the weapon is created, so two random guns may differ in their blast while this
  // line gives each a single sound.
  gun.detonateSound = Random::Pick(LoadTakes("explosives/blast"));
  gun.recoil = -200;
  // A child of its own keeps this gun's points and sound apart from the weapon's. The child sits
  // at the weapon's origin, so `kMuzzle` means the same place for all three.
  AddGun(weapon.AddChild("Buckshot"), {.sound = "shots/revolver", .muzzle = kMuzzle, .damage = 150,
                                       .bulletsPerShot = 14, .spread = 12, .bullet = kPellet, .flash = kShotgunFlash});
  // No force is given, just as for the rocket launcher, so the thrower adds no push to the rocket.
  AddThrower(weapon.AddChild("Rocket"), {.thrown = kRocket, .sound = "shots/rocket_launcher", .muzzle = kMuzzle});
  return weapon;
}};
// clang-format on

}  // namespace kavit
