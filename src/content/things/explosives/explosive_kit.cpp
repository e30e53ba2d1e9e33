/*
 * Copies a Blast into the fields of a new Detonator, which it returns so that callers can adjust
 * the rest.
 */
#include "content/things/explosives/explosive_kit.h"

#include "engine/math/random.h"

namespace kavit {

Detonator& AddDetonator(Object& thing, const Blast& blast, float delay) {
  auto& detonator = thing.Add<Detonator>();
  detonator.explosionRadius = blast.radius;
  detonator.explosionPower = blast.power;
  detonator.explosionDamage = blast.damage;
  detonator.temperatureAddition = blast.heat;
  // One take is picked when the thing is made, so two of a kind may sound different.
  detonator.explosionSound = Random::Pick(LoadTakes(blast.sound));
  detonator.explosionEffect = blast.effect;
  detonator.explosionEffectUnderWater = blast.underWater;
  detonator.delay = delay;
  return detonator;
}

}  // namespace kavit
