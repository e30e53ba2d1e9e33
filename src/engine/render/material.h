#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace kavit {

/// How a surface looks beyond its picture. Renderers may share one; having its own costs a renderer no draw call.
struct Material {
  Color color;  ///< Multiplies the picture and the renderer's colour.

  float glow = 0;      ///< Heat: dull red at 0.3, orange at 1, white hot at 1.5.
  TexturePtr glowMap;  ///< Laid over the sprite; it glows where this is bright and opaque. None: everywhere.
  float frost = 0;     ///< 0 to 1.
  float burn = 0;      ///< Char, which spreads in patches: 0 to 1.
  float appear = 1;    ///< Below 1 the picture dissolves, and at 0 it is gone.
  float seed = 0;      ///< Picks the pattern of frost, char and dissolving.

  Vec2 tiling{1, 1};  ///< How often the picture repeats.
  Vec2 offset{0, 0};  ///< Scrolls the picture, in whole pictures.

  bool lit = true;        ///< Darkened by night and brightened by lamps.
  bool additive = false;  ///< Adds its light to what is behind it. Never lit.
  float emission = 0;     ///< How strongly it blooms: 1 for a flame or a lamp, up to 4.
};

using MaterialPtr = std::shared_ptr<Material>;

/// As in `MakeMaterial({.lit = false, .emission = 1})`.
inline MaterialPtr MakeMaterial(Material values = {}) { return std::make_shared<Material>(std::move(values)); }

}  // namespace kavit
