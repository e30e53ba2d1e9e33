/*
 * Builds the pulse cannon and the water gun together with the effects they shoot. The guns do not
 * create those effects here: each keeps pointers to effect templates, which live as long as the
 * program, and a child object that marks where the shot leaves. The pulse acts on bodies through a
 * wave with a collider and an effector, while the water is made of particles that report what they
 * hit.
 */
#include "content/things/machines/machine_kit.h"
#include "content/things/machines/simple_machines.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "machines/explosives/waves.h"
#include "machines/simple/pulse.h"
#include "machines/simple/spray.h"
#include "props/effects/particle_color_set.h"
#include "props/effects/particle_effect.h"

namespace kavit {
namespace {

constexpr Color kPulseLight = Color::Hex(0xb884d8);
// Reach over speed gives the time the front takes: 25 / 60, about 0.42 s. The rings live for just
// that long, while the effect as a whole lasts 4 s.
constexpr float kWaveSpeed = 60, kWaveReach = 25, kWaveSeconds = 4;

/// The rule stretches this sliver to its full size. It starts at its origin, from which the effector pushes.
void AddWave(Object& effect) {
  // The shape starts at x = 0 and is centred on y, so scaling stretches it forwards from the
  // muzzle and evenly to both sides.
  constexpr float kLength = 0.08f, kHalfHeight = 0.05f;
  Object& wave = effect.AddChild("Wave");
  // Keeps rays from striking the invisible wave.
  wave.SetLayer(layer::kIgnoreRaycast);
  wave.Add<PolygonCollider>(
          Polygon{{0, -kHalfHeight}, {kLength, -kHalfHeight}, {kLength, kHalfHeight}, {0, kHalfHeight}})
      .SetTrigger(true);
  // The right side of an assignment is evaluated first, so the effector is on the object before
  // the wave behaviour is added.
  wave.Add<DirectExplosionWave>().effector = wave.Add<PointEffector>();
}

/// Makes the particles of a jet carry the gun's colour and effect.
Object& MakeJet(ParticleSystem& drops) {
  // The particles sit on the root itself, so their owner is the object that the template returns.
  Object& jet = drops.Owner();
  jet.Add<ParticleEffect>();
  auto& tint = jet.Add<ParticleColorSet>();
  tint.color = drops.Settings().color;
  tint.particleSystems = {drops};
  // Splashes must be attached before this function is called, or they would keep their own colour
  // when the jet is tinted. The under-water jet has none, and is tinted alone.
  if (drops.onHit) tint.particleSystems.push_back(drops.onHit);
  return jet;
}

// clang-format off
/// The wave is a child, since it sets its own scale and the root must keep the cannon's mirroring.
const Template kPulseWave{"Pulse wave", [](Scene& scene) -> Object& {
  // The sparks are born along a strip 21 long whose centre is at 10.5, so it runs from the muzzle
  // to 4 short of the reach. At up to 16 for up to 0.3 s they fly 4.8 farther, which brings the
  // last of them to about the wave's end.
  Object& effect = ParticleBurst(scene, {
      .duration = kWaveSeconds, .rate = 90,
      .shape = {.direction = 0, .arc = 0, .box = {kWaveReach - 4, 0.5f}, .offset = {kWaveReach / 2 - 2, 0}},
      .lifetime = {0.15f, 0.3f}, .speed = {10, 16}, .size = 1.5_px, .color = kPulseLight,
      .colorOverLife = FadeOut(), .alongVelocity = true, .stretch = 0.06f,
  }, Shine::Glowing);
  // The fastest ring covers the full reach of 25 within its life, and the slowest, at a quarter of
  // the speed, about 6. This spreads the rings out behind the front.
  AddParticles(effect.AddChild("Rings"), {
      .duration = 0.3f, .burst = 1, .rate = 60, .shape = {.direction = 0, .arc = 0},
      .lifetime = kWaveReach / kWaveSpeed, .speed = {kWaveSpeed / 4, kWaveSpeed}, .size = 12_px, .aspect = 32 / 12.0f,
      .color = kPulseLight, .sizeOverLife = {{0, 0.7f}, {1, 1.5f}}, .colorOverLife = FadeOut(0.6f), .local = true,
      .sprite = LoadSprite("machines/pulse_ring"),
  }, Shine::Glowing);
  AddParticles(effect.AddChild("Flash"), {
      .burst = 2, .lifetime = 0.25f, .size = 2, .color = kPulseLight, .colorOverLife = FadeOut(),
      .sprite = LoadSmoothSprite("effects/glow"),
  }, Shine::Additive);
  // Added as a child, so that its stretching leaves the sparks, rings and flash unscaled.
  AddWave(effect);
  return effect;
}};

const Template kWaterJet{"Water jet", [](Scene& scene) -> Object& {
  constexpr Color kWater = Color::Hex(0x49a0e0, 0.85f);
  // Losing its whole lifetime on a collision, a drop vanishes at the first thing it hits and
  // leaves a splash in its place.
  auto& drops = AddParticles(scene.Create(), {
      .loop = true, .rate = 130, .shape = {.direction = 0, .arc = 3},
      .lifetime = 1.4f, .speed = {8.6f, 9.4f}, .size = {2_px, 3_px}, .color = kWater, .inheritVelocity = 0.5f,
      .gravity = 0.8f, .collision = {.enabled = true, .lifetimeLoss = 1, .report = true},
      .alongVelocity = true, .stretch = 0.015f,
  });
  // Idle until a drop lands, so that no splash shows at the nozzle when the jet starts.
  drops.onHit = AddParticles(drops.Owner().AddChild("Splashes"), {
      .playOnEnable = false, .burst = 1, .lifetime = {0.2f, 0.4f}, .speed = {0.5f, 2.2f}, .size = {1_px, 2_px},
      .color = kWater, .gravity = 1, .colorOverLife = FadeOut(0.5f), .collision = {.enabled = true, .lifetimeLoss = 1},
  });
  return MakeJet(drops);
}};

const Template kUnderWaterJet{"Under-water jet", [](Scene& scene) -> Object& {
  // Water is left out of the collision layers because these bubbles are born inside it: a hit
  // costs a whole lifetime, so they would vanish at once. The drag soon slows them, and the
  // negative gravity lets them rise.
  return MakeJet(AddParticles(scene.Create(), {
      .loop = true, .rate = 50, .shape = {.direction = 0, .arc = 20},
      .lifetime = {0.6f, 1}, .speed = {3, 5}, .size = {0.1f, 0.18f}, .rotation = {0, 360}, .color = Color::Hex(0xa5e3f5, 0.5f),
      .gravity = -0.1f, .drag = 3, .sizeOverLife = {{0, 0.4f}, {1, 2}}, .colorOverLife = FadeOut(0.3f),
      .collision = {.enabled = true, .layers = LayerMask::Default().Without(layer::kWater), .lifetimeLoss = 1, .report = true},
      .sprite = LoadSprite("effects/smoke"),
  }));
}};
// clang-format on

}  // namespace

// clang-format off
const Template kPulseCannon{"Pulse cannon", [](Scene& scene) -> Object& {
  Object& cannon = MachineHousing(scene, {
      .sprite = "machines/pulse_cannon", .tag = tag::kWeapon, .grip = Vec2(-16_px, -7_px), .activatable = true,
  });
  auto& pulse = cannon.Add<Pulse>();
  pulse.pulseEffect = &kPulseWave;
  // A child of the cannon, so it follows as the cannon turns or is mirrored.
  pulse.pulseTransform = cannon.AddChild("Muzzle", {33_px, 3_px});
  pulse.indicator = AddSoundingIndicator(cannon, "machines/pulse_cannon_on", "machines/beep", {.volume = 0.5f});
  pulse.shootSource = AddSound(cannon, "machines/pulse", {.reach = 20});
  pulse.recoil = -2500;
  return cannon;
}};

const Template kWaterGun{"Water gun", [](Scene& scene) -> Object& {
  // Soft plastic, so that a syringe's needle goes in.
  static constexpr PhysicsMaterial kSoftPlastic{"aO Soft plastic", 0.6f, 0.1f};
  // The plastic is static, so its address stays valid after the template has returned.
  Object& gun = SolidThing(scene, {
      .sprite = "machines/water_gun", .material = kSoftPlastic, .tag = tag::kWeapon, .grip = Vec2(-13_px, -7_px), .activatable = true,
  });
  auto& spray = gun.Add<Spray>();
  // One jet for air and one for water, both started from the same nozzle.
  spray.sprayEffect = &kWaterJet;
  spray.underWaterSprayEffect = &kUnderWaterJet;
  spray.effectName = "Extinguish";
  spray.sprayTransform = gun.AddChild("Nozzle", {22_px, 0});
  // Loops but does not autoplay, so a gun that has just been spawned is silent.
  spray.loopSource = AddSound(gun, "machines/spray", {.volume = 0.5f, .loop = true});
  spray.startSource = AddSound(gun, "machines/spray_start");
  spray.stopSource = AddSound(gun, "machines/spray_stop");
  return gun;
}};
// clang-format on

}  // namespace kavit
