#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/easing.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/sprite.h"
#include "engine/time/clock.h"

namespace kavit {

/// A value that each particle draws for itself: `2` or `{1, 3}`.
struct Spread {
  constexpr Spread(float value = 0) : min(value), max(value) {}
  constexpr Spread(float min, float max) : min(min), max(max) {}

  float min, max;
};

/// Where particles are born and which way they set off, in the emitter's own space, so it mirrors and scales with it.
struct ParticleShape {
  float direction = 90;  ///< Degrees; 90 is up.
  float arc = 360;       ///< The width of the fan about `direction`.
  float radius = 0;      ///< Born anywhere in a disc of this radius,
  Vec2 box{0};           ///< plus anywhere in a box of this size, which is turned by `boxAngle`,
  float boxAngle = 0;
  Vec2 offset{0};              ///< about this point.
  Sprite sprite;               ///< When set, born on its visible pixels,
  bool colorOfSprite = false;  ///< and tinted by them.
};

struct ParticleCollision {
  bool enabled = false;
  LayerMask layers = LayerMask::Default();
  float bounce = 0.3f;
  float friction = 0.3f;      ///< The share of the speed along the surface that a hit takes.
  float lifetimeLoss = 0;     ///< The share of its whole life that a hit takes; 1 ends it.
  bool report = false;        ///< Tells each IParticleCollisionListener on the emitter's object.
  bool ignoreOwnTree = true;  ///< Passes through whatever has the same root as the emitter.
};

/// What happens to the emitter's object once it has stopped and its last particle, and its children's, has gone.
enum class WhenDone { Nothing, Deactivate, Destroy };

/// Everything about an effect; any of it may be changed at any time, through `ParticleSystem::ChangeSettings`. Sizes
/// and speeds grow with the emitter's scale.
struct ParticleSettings {
  // Emission
  bool playOnEnable = true;
  float delay = 0;
  float duration = 0;  ///< Seconds of emission, or of one round when looping.
  bool loop = false;
  Spread burst;           ///< Particles at the start of each round.
  float rate = 0;         ///< Particles a second.
  float ratePerUnit = 0;  ///< Particles for each unit that the emitter travels.
  int maxParticles = 500;
  ParticleShape shape;

  // At birth
  Spread lifetime = 1;
  Spread speed;
  Spread size = 0.1f;  ///< The width, in units.
  float aspect = 1;    ///< Height to width.
  Spread rotation;     ///< Degrees, added to the emitter's own angle when `local`.
  Spread spin;         ///< Degrees a second.
  Color color;
  std::optional<Color> otherColor;  ///< When set, each takes a colour between the two.
  float inheritVelocity = 0;        ///< The share of the emitter's own velocity.

  // In flight
  float gravity = 0;     ///< Times the world's.
  Vec2 force{0};         ///< An acceleration, in the world.
  float drag = 0;        ///< The rate at which speed decays, per second.
  float turbulence = 0;  ///< The strength of a swirling acceleration.
  Curve sizeOverLife;    ///< Factors over a life of 0..1.
  Keyframes<Color> colorOverLife;
  ParticleCollision collision;
  bool local = false;  ///< Carried along by the emitter, like a muzzle flash. Such particles do not collide.

  // Look; the material and sorting are the renderer's.
  Sprite sprite;               ///< None: a plain square.
  int frames = 1;              ///< `sprite` is a strip of this many, played over a life,
  bool randomFrame = false;    ///< or each particle keeps one of them.
  bool alongVelocity = false;  ///< Points the way it flies,
  float stretch = 0;           ///< and trails as far as it flies in this many seconds.

  TimeBase time = TimeBase::Game;
  WhenDone whenDone = WhenDone::Nothing;
};

}  // namespace kavit
