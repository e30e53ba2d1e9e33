#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/widgets/drawing/graphic.h"

namespace kavit {

/// A picture or, without one, a plain shape. A sprite with a border is drawn in nine slices.
class Image final : public Graphic {
 public:
  Watched<Sprite> sprite;
  Watched<MaterialPtr> material;  ///< For a sprite that is tiled or scrolled.
  Watched<bool> preserveAspect = false;
  Watched<bool> blankWithoutSprite = false;  ///< Draws no shape while it has no sprite.
  Watched<float> texelSize = 1;              ///< Canvas units to a texel, for its natural size and its slices.

  Watched<float> cornerRadius = 0;
  Watched<Color> outlineColor = kClear;
  Watched<float> outlineWidth = 2;
  Watched<float> shadow = 0;  ///< How far a soft shadow reaches.

  Watched<float> fillAmount = 1;  ///< The share that shows, from the left or the bottom.
  Watched<Axis> fillAxis = kAxisX;
  Watched<Color> trackColor = kClear;  ///< Of the whole shape, behind that share.

  Image() { catchesPointer = true; }

  void AddSettings(Fingerprint& print) const override;
  Extent Measure(Axis axis) override;
  void Paint(Painter& painter, const Rect& box) override;
  bool AddLook(Fingerprint& print) const override;

 private:
  void PaintSprite(Painter& painter, const Rect& box) const;
};

}  // namespace kavit
