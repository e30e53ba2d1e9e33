/*
 * Builds the short bursts, each with a sound, that answer an edit to a thing. Every template hands
 * its settings to `Puff`, the two for gravity by way of `Streaks`. `Puff` then puts particles and
 * sound on real time and gives all of them the same size curve.
 */
#include "content/effects/puffs.h"

#include "content/effects/effect_kit.h"

namespace kavit {
namespace {

constexpr Color kIce = Color::Hex(0xa5e3f5), kDeepIce = Color::Hex(0x49a0e0);
constexpr Color kLilac = Color::Hex(0xb884d8), kViolet = Color::Hex(0x7a45a0);

Object& Puff(Scene& scene, std::string_view sound, ParticleSettings settings) {
  settings.time = TimeBase::Real;
  // Replaces any curve that the caller set. Specks hold their size for half their life and then
  // shrink away, so one that lives 0.6 seconds starts to shrink at 0.3.
  settings.sizeOverLife = {{0, 1}, {0.5f, 1}, {1, 0}};
  Object& puff = ParticleBurst(scene, std::move(settings));
  // The sound has a clock of its own, which the particle settings do not reach.
  AddSound(puff, sound, {.volume = 0.6f, .autoplay = true, .reach = 30}).time = TimeBase::Real;
  return puff;
}

// clang-format off
/// Streaks that leave the thing the way that it will now go.
Object& Streaks(Scene& scene, std::string_view sound, float pull) {
  // `pull` is the vertical force: -7 draws the streaks down when gravity comes on, and 7 draws
  // them up when it goes.
  return Puff(scene, sound, {.burst = 30, .lifetime = {0.3f, 0.6f}, .size = 0.035f, .color = kLilac, .otherColor = kViolet,
                             .force = {0, pull}, .alongVelocity = true, .stretch = 0.08f});
}

}  // namespace

const Template kDeleteEffect{"DeleteEffect", [](Scene& scene) -> Object& {
  return Puff(scene, "editing/delete", {.burst = 100, .shape = {.colorOfSprite = true}, .lifetime = {0.25f, 0.6f},
                                        .speed = {0.1f, 0.9f}, .size = {0.03f, 0.06f}, .force = {0, 1.5f}});
}};

const Template kFreezeEffect{"FreezeEffect", [](Scene& scene) -> Object& {
  // The strong drag stops the specks soon after they start, so the frost hangs about the thing.
  return Puff(scene, "editing/freeze", {.burst = 60, .lifetime = {0.35f, 0.7f}, .speed = {0.3f, 1.4f}, .size = {0.04f, 0.08f},
                                        .rotation = 45, .color = kIce, .otherColor = kDeepIce, .drag = 8});
}};

const Template kUnfreezeEffect{"UnfreezeEffect", [](Scene& scene) -> Object& {
  // With no drag and a force of -7, these spin and drop away.
  return Puff(scene, "editing/unfreeze", {.burst = 50, .lifetime = {0.3f, 0.6f}, .speed = {0.6f, 1.8f}, .size = {0.03f, 0.07f},
                                          .spin = {-300, 300}, .color = kIce, .otherColor = kDeepIce, .force = {0, -7}});
}};

const Template kGravityOn{"GravityOn", [](Scene& scene) -> Object& { return Streaks(scene, "editing/gravity_on", -7); }};

const Template kGravityOff{"GravityOff", [](Scene& scene) -> Object& { return Streaks(scene, "editing/gravity_off", 7); }};

const Template kJoinEffect{"JoinEffect", [](Scene& scene) -> Object& {
  return Puff(scene, "editing/join", {.burst = 10, .lifetime = {0.15f, 0.3f}, .speed = {0.4f, 1.2f}, .size = {0.02f, 0.04f},
                                      .color = Color::Hex(0xa3aebf), .otherColor = Color::Hex(0xdde3ec), .drag = 6});
}};
// clang-format on

}  // namespace kavit
