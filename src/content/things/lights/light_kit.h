#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace kavit {

class LightBehaviour;
class Object;
class SpriteRenderer;

struct LampOptions {
  std::string_view glow;  ///< What shines, drawn in white and grey so that it can take any colour.
  Vec2 at{0};             ///< Where that is, and the light with it.
  Color color;
  float reach = 3;  ///< Of the light.
  float intensity = 1;
  float halo = 0.8f;  ///< The width of the haze round the glow.
  int order = 0;      ///< The sorting order of the sprite that the glow lies on.
};

/// Gives a light its lit part, as a child of its object: a glow, a halo and a `Light2D`.
void AddLamp(LightBehaviour& light, const LampOptions& options);

/// A picture that night does not darken, and that neither heat nor frost changes.
SpriteRenderer& AddGlow(Object& parent, std::string_view sprite, int order);

}  // namespace kavit
