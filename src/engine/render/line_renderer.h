#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace kavit {

enum class LineTextureMode : uint8_t {
  Stretch,  ///< The sprite spans the whole line, times the material's tiling.
  Tile,     ///< The sprite repeats at its own length.
};

/// What lines and trails share: a band along a path. It is never drawn thinner than a pixel.
class RibbonRenderer : public Renderer {
 public:
  float widthMultiplier = 0.05f;       ///< The width in world units, whatever the object's scale.
  float startWidth = 1, endWidth = 1;  ///< Shares of that at the two ends.
  Color startColor, endColor;
  Sprite sprite;  ///< Its x runs along the path. None: a plain band.
  LineTextureMode textureMode = LineTextureMode::Stretch;

  void SetColor(Color color) { startColor = endColor = color; }

 protected:
  /// `path` is in the world.
  void DrawRibbon(DrawList& list, std::span<const Vec2> path, bool closed) const;
  Rect Widened(const Rect& pathBounds) const;
};

/// A line through points: ropes, beams and outlines.
class LineRenderer final : public RibbonRenderer {
 public:
  std::vector<Vec2> points;
  bool useWorldSpace = true;  ///< Otherwise the points are in the object's space.
  bool loop = false;

  Rect Bounds() const override;
  void Draw(DrawList& list) override;

 private:
  std::vector<Vec2> worldPoints;
};

/// The path that its object has lately taken. It starts at the object and ends at the oldest point.
class TrailRenderer final : public RibbonRenderer {
 public:
  float time = 0.2f;                ///< How long a point lasts, in seconds of game time.
  float minVertexDistance = 0.05f;  ///< The object moves this far before it leaves another point.
  bool emitting = true;

  /// Forgets the path, as after a jump.
  void Clear();

  Rect Bounds() const override;
  void Draw(DrawList& list) override;

 private:
  struct Mark {
    Vec2 position;
    float age;
  };

  void OnEnable() override;
  void LateUpdate() override;

  std::vector<Mark> marks;  ///< Oldest first.
  std::vector<Vec2> path;
};

}  // namespace kavit
