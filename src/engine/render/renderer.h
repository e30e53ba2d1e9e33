#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/draw_order.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/object.h"

namespace kavit {

class DrawList;

/// How a renderer heeds the nearest enabled `SpriteMask` on its object or above it.
enum class MaskInteraction : uint8_t { None, VisibleInside, VisibleOutside };

enum class RenderSpace : uint8_t {
  World,
  Screen,  ///< In pixels with y up, over the finished world: no lights, bloom or vignette. Cameras' textures omit it.
};

/// A component that is drawn while it is enabled. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Renderer : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  MaterialPtr material;  ///< None: plain and lit.
  MaskInteraction maskInteraction = MaskInteraction::None;
  RenderSpace space = RenderSpace::World;

  /// `material`, after making it a copy that no other renderer shares.
  Material& OwnMaterial();

  /// An upright box in the world around all that `Draw` adds. Unless overridden, it is never out of view.
  virtual Rect Bounds() const;

  /// Adds the heights of `view` that this renderer covers with opaque pixels from side to side, as in
  /// `DrawList::HideBands`, leaving `margin` uncovered at each edge. Unless overridden, it covers none. Asked only of
  /// renderers whose `Bounds` reach across the view from side to side.
  virtual void AddCover(const Rect& /*view*/, float /*margin*/, std::vector<Vec2>& /*bands*/) const {}

  /// Adds this renderer's shapes. It may be called several times in a frame or not at all, so it changes nothing.
  virtual void Draw(DrawList& list) = 0;
  /// Asks for what `Draw` reads beyond the renderer and its material, such as its picture, while the renderers before
  /// it are drawn.
  virtual void PrefetchDrawn() const {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderScene;
  friend class DrawOrder;

  size_t slot = 0;
  DrawPlace drawPlace;  ///< Which makes the next frame's sort cheap.
};

// These two are inline: every renderer asks for them in every frame, to leave out those off the screen.

/// An object's world pose, foreshortened by its tilt.
inline Pose DrawnPose(const Object& object) {
  Pose pose = object.WorldPose();
  if (object.tilt != Vec2(0)) pose.scale *= Vec2(std::cos(Radians(object.tilt.y)), std::cos(Radians(object.tilt.x)));
  return pose;
}

/// The upright box around `box` once it is placed by `pose`.
inline Rect BoundsOf(const Rect& box, const Pose& pose) {
  // Axis by axis, which the compiler keeps small enough to inline; the turned box's up is (-right.y, right.x).
  const float width = std::abs((box.max.x - box.min.x) * pose.scale.x);
  const float height = std::abs((box.max.y - box.min.y) * pose.scale.y);
  const Vec2 right = glm::abs(pose.right);
  const Vec2 extent{right.x * width + right.y * height, right.y * width + right.x * height};
  return Rect::Around(pose.TransformPoint(box.Center()), extent);
}
Rect BoundsOf(std::span<const Vec2> points);

}  // namespace kavit
