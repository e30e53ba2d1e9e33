#pragma once

#include <string_view>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace kavit {

constexpr float kPixelsPerUnit = 50;

/// The margins of a sprite that slicing does not stretch, in texels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

/// A part of a texture with a size and an origin in the world. A cheap value; an empty one is false and draws nothing.
struct Sprite {
  TexturePtr texture;
  PixelRect rect;
  Vec2 pivot{0.5f, 0.5f};  ///< The origin: (0, 0) is the bottom left corner and (1, 1) the top right.
  float pixelsPerUnit = kPixelsPerUnit;
  SpriteBorder border;

  Sprite() = default;
  /// The whole of `texture`, which may be null.
  explicit Sprite(TexturePtr texture, float pixelsPerUnit = kPixelsPerUnit, Vec2 pivot = {0.5f, 0.5f});

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;

  Sprite WithPivot(Vec2 newPivot) const;
  Sprite WithPixelsPerUnit(float newPixelsPerUnit) const;
  Sprite WithBorder(SpriteBorder newBorder) const;
  /// A part of this sprite, such as one frame of a strip; `part` counts from this sprite's own corner.
  Sprite Part(PixelRect part) const;

  Vec2 PixelSize() const { return Vec2(rect.width, rect.height); }
  /// In world units, at scale 1.
  Vec2 Size() const { return PixelSize() / pixelsPerUnit; }
  /// The box around the pivot, in world units.
  Rect Bounds() const { return {-pivot * Size(), (1.f - pivot) * Size()}; }
  /// The same for only the texels that can be seen.
  Rect OpaqueBounds() const;

  /// Counts from the sprite's own corner; transparent outside it.
  Color32 GetPixel(int x, int y) const;
  /// A point given in texels from the sprite's corner, as an offset from the pivot in world units.
  Vec2 PixelToLocal(Vec2 pixel) const { return (pixel - pivot * PixelSize()) / pixelsPerUnit; }
  /// The sprite's texels as a texture of their own, to paint on. Null for an empty sprite.
  TexturePtr CopyTexture() const;
};

/// The picture `assets/sprites/<name>.xpm`, `.svg` or `.png`, as in `LoadSprite("firearms/shotgun")`. Its texture is
/// shared, so paint only on a copy. A missing picture is logged once and shows as a magenta chequer.
Sprite LoadSprite(std::string_view name);

/// The same with linear filtering, for smooth art such as skies and icons.
Sprite LoadSmoothSprite(std::string_view name);

/// Whether there is such a picture, for those that are optional.
bool SpriteExists(std::string_view name);

/// A white square, one unit wide.
Sprite WhiteSprite();

/// A white disc, one unit wide, that fades smoothly to its rim: glows, smoke and sparks.
Sprite SoftDiscSprite();

}  // namespace kavit
