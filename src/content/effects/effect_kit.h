#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"

// Sounds and particles, for things and for effects of their own.

namespace kavit {

struct SoundOptions {
  float volume = 1;
  bool loop = false;
  bool autoplay = false;  ///< Plays whenever its object is switched on.
  float reach = 10;       ///< It is at full volume up to this far from the camera.
};

/// A source for `assets/sounds/<clip>.sox`, which slows down and pauses with the game. It has one of the takes.
AudioSource& AddSound(Object& object, std::string_view clip, const SoundOptions& options = {});

enum class Shine {
  Lit,      ///< Debris, smoke and liquids, which are dark at night.
  Glowing,  ///< Flames and sparks: never dark, and with a halo.
  Additive  ///< Flashes and hazes, which only add light.
};

/// Particles in front of every thing.
ParticleSystem& AddParticles(Object& object, ParticleSettings settings, Shine shine = Shine::Lit, int order = 0);

/// The root of an effect that plays when it is made, and removes itself once its particles, and those of its children,
/// are gone. Further layers go on children: `AddLayer(effect, "Smoke", {...})`.
Object& ParticleBurst(Scene& scene, ParticleSettings settings, Shine shine = Shine::Lit, int order = 0);
/// A further layer of an effect that is made to play once, on a child of that name. The child switches itself off as
/// soon as its own particles are gone, so that it costs nothing while the longer-lived layers play on.
ParticleSystem& AddLayer(Object& effect, std::string_view name, ParticleSettings settings, Shine shine = Shine::Lit,
                         int order = 0);

/// Over a particle's life: opaque until `from`, then fading out.
Keyframes<Color> FadeOut(float from = 0);

/// What `GlobalSetting::PlaySound` makes: a source that removes itself when it falls silent.
extern const Template kSoundEmmiter;
/// The fire on a burning thing.
extern const Template kFireEffect;

}  // namespace kavit
