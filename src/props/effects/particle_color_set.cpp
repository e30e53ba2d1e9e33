/*
 * Copies red, green and blue into the settings of each listed system and skips null references;
 * the alpha is read back from the system, so repeated tints leave it unchanged.
 */
#include "props/effects/particle_color_set.h"

#include "engine/particles/particle_system.h"

namespace kavit {

void ParticleColorSet::Set() {
  for (ParticleSystem* system : particleSystems)
    if (system) system->ChangeSettings().color = color.WithAlpha(system->Settings().color.a);
}

void TintEffect(const Object& effect, Color color) {
  auto* tint = effect.Get<ParticleColorSet>();
  if (!tint) return;
  tint->color = color;
  tint->Set();
}

}  // namespace kavit
