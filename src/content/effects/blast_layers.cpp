/*
 * Builds the layers of an explosion as particle systems under one root object. A caller makes the
 * root with BlastFlash and then hangs on it the layers it wants, each as a named child. Thrown
 * turns a Puffs into basic settings, Billows adds the cloud behaviour that fire, smoke and dust
 * share, and the Add functions lay their own colours and physics on top; the shock ring takes only
 * a width.
 */
#include "content/effects/blast_layers.h"

#include "engine/animation/animator.h"
#include "engine/render/light_2d.h"

namespace kavit {
namespace {

constexpr Color kPale = Color::Hex(0xfff1a8), kYellow = Color::Hex(0xffc845), kOrange = Color::Hex(0xf08c28);
constexpr Color kEmber = Color::Hex(0xb8401a), kSoot = Color::Hex(0x2e3542), kAsh = Color::Hex(0x717d92);

/// From back to front.
enum Order { kSmoke, kDebris, kFire, kSparks, kFlash };

Spread Times(Spread spread, float factor) { return {spread.min * factor, spread.max * factor}; }

// The size and lifetime passed in are the layer's usual ones, and the Puffs multiplies them:
// sparks live 0.3 to 0.9 seconds, so with seconds at 2 they live 0.6 to 1.8. Count, arc and speed
// pass through unscaled, and rise is left to Billows.
ParticleSettings Thrown(const Puffs& puffs, Spread size, Spread lifetime) {
  return {.burst = puffs.count,
          .shape = {.arc = puffs.arc},
          .lifetime = Times(lifetime, puffs.seconds),
          .speed = puffs.speed,
          .size = Times(size, puffs.size)};
}

}  // namespace

Object& BlastFlash(Scene& scene, float scale, Color color) {
  Object& blast = ParticleBurst(scene,
                                {.burst = 1,
                                 .lifetime = 0.2f,
                                 .size = 6,
                                 .color = color.WithAlpha(0.45f),
                                 .colorOverLife = FadeOut(),
                                 .sprite = SoftDiscSprite()},
                                Shine::Additive, kFlash);
  blast.SetLocalScale(Vec2(scale));
  AddParticles(blast.AddChild("Star"),
               {.burst = 2,
                .lifetime = {0.07f, 0.11f},
                .size = {2.4f, 3.4f},
                .rotation = {0, 360},
                .color = Lerp(color, kWhite, 0.7f),
                .sizeOverLife = {{0, 0.6f}, {0.4f, 1}, {1, 0.7f}},
                .sprite = LoadSprite("explosives/star")},
               Shine::Glowing, kFlash);

  auto& light = blast.Add<Light2D>();
  // The radii below are worked out from scale by hand: at scale 2 they are 2 and 18.
  light.color = Lerp(color, kWhite, 0.3f);
  light.innerRadius = scale;
  light.outerRadius = 9 * scale;
  // The light falls from 2 to 0.8 in the first 0.12 seconds and nears 0 at 0.8. It is switched off
  // at 0.79, just inside the state's length, when almost dark. The lambda refers to the component
  // itself, so it still holds after this function returns.
  blast.Add<Animator>()
      .AddState("Fade", 0.8f)
      .Field(light, &Light2D::intensity, {{0, 2}, {0.12f, 0.8f}, {0.8f, 0}})
      .At(0.79f, light, [&light] { light.SetEnabled(false); });
  return blast;
}

ParticleSettings Billows(const Puffs& puffs) {
  ParticleSettings clouds = Thrown(puffs, {0.8f, 1.3f}, {0.55f, 1});
  clouds.shape.radius = 0.15f;
  clouds.rotation = {-25, 25};
  clouds.spin = {-25, 25};
  clouds.force = {0, puffs.rise};
  clouds.drag = 5.5f;
  clouds.sizeOverLife = {{0, 0.4f}, {0.12f, 0.9f}, {1, 1.35f}};
  clouds.sprite = LoadSprite("explosives/billow");
  clouds.frames = 10;
  return clouds;
}

ParticleSystem& AddFireballs(Object& blast, const Puffs& puffs) {
  ParticleSettings fire = Billows(puffs);
  // One particle is flame and then smoke: it passes through yellow and orange, turns to soot at
  // 0.72 of its life and ends as faint ash.
  fire.colorOverLife = {{0, kWhite},
                        {0.05f, kPale},
                        {0.16f, kYellow},
                        {0.34f, kOrange},
                        {0.55f, kEmber},
                        {0.72f, kSoot.WithAlpha(0.9f)},
                        {1, kAsh.WithAlpha(0.15f)}};
  ParticleSystem& system = AddParticles(blast.AddChild("Fire"), fire, Shine::Glowing, kFire);
  system.material->emission = 0.45f;  // Any more, and the halo hides the billows.
  return system;
}

ParticleSystem& AddBlastSmoke(Object& blast, const Puffs& puffs) {
  ParticleSettings smoke = Billows(puffs);
  // Comes on top of the scaling in Thrown: at seconds = 1 the smoke lives 1.43 to 2.6 seconds, so
  // it outlasts fire made from the same Puffs.
  smoke.lifetime = Times(smoke.lifetime, 2.6f);
  smoke.color = kSoot;
  smoke.otherColor = kAsh;
  smoke.drag = 4;
  smoke.colorOverLife = {{0, kWhite.WithAlpha(0.9f)}, {0.5f, kWhite.WithAlpha(0.6f)}, {1, kWhite.WithAlpha(0.1f)}};
  return AddParticles(blast.AddChild("Smoke"), smoke, Shine::Lit, kSmoke);
}

ParticleSystem& AddBlastSparks(Object& blast, const Puffs& puffs) {
  ParticleSettings sparks = Thrown(puffs, {0.025f, 0.05f}, {0.3f, 0.9f});
  sparks.gravity = 0.7f;
  sparks.drag = 3;
  sparks.colorOverLife = {{0, kPale}, {0.4f, kYellow}, {0.8f, kOrange}, {1, kEmber.WithAlpha(0)}};
  sparks.alongVelocity = true;
  sparks.stretch = 0.04f;
  // They skip off the floor and what stands on it and burn out after a few hops, so the few that are left about are
  // not looked after for long.
  sparks.collision = {
      .enabled = true, .layers = kBouncesOffThings.layers, .bounce = 0.3f, .friction = 0.4f, .lifetimeLoss = 0.3f};
  return AddParticles(blast.AddChild("Sparks"), sparks, Shine::Glowing, kSparks);
}

ParticleSystem& AddBlastDebris(Object& blast, const Puffs& puffs) {
  ParticleSettings debris = Thrown(puffs, {0.04f, 0.1f}, {1.2f, 2.2f});
  debris.rotation = {0, 360};
  debris.spin = {-500, 500};
  debris.color = kSoot;
  debris.gravity = 1;
  debris.drag = 0.6f;
  debris.colorOverLife = FadeOut(0.8f);
  debris.collision = kBouncesOffThings;
  return AddParticles(blast.AddChild("Debris"), debris, Shine::Lit, kDebris);
}

void AddBurningDrops(Object& blast, const Puffs& puffs) {
  ParticleSettings drops = Thrown(puffs, {0.12f, 0.22f}, {1.6f, 2.8f});
  drops.aspect = 4 / 3.0f;
  drops.gravity = 1;
  drops.drag = 0.7f;
  drops.sizeOverLife = {{0.7f, 1}, {1, 0.1f}};
  drops.colorOverLife = {{0, kPale}, {0.3f, kYellow}, {0.8f, kOrange}, {1, kEmber}};
  // With no bounce and high friction, the drops stay about where they land and burn there.
  drops.collision = {.enabled = true, .layers = kBouncesOffThings.layers, .bounce = 0, .friction = 0.8f};
  drops.sprite = LoadSprite("effects/flame").WithPivot({0.5f, 0.1f});
  AddParticles(blast.AddChild("Burning drops"), drops, Shine::Glowing, kSparks);
}

void AddDustSkirt(Object& blast, const Puffs& puffs) {
  // Two fans, one centred on 3 degrees and one on 177, each 6 wide: 0 to 6 and 174 to 180, so no
  // dust is aimed below the horizontal.
  for (const float direction : {3.0f, 177.0f}) {
    // The smoke layer is made first and then altered through the system's own settings. The new
    // shape and force replace those from puffs, so its arc and rise have no effect here.
    ParticleSettings& dust = AddBlastSmoke(blast, puffs).ChangeSettings();
    dust.shape = {.direction = direction, .arc = 6};
    dust.force = {0, 0.4f};
    dust.color = Color::Hex(0xc9b79c);
  }
}

// A ring of width 4 starts at 0.4, is 2.6 wide after about 0.1 seconds and reaches 4 at 0.28: fast
// at first, then slower.
void AddShockRing(Object& blast, float width) {
  AddParticles(blast.AddChild("Ring"),
               {.burst = 1,
                .lifetime = 0.28f,
                .size = width,
                .color = kWhite.WithAlpha(0.7f),
                .sizeOverLife = {{0, 0.1f}, {0.35f, 0.65f}, {1, 1}},
                .colorOverLife = FadeOut(0.2f),
                .sprite = LoadSmoothSprite("explosives/ring")},
               Shine::Lit, kFlash);
}

}  // namespace kavit
