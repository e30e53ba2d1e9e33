/*
 * Builds the weapons that hurt by contact, along with the particle bursts two of them set off. The
 * bursts are templates private to this file, handed to the staff and the saw by address. Shared
 * helpers supply the settings for snow and spray, which the callers then adjust, and the jaws of
 * the bear trap with their animation. Colliders are mostly laid out by hand as blocks, so that a
 * weapon can have parts of different materials.
 */
#include "content/things/melee/melee_weapons.h"

#include "content/effects/effect_kit.h"
#include "content/things/melee/blade_kit.h"
#include "core/body/add_ons.h"
#include "core/body/body_components.h"
#include "core/body/properties.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/light_2d.h"
#include "machines/melee/circular_saw.h"
#include "machines/melee/staff.h"
#include "machines/melee/trap.h"
#include "props/effects/particle_color_set.h"
#include "props/toys/toys.h"

namespace kavit {
namespace {

constexpr Color kIce = Color::Hex(0xa5e3f5), kDeepIce = Color::Hex(0x49a0e0);
constexpr float kJawsShut = 78;  ///< Degrees.

/// `side` is -1 for the left one.
Object& AddJaw(Object& trap, float side) {
  // The child's origin is the jaw's hinge, 4 px off the middle, and the animation turns the jaw
  // about it.
  Object& jaw = trap.AddChild("Jaw", {side * 4_px, 1_px});
  SpriteRenderer& picture = AddSprite(jaw, "melee/trap_jaw", 3);
  picture.sprite.pivot = {0.05f, 0.2f};
  picture.flipX = side < 0;
  // The corners may come in either order, as `AddBlock` takes the absolute size. For the left jaw,
  // -6 and -17 px give a box 11 px wide around -11.5 px.
  AddBlock(jaw, {side * 6_px, -1_px}, {side * 17_px, 1_px});
  return jaw;
}

// Both jaws must be set on the trap before this is called, since they are dereferenced while the
// clips are built.
void AnimateJaws(Trap& trap) {
  auto& animator = trap.Owner().Add<Animator>();
  AudioSource& ratchet = AddSound(trap.Owner(), "melee/trap_open", {.volume = 0.6f});
  // Adds a state that turns the jaws as mirror images. At 78 degrees the left one stands at -78
  // and the right one at 78, so each is 12 degrees short of upright.
  const auto swing = [&](std::string state, float seconds, float from, float to) -> AnimationClip& {
    return animator.AddState(std::move(state), seconds)
        .LocalAngle(*trap.part1, {{0, -from}, {seconds, -to}})
        .LocalAngle(*trap.part2, {{0, from}, {seconds, to}});
  };
  animator.AddState("Armed");
  swing("Shut", 0.06f, 0, kJawsShut);
  // The callback outlives this function. That is sound because it refers to the audio source on
  // the trap, not to a local. Opening takes ten times as long as the snap.
  swing("Opening", 0.6f, kJawsShut, 0).At(0, ratchet, [&ratchet] { ratchet.Play(); });
  animator.AddTransition({.to = "Shut", .when = {Triggered("Close")}});
  // Only a shut trap answers to "Activate", so using an open one does not replay the ratchet.
  animator.AddTransition({.from = "Shut", .to = "Opening", .when = {Triggered("Activate")}});
  trap.animator = animator;
}

// The base for both sparks and juice. It sets no colour and does not loop, so callers decide on
// those.
ParticleSettings SawSpray(float rate, Spread speed) {
  return {.rate = rate,
          .shape = {.direction = 100, .arc = 110, .radius = 2_px},
          .lifetime = {0.2f, 0.6f},
          .speed = speed,
          .size = {1_px, 2_px},
          .gravity = 1,
          .collision = {.enabled = true, .bounce = 0.4f},
          .alongVelocity = true,
          .stretch = 0.02f};
}

ParticleSystem& AddSparks(Object& saw) {
  ParticleSettings sparks = SawSpray(160, {3, 8});
  // Sparks must wait for the saw to bite, and then go on until they are stopped.
  sparks.playOnEnable = false;
  sparks.loop = true;
  sparks.colorOverLife = {{0, Color::Hex(0xfff1a8)}, {0.5f, Color::Hex(0xffc845)}, {1, Color::Hex(0xb85c1a, 0)}};
  return AddParticles(saw.AddChild("Sparks"), sparks, Shine::Glowing);
}

// Gives neither a burst nor a rate, so it emits as the caller chooses: 140 flakes at once for the
// frost burst, 7 a second for the staff's crystal.
ParticleSettings Snow(Spread speed) {
  return {.shape = {.radius = 4_px},
          .lifetime = {0.6f, 1.3f},
          .speed = speed,
          .size = {1_px, 3_px},
          .rotation = 45,
          .color = kWhite,
          .otherColor = kDeepIce,
          .gravity = 0.1f,
          .drag = 3.5f,
          .colorOverLife = FadeOut(0.6f)};
}

// clang-format off
const Template kSawJuice{"SawJuice", [](Scene& scene) -> Object& {
  ParticleSettings drops = SawSpray(170, {1.5f, 5.5f});
  // At 170 a second, a quarter of a second yields about 42 drops.
  drops.duration = 0.25f;
  drops.lifetime = {0.7f, 1.2f};
  drops.collision = {.enabled = true, .bounce = 0, .friction = 0.6f};  // It lands, as the blood of a wound does.
  drops.colorOverLife = FadeOut(0.7f);
  Object& juice = ParticleBurst(scene, drops);
  // No base colour is chosen above. The particle system is listed here instead, so that the juice
  // can take on the colour of what was cut.
  juice.Add<ParticleColorSet>().particleSystems = {juice.Require<ParticleSystem>()};
  AddSound(juice, "melee/saw_flesh", {.volume = 0.6f, .autoplay = true});
  return juice;
}};

const Template kFrostBurst{"FrostBurst", [](Scene& scene) -> Object& {
  ParticleSettings snow = Snow({1, 8});
  snow.burst = 140;
  Object& burst = ParticleBurst(scene, snow, Shine::Glowing, 1);
  AddParticles(burst.AddChild("Mist"), {.burst = 30,
                                        .lifetime = {0.8f, 1.4f},
                                        .speed = {2, 7},
                                        .size = {0.7f, 1.2f},
                                        .color = kIce.WithAlpha(0.5f),
                                        .drag = 4,
                                        .sizeOverLife = {{0, 0.4f}, {1, 1.3f}},
                                        .colorOverLife = FadeOut(0.2f),
                                        .sprite = SoftDiscSprite()});
  auto& flash = burst.Add<Light2D>();
  flash.color = kIce;
  flash.intensity = 2;
  // Only the light is handed over, so the snow and mist can fade at their own pace.
  burst.Add<AutoComponentDisabler>().component = flash;
  AddSound(burst, "melee/frost", {.autoplay = true});
  return burst;
}};

}  // namespace

const Template kHammer{"Hammer", [](Scene& scene) -> Object& {
  Object& hammer = SolidThing(
      scene, {.sprite = "melee/hammer", .shape = Shape::None, .extraMass = 0.3f, .grip = Vec2(-17_px, 0)});
  // The metal head starts at 12 px, where the wooden handle ends, so a blow sounds and weighs
  // according to the part that lands.
  AddBlock(hammer, {12_px, -9_px}, {23_px, 9_px});
  AddBlock(hammer, {-23_px, -1.5_px}, {12_px, 1.5_px}, material::kHardwood);
  auto& ring = hammer.Add<RandomSoundPlayer>();
  // The sound comes from the middle of the head, not from the hammer's centre.
  ring.source = AddSound(hammer.AddChild("Face", {17_px, 0}), "melee/hammer", {.volume = 0.4f});
  ring.sounds = LoadTakes("melee/hammer");
  return hammer;
}};

const Template kBaseballBat{"Baseball bat", [](Scene& scene) -> Object& {
  return SolidThing(
      scene, {.sprite = "melee/bat", .material = material::kBatWood, .extraMass = 0.9f, .grip = Vec2(-17_px, 0)});
}};

const Template kFrostStaff{"Frost staff", [](Scene& scene) -> Object& {
  Object& rod = SolidThing(scene, {.sprite = "melee/frost_staff",
                                   .material = material::kHardwood,
                                   .grip = Vec2(-8_px, 0),
                                   .burns = false});
  auto& staff = rod.Add<Staff>();
  // A pointer to a template that lives as long as the program, so the staff owns nothing here.
  staff.freezeEffect = &kFrostBurst;
  staff.localProperties = rod.Require<Properties>();

  Object& crystal = rod.AddChild("Crystal", {30_px, 0});
  ParticleSettings flakes = Snow({0.1f, 0.6f});
  flakes.loop = true;
  flakes.rate = 7;
  AddParticles(crystal, flakes, Shine::Glowing);
  auto& light = crystal.Add<Light2D>();
  light.color = kIce;
  light.outerRadius = 1.2f;
  return rod;
}};

const Template kBearTrap{"Bear trap", [](Scene& scene) -> Object& {
  Object& base = SolidThing(scene, {.sprite = "melee/trap",
                                    .shape = Shape::None,
                                    .extraMass = 7,
                                    .activatable = true,
                                    .burns = false,
                                    .order = 4});
  auto& trap = base.Add<Trap>();
  // The top of this solid base is at 0.
  trap.thisCollider = AddBlock(base, {-16_px, -4_px}, {16_px, 0});
  // The trigger lies between the jaws, from 0.5 to 5.5 px up and 7 px to either side, so it is
  // reached from above before the base is.
  base.Add<BoxCollider>(Vec2(14_px, 5_px), Vec2(0, 3_px)).SetTrigger(true);
  trap.part1 = AddJaw(base, -1);
  trap.part2 = AddJaw(base, 1);
  trap.closeSound = LoadClip("melee/trap_close");
  // Comes last, as it needs both jaws.
  AnimateJaws(trap);
  return base;
}};

const Template kCircularSaw{"Circular saw", [](Scene& scene) -> Object& {
  Object& motor = SolidThing(scene, {.sprite = "melee/saw",
                                     .shape = Shape::None,
                                     .tag = tag::kMechanic,
                                     .grip = Vec2(-17_px, 2_px),
                                     .activatable = true});
  AddBlock(motor, {-20_px, -7_px}, {3_px, 7_px}, material::kToughPlastic);
  motor.Add<CustomMassCenter>().mass = {-5_px, 0};  // Else it would shift when the disc stops being solid.
  Object& disc = motor.AddChild("Disc", {17_px, 0});
  auto& saw = motor.Add<CircularSaw>();
  // The circle is fitted to the disc's own sprite. The disc is drawn at the order used for blades,
  // behind things, so the part that has cut in is hidden.
  saw.bladeCollider = AddCollider(disc, AddSprite(disc, "melee/saw_disc", kStuckOrder).sprite, Shape::Circle,
                                  material::kMetal);
  // The sparks hang from the motor and not from the disc, so they do not turn with it.
  saw.sawParticles = AddSparks(motor);
  saw.juiceParticles = &kSawJuice;
  saw.loopSource = AddSound(motor, "melee/saw_motor", {.volume = 0.35f, .loop = true});
  // Grinding loops, whereas the ring below is a single sound with several takes.
  saw.cutSource = AddSound(motor, "melee/saw_grind", {.volume = 0.45f, .loop = true});
  saw.cutShortSource = AddSound(motor, "melee/saw_ring", {.volume = 0.4f});
  saw.cutSounds = LoadTakes("melee/saw_ring");
  return motor;
}};
// clang-format on

}  // namespace kavit
