#pragma once

#include <span>

#include "engine/math/rect.h"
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

  /// Adds this renderer's shapes. It may be called several times in a frame or not at all, so it changes nothing.
  virtual void Draw(DrawList& list) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderScene;

  size_t slot = 0;
};

/// An object's world pose, foreshortened by its tilt.
Pose DrawnPose(const Object& object);

/// The upright box around `box` once it is placed by `pose`.
Rect BoundsOf(const Rect& box, const Pose& pose);
Rect BoundsOf(std::span<const Vec2> points);

}  // namespace kavit
