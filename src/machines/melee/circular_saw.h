#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contacts.h"
#include "machines/wiring/mechanic.h"

namespace kavit {

class AudioSource;
class ParticleSystem;

/// While it is on, its disc cuts people and wears down what can break. Hard things throw sparks, and soft ones spray.
class CircularSaw final : public Mechanic, public TriggerListener, public TriggerStayListener {
 public:
  Clips cutSounds;                           ///< As something leaves the disc.
  Ref<ParticleSystem> sawParticles;          ///< The sparks.
  const Template* juiceParticles = nullptr;  ///< A short spray, which can be tinted.
  Ref<AudioSource> cutSource, cutShortSource, loopSource;
  Ref<Collider> bladeCollider;  ///< On the object that turns. Solid until the saw is first switched on.

 private:
  void Step() override;
  void OnTriggerStay(Collider& other, Collider& own) override;
  void OnTriggerExit(Collider& other, Collider& own) override;

  bool Cuts(const Collider& other, const Collider& own) const;
  void Damage(const Collider& other, Vec2 point);
  void ThrowSparks(Vec2 point);
  void SprayJuice(const Collider& other, Vec2 point);

  Ref<ParticleSystem> localJuiceParticles;
  int hitTicker = 0;  ///< Steps until it can wound again.
};

}  // namespace kavit
