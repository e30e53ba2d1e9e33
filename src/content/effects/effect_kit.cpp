/*
 * Puts sound sources and particle systems on objects, set up in the way that the effects share.
 * ParticleBurst and AddLayer both go through AddParticles and differ in how they end: the first
 * makes a new object that is destroyed when its particles are done, the second a child that is
 * merely switched off.
 */
#include "content/effects/effect_kit.h"

#include "core/sound/sound_components.h"

namespace kavit {

AudioSource& AddSound(Object& object, std::string_view clip, const SoundOptions& options) {
  auto& source = object.Add<AudioSource>();
  // The take is drawn once, here, and not again at each play.
  source.clip = Random::Pick(LoadTakes(clip));
  source.volume = options.volume;
  source.loop = options.loop;
  source.playOnEnable = options.autoplay;
  source.minDistance = options.reach;
  source.time = TimeBase::Game;
  return source;
}

ParticleSystem& AddParticles(Object& object, ParticleSettings settings, Shine shine, int order) {
  auto& particles = object.Add<ParticleSystem>(std::move(settings));
  particles.sortingLayer = SortingLayer::Foreground;
  particles.sortingOrder = order;
  // Lit particles keep the material that the system comes with.
  if (shine != Shine::Lit)
    particles.material = MakeMaterial({.lit = false, .additive = shine == Shine::Additive, .emission = 1});
  return particles;
}

Object& ParticleBurst(Scene& scene, ParticleSettings settings, Shine shine, int order) {
  // This replaces whatever the caller put in whenDone, as AddLayer does too.
  settings.whenDone = WhenDone::Destroy;
  return AddParticles(scene.Create(), std::move(settings), shine, order).Owner();
}

ParticleSystem& AddLayer(Object& effect, std::string_view name, ParticleSettings settings, Shine shine, int order) {
  settings.whenDone = WhenDone::Deactivate;
  return AddParticles(effect.AddChild(std::string(name)), std::move(settings), shine, order);
}

Keyframes<Color> FadeOut(float from) { return {{from, kWhite}, {1, kWhite.WithAlpha(0)}}; }

// clang-format off
const Template kSoundEmmiter{"SoundEmmiter", [](Scene& scene) -> Object& {
  Object& emitter = scene.Create();
  emitter.Add<AudioSource>();
  emitter.Add<SoundEmmiter>();
  emitter.Add<DestroyAfterSound>();
  return emitter;
}};
// clang-format on

}  // namespace kavit
