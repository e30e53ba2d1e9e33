#pragma once

#include "machines/melee/blade_script.h"

namespace kavit {

class ParticleSystem;
class SpriteRenderer;

/// A blade that does no harm. It injects its effect into the body part that it goes into, or fills a water gun with it.
class Syringe final : public BladeScript {
 public:
  Syringe() { materialFilter = "acdo"; }

  std::string effectName;             ///< See `SendEffect`.
  Ref<SpriteRenderer> fluidRenderer;  ///< Its colour is the liquid's.
  /// Both play at each dose, as some effects do not show on the body.
  Ref<ParticleSystem> doseParticles;
  Ref<AudioSource> doseSource;

 private:
  void OnPierce(Collider& other, std::span<const ContactPoint> contacts) override;
  void OnSlide(HitObject&) override {}

  bool Inject(const Object& target) const;
  bool FillWaterGun(const Object& target) const;
};

}  // namespace kavit
