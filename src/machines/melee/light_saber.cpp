/*
 * Each frame shows or hides the blade and sets its glow from its owner's speed: at 0.1, half of
 * kFullGlowSpeed, the emission is 2.5.
 */
#include "machines/melee/light_saber.h"

#include "core/body/properties.h"
#include "engine/render/sprite_renderer.h"

namespace kavit {
namespace {

constexpr float kRestingGlow = 1.5f, kMovingGlow = 3.5f;
constexpr float kFullGlowSpeed = 0.2f;

}  // namespace

void LightSaber::Update() {
  blade->SetActive(isActive);
  const float speed = Length(Owner().Require<Properties>().velocity);
  blade->Require<SpriteRenderer>().OwnMaterial().emission = Lerp(kRestingGlow, kMovingGlow, speed / kFullGlowSpeed);
}

}  // namespace kavit
