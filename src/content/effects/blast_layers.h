#pragma once

#include "content/effects/effect_kit.h"
#include "core/layers.h"

// The layers that explosions are put together from, sized for a grenade.

namespace kavit {

inline constexpr ParticleCollision kBouncesOffThings{
    .enabled = true,
    .layers = LayerMask::Of({layer::kDefault, layer::kFloatingProp}),
    .lifetimeLoss = 0.15f,
};

/// A handful of particles thrown out of the centre.
struct Puffs {
  float count = 0;
  Spread speed;
  float arc = 360;    ///< The width of the fan, about straight up.
  float size = 1;     ///< Times what is usual for the layer.
  float seconds = 1;  ///< Likewise.
  float rise = 2;     ///< The lift on fire and smoke.
};

/// The root of a blast: a burst of light, on the screen and on the scene. It goes when its last layer has.
Object& BlastFlash(Scene& scene, float scale, Color color = Color::Hex(0xffc845));

/// Clouds that shoot out, stall, swell and come apart.
ParticleSettings Billows(const Puffs& puffs);

ParticleSystem& AddFireballs(Object& blast, const Puffs& puffs);
ParticleSystem& AddBlastSmoke(Object& blast, const Puffs& puffs);
ParticleSystem& AddBlastSparks(Object& blast, const Puffs& puffs);
ParticleSystem& AddBlastDebris(Object& blast, const Puffs& puffs);
void AddBurningDrops(Object& blast, const Puffs& puffs);
/// Dust that rolls away along the ground, that many puffs to each side.
void AddDustSkirt(Object& blast, const Puffs& puffs);
void AddShockRing(Object& blast, float width);

}  // namespace kavit
