#pragma once

#include <array>
#include <map>
#include <string_view>
#include <tuple>

#include "engine/math/pose.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/widgets/text/text_layout.h"

namespace kavit {

class DrawList;

/// Pictures of rounded corners, made to the pixel for each radius in use.
class CornerCache {
 public:
  /// A disc of `radius` in a margin of `blur` texels, or of one. `ring` above 0 leaves only a rim that thick.
  const Texture& Get(int radius, int ring, int blur);
  /// Between frames: forgets them all if there are too many.
  void Trim();
  /// Counts the times that they were forgotten.
  int Generation() const { return generation; }

 private:
  std::map<std::tuple<int, int, int>, TexturePtr> corners;
  int generation = 0;
};

/// Draws the shapes of widgets, crisp at any scale. Coordinates are local to the widget being drawn.
class Painter {
 public:
  /// With `snaps`, upright shapes are moved onto whole pixels.
  Painter(DrawList& list, Fonts& fonts, CornerCache& corners, bool snaps);

  /// Starts a widget whose local points `pose` takes to the target's pixels. `settled` says that its scale is at rest,
  /// so that glyphs of the exact size are worth making.
  void Begin(const Pose& pose, float opacity, bool settled);

  void Fill(const Rect& box, Color color, float radius = 0);
  /// Just inside the box.
  void Outline(const Rect& box, Color color, float radius, float thickness);
  /// With `covered`, what casts it is opaque and is painted next, over all of `box`: the shadow's middle, which would
  /// lie wholly under it, is left out.
  void Shadow(const Rect& box, Color color, float radius, float blur, bool covered = false);
  void Line(Vec2 from, Vec2 to, float thickness, Color color);
  void Picture(const Rect& box, const Sprite& sprite, Color color, const Material* material = nullptr);
  void Sliced(const Rect& box, const Sprite& sprite, float texelSize, Color color);
  void Write(const TextLayout& text, const Rect& box, Align horizontal, Align vertical, Color color);
  /// A Material icon, by name.
  void Icon(std::string_view name, Vec2 center, float size, Color color);

  void PushClip(const Rect& box);
  void PopClip();

  /// How many shapes it has added.
  size_t QuadCount() const { return quadCount; }

 private:
  /// The edges of three columns and three rows.
  using Slices = std::array<Vec2, 4>;

  Rect Snapped(Rect box) const;
  float RasterSize(float size) const;
  void Rounded(const Rect& box, Color color, float radius, float ring, float blur, bool hollow = false);
  void NineSlices(const Slices& at, const Slices& uv, Color color, bool hollow);
  void Quad(const Rect& box, const Rect& uv, Color color);
  Vec2 ToView(Vec2 local) const;

  DrawList& list;
  Fonts& fonts;
  CornerCache& corners;
  const bool snaps;
  const Material unlit{.lit = false};

  Pose toPixels;
  float scale = 1;  ///< Pixels to a local unit.
  float alpha = 1;
  bool aligned = false;  ///< Upright, on a canvas that snaps.
  bool steady = true;
  size_t quadCount = 0;
};

}  // namespace kavit
