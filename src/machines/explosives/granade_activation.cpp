/*
 * Shows that an explosive is armed by changing its picture, indicator and particles, and passes
 * over whichever of these is not set.
 */
#include "machines/explosives/granade_activation.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace kavit {

void GranadeActivation::Activate() {
  if (mainGranade) Owner().Require<SpriteRenderer>().sprite = mainGranade;
  if (indicator) indicator->SetActive(true);
  for (ParticleSystem* system : particles)
    if (system) system->Play();
}

}  // namespace kavit
