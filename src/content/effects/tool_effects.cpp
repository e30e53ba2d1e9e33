/*
 * Builds the looping sprays and the single blast of the effect tools. `Spray` makes the common
 * base: particles, a looping sound, and a trigger circle with the name of the effect for what it
 * touches. The templates then fetch parts of that base with `Require` to tune them, and add
 * further particles through `AddLayer`, so `Spray` has to come first. The blast shares none of
 * this and ties a detonator to the action of its pooled effect.
 */
#include "content/effects/tool_effects.h"

#include "content/effects/blast_layers.h"
#include "content/things/explosives/explosive_kit.h"
#include "engine/physics/collider.h"
#include "input/tools/effects/effect_elements_by_collider.h"
#include "input/tools/effects/pooled_effects.h"
#include "props/effects/particle_effect.h"
#include "props/effects/particle_helpers.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

constexpr Color kIce = Color::Hex(0xa5e3f5), kBlue = Color::Hex(0x49a0e0), kDeepBlue = Color::Hex(0x2a5caa);

struct SprayOptions {
  // Looked up by its text, so the compiler will not catch a misspelt name.
  std::string effect;
  std::string_view sound;
  // Radius of the trigger circle only. The particles are sized separately, so a change here does
  // not show on screen.
  float reach = 0.6f;
  Shine shine = Shine::Lit;
};

Object& Spray(Scene& scene, const SprayOptions& options, ParticleSettings particles) {
  Object& spray = scene.Create();
  spray.SetLayer(layer::kIgnoreRaycast);
  // Set here and in `AddLayer`, so no template has to ask for it.
  particles.loop = true;
  AddParticles(spray, std::move(particles), options.shine);
  AddSound(spray, options.sound, {.volume = 0.7f, .loop = true});
  spray.Add<CircleCollider>(options.reach).SetTrigger(true);
  spray.Add<EffectElementsByCollider>().effectName = options.effect;
  // `AddLayer` requires this helper and adds to its list.
  spray.Add<ParticleSystemHelper>();
  spray.Add<PooledEffectParticles>().stopDelay = 1;
  return spray;
}

void AddLayer(Object& spray, ParticleSettings particles, Shine shine = Shine::Lit) {
  particles.loop = true;
  // The layer sits on a child with a particle system of its own, and the list is how the helper
  // gets to know of it.
  spray.Require<ParticleSystemHelper>().childPS.push_back(
      AddParticles(spray.AddChild("Layer"), std::move(particles), shine, 1));
}

/// Clouds that well up under the finger and come apart.
ParticleSettings Clouds(float rise, Keyframes<Color> colors) {
  ParticleSettings clouds = Billows({.speed = {1, 3}, .size = 0.42f, .seconds = 0.75f, .rise = rise});
  // A steady rate keeps the clouds coming while the tool is held. At 55 a second and about 0.75
  // seconds each, some 41 are in the air.
  clouds.rate = 55;
  clouds.colorOverLife = std::move(colors);
  return clouds;
}

}  // namespace

// clang-format off
const Template kFireSpray{"Fire spray", [](Scene& scene) -> Object& {
  Object& spray = Spray(scene, {.effect = "Ignite", .sound = "tools/fire", .reach = 0.5f, .shine = Shine::Glowing},
      Clouds(9, {{0, Color::Hex(0xfff1a8)}, {0.2f, Color::Hex(0xffc845)}, {0.45f, Color::Hex(0xf08c28)},
                 {0.7f, Color::Hex(0xb8401a)}, {1, Color::Hex(0x2e3542, 0.2f)}}));
  // This finds the clouds that `Spray` put on the object itself; the sparks below go on a child.
  spray.Require<ParticleSystem>().material->emission = 0.45f;
  AddLayer(spray, {.rate = 30, .lifetime = {0.4f, 0.9f}, .speed = {1, 3}, .size = 0.03f, .color = Color::Hex(0xffc845),
                   .force = {0, 4}, .drag = 2, .colorOverLife = FadeOut(0.6f)}, Shine::Glowing);
  return spray;
}};

