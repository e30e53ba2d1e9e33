/*
 * Paints a picture or plain shape in layers: the track over the whole box, then shadow, face and
 * outline over the filled share alone. Its height can follow its width, so layout must have
 * arranged the width before it measures the height. Two fingerprints keep apart the settings that
 * change its size and those that change its look.
 */
#include "engine/widgets/drawing/image.h"

#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/theme.h"

namespace kavit {

void Image::AddSettings(Fingerprint& print) const { print.Add(sprite->PixelSize(), texelSize, preserveAspect); }

Extent Image::Measure(Axis axis) {
  if (!sprite || sprite->rect.Empty()) return {};
  const Vec2 natural = sprite->PixelSize() * *texelSize;
  const bool widthIsGiven = !Frame().fitsContent->x || (Frame().flexible->x > 0 && Frame().flexible->y == 0);
  const bool followsWidth = axis == kAxisY && preserveAspect && widthIsGiven;
  // At 300 wide, a picture of 200 by 100 asks for a height of 150.
  return {0, followsWidth ? Frame().ActualSize().x * natural.y / natural.x : natural[axis]};
}

void Image::Paint(Painter& painter, const Rect& box) {
  painter.Fill(box, trackColor, cornerRadius);
  if (!(fillAmount > 0)) return;
  Rect filled = box;
  filled.max[fillAxis] = Lerp(box.min[fillAxis], box.max[fillAxis], fillAmount);

  if (shadow > 0) {
    // The shadow's middle may be dropped only under a plain opaque shape, as a sprite can have
    // clear texels that would show the gap.
    const bool faceIsOpaque = !sprite && !blankWithoutSprite && color->a >= 1;
    painter.Shadow(filled, theme::kShadow.WithAlpha(theme::kShadow.a * color->a), *cornerRadius, *shadow, faceIsOpaque);
  }
  if (sprite) {
    // The sprite is laid out over the whole box and clipped, so that a partial fill uncovers it
    // without squeezing it.
    if (fillAmount < 1) painter.PushClip(filled);
    PaintSprite(painter, box);
    if (fillAmount < 1) painter.PopClip();
  } else if (!blankWithoutSprite) {
    painter.Fill(filled, color, cornerRadius);
  }
  painter.Outline(filled, outlineColor, cornerRadius, outlineWidth);
}

bool Image::AddLook(Fingerprint& print) const {
  // A material may be tiled or scrolled from outside.
  if (material) return false;
  const Texture* picture = sprite->texture.get();
  print.Add(color, trackColor, outlineColor, picture, preserveAspect, blankWithoutSprite, texelSize, cornerRadius,
            outlineWidth, shadow, fillAmount, fillAxis);
  if (picture) print.Add(picture->Size(), sprite->rect, sprite->border);
  return true;
}

void Image::PaintSprite(Painter& painter, const Rect& box) const {
  if (sprite->rect.Empty()) return;
  if (preserveAspect) {
    const Vec2 fit = box.Size() / sprite->PixelSize();
    painter.Picture(Rect::Around(box.Center(), sprite->PixelSize() * std::min(fit.x, fit.y)), sprite, color,
                    material->get());
  } else if (sprite->border != SpriteBorder()) {
    painter.Sliced(box, sprite, texelSize, color);
  } else {
    painter.Picture(box, sprite, color, material->get());
  }
}

}  // namespace kavit
