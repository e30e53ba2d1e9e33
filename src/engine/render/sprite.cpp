/*
 * Makes sprites and reads their texels. The variants are changed copies that share one texture,
 * and texel positions count from the sprite's corner until `rect` shifts them into the texture.
 * The loaders at the end wrap textures that the sprite library keeps.
 */
#include "engine/render/sprite.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/services.h"

namespace kavit {
namespace {

Sprite OneUnitWide(const TexturePtr& texture) { return Sprite(texture, float(texture->Width())); }

}  // namespace

// `rect` reads the member `texture`, which is declared first and so already set, as `whole` has
// been moved from.
Sprite::Sprite(TexturePtr whole, float pixelsPerUnit, Vec2 pivot)
    : texture(std::move(whole)),
      rect(texture ? texture->Area() : PixelRect{}),
      pivot(pivot),
      pixelsPerUnit(pixelsPerUnit) {}

Sprite Sprite::WithPivot(Vec2 newPivot) const {
  Sprite changed = *this;
  changed.pivot = newPivot;
  return changed;
}

Sprite Sprite::WithPixelsPerUnit(float newPixelsPerUnit) const {
  Sprite changed = *this;
  changed.pixelsPerUnit = newPixelsPerUnit;
  return changed;
}

Sprite Sprite::WithBorder(SpriteBorder newBorder) const {
  Sprite changed = *this;
  changed.border = newBorder;
  return changed;
}

// A part at (4, 0) of a sprite at (16, 32) lies at (20, 32) in the texture. It is not clamped to
// this sprite, and the pivot, being a fraction, now applies to the part's own size.
Sprite Sprite::Part(PixelRect part) const {
  Sprite changed = *this;
  changed.rect = {rect.x + part.x, rect.y + part.y, part.width, part.height};
  return changed;
}

Rect Sprite::OpaqueBounds() const {
  const PixelRect opaque = texture ? texture->OpaqueArea(rect) : PixelRect{};
  if (opaque.Empty()) return {};
  return {PixelToLocal(Vec2(opaque.x, opaque.y)),
          PixelToLocal(Vec2(opaque.x + opaque.width, opaque.y + opaque.height))};
}

Color32 Sprite::GetPixel(int x, int y) const {
  // Checked against the sprite and not the texture, so that neighbours on a sheet never show
  // through; `SpriteOutline` asks for texels just outside.
  if (!texture || x < 0 || y < 0 || x >= rect.width || y >= rect.height) return {0, 0, 0, 0};
  return texture->GetPixel(rect.x + x, rect.y + y);
}

TexturePtr Sprite::CopyTexture() const { return texture ? texture->Copy(rect) : nullptr; }

Sprite LoadSprite(std::string_view name) { return Sprite(Service<SpriteLibrary>().Load(name, TextureFilter::Point)); }

Sprite LoadSmoothSprite(std::string_view name) {
  return Sprite(Service<SpriteLibrary>().Load(name, TextureFilter::Linear));
}

bool SpriteExists(std::string_view name) { return Service<SpriteLibrary>().Has(name); }

Sprite WhiteSprite() { return OneUnitWide(Service<SpriteLibrary>().White()); }

Sprite SoftDiscSprite() { return OneUnitWide(Service<SpriteLibrary>().SoftDisc()); }

}  // namespace kavit