const Template kFreezeSpray{"Freeze spray", [](Scene& scene) -> Object& {
  Object& spray = Spray(scene, {.effect = "Freezer", .sound = "tools/freeze"},
                        Clouds(-2, {{0, kWhite.WithAlpha(0.6f)}, {0.4f, kIce.WithAlpha(0.5f)}, {1, kBlue.WithAlpha(0.1f)}}));
  // Enough to beat both the drift back to room temperature and the heat of a fire.
  spray.Require<EffectElementsByCollider>().coefficentFreezePower = 35;
  // Crystals fall slightly and spin, against clouds that sink under a rise of -2.
  AddLayer(spray, {.rate = 28, .lifetime = {0.5f, 0.9f}, .speed = {1, 2.6f}, .size = {0.09f, 0.16f}, .spin = {-200, 200},
                   .color = kBlue, .otherColor = kWhite, .gravity = 0.1f, .drag = 2.5f, .colorOverLife = FadeOut(0.6f),
                   .sprite = LoadSprite("effects/crystal")});
  return spray;
}};

const Template kWaterSpray{"Water spray", [](Scene& scene) -> Object& {
  Object& spray = Spray(scene, {.effect = "Extinguish", .sound = "machines/spray"}, {
      .rate = 220, .shape = {.radius = 0.1f}, .lifetime = {0.6f, 1}, .speed = {0.5f, 2.4f}, .size = {0.035f, 0.06f},
      .color = kDeepBlue.WithAlpha(0.85f), .otherColor = kIce, .gravity = 1, .colorOverLife = FadeOut(0.7f),
      .collision = {.enabled = true, .lifetimeLoss = 0.3f, .report = true}, .alongVelocity = true, .stretch = 0.025f,
  });
  // The circle wets what is under the finger, and this carries the same effect to wherever the
  // drops land. The two names need to stay alike.
  spray.Add<ParticleEffect>().effectName = "Extinguish";  // What it drips on is wet too.
  AddLayer(spray, {.rate = 16, .lifetime = 0.5f, .speed = 0.6f, .size = {0.5f, 0.8f}, .color = kBlue.WithAlpha(0.25f),
                   .colorOverLife = FadeOut(), .sprite = SoftDiscSprite()});
  return spray;
}};

const Template kBubbleSpray{"Bubble spray", [](Scene& scene) -> Object& {
  // Shares its effect with the water but has no collisions, so it acts through the trigger circle
  // alone. The upward force takes the place of gravity.
  return Spray(scene, {.effect = "Extinguish", .sound = "tools/bubbles"}, {
      .rate = 70, .lifetime = {0.4f, 0.9f}, .speed = {0.8f, 2.6f}, .size = {0.06f, 0.2f}, .force = {0, 3}, .drag = 4,
      .turbulence = 3, .colorOverLife = FadeOut(0.7f), .sprite = LoadSprite("explosives/bubble"),
  });
}};

const Template kAirSpray{"Air spray", [](Scene& scene) -> Object& {
  // At 3.5 to 5.5 units a second for 0.2 to 0.32 seconds, a streak covers between 0.7 and 1.76
  // units, which is about the reach of 1.
  Object& spray = Spray(scene, {.effect = "Push", .sound = "tools/air", .reach = 1}, {
      .rate = 110, .shape = {.radius = 0.1f}, .lifetime = {0.2f, 0.32f}, .speed = {3.5f, 5.5f}, .size = 0.025f,
      .color = kWhite, .otherColor = Color::Hex(0x717d92), .colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.4f, kWhite}, {1, kWhite.WithAlpha(0)}},
      .alongVelocity = true, .stretch = 0.07f,
  });
  // Each ring grows from 0.22 to 2.2 across, so it ends just outside the trigger circle, which is
  // 2 across. At 6 a second for 0.4 seconds, two or three overlap.
  AddLayer(spray, {.rate = 6, .lifetime = 0.4f, .size = 2.2f, .color = kWhite.WithAlpha(0.7f), .sizeOverLife = {{0, 0.1f}, {1, 1}},
                   .colorOverLife = FadeOut(0.3f), .sprite = LoadSmoothSprite("explosives/ring")});
  return spray;
}};

const Template kToolBlast{"Tool blast", [](Scene& scene) -> Object& {
  Object& blast = scene.Create();
  blast.Add<Splash>().checkWaterOnStayTrigger = true;
  Detonator& charge = AddDetonator(blast, kGrenadeBlast);
  // Nothing goes off when the object is made. The charge waits for the action, which brings the
  // point at which to detonate.
  blast.Add<ActionablePooledEffect>().EffectAction.Subscribe(charge, [&charge](Vec2 point) { charge.ApplyDetonationWithMove(point); });
  return blast;
}};
// clang-format on

}  // namespace kavit
