/*
 * Turns shapes, sprites and text given in a widget's local units into textured quads on a
 * `DrawList`. `Begin` must come before a widget's shapes, as it sets the pose, scale and opacity
 * that they read, and whether edges may be moved onto whole pixels. Rounded fills, outlines and
 * shadows go through `Rounded`, which takes a disc from `CornerCache` and has `NineSlices` stretch
 * it, so that one picture serves boxes of many sizes. `Quad` applies the opacity and converts to
 * the list's units.
 */
#include "engine/widgets/drawing/painter.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace kavit {
namespace {

constexpr size_t kMostCorners = 256;
/// In pixels. Anything larger is drawn from a picture of this size, enlarged.
constexpr float kLargestRadius = 128;
constexpr float kLargestGlyph = 256;
/// While a widget's scale changes, its pictures come in this many sizes to a doubling.
constexpr float kSizesPerOctave = 2;
constexpr float kSmallestLegible = 2;
constexpr Rect kWholePicture{{0, 0}, {1, 1}};

int Margin(int blur) { return std::max(blur, 1); }

}  // namespace

const Texture& CornerCache::Get(int radius, int ring, int blur) {
  TexturePtr& texture = corners[{radius, ring, blur}];
  if (texture) return *texture;

  const int half = radius + Margin(blur);
  texture = MakeTexture(2 * half, 2 * half, {}, TextureFilter::Linear);
  const std::span<Color32> pixels = texture->EditPixels();
  for (int y = 0; y < 2 * half; ++y) {
    for (int x = 0; x < 2 * half; ++x) {
      // The two middle rows and columns are stretched into the straight sides, so they lie level with the centre.
      const Vec2 fromCenter = glm::abs(Vec2(x, y) + 0.5f - float(half));
      const Vec2 level = glm::mix(fromCenter, Vec2(0), glm::lessThan(fromCenter, Vec2(1)));
      const float depth = float(radius) - Length(level);
      // `depth` is the distance inward from the rim. A sharp edge fades over one pixel centred on
      // the rim, a blurred one from `blur` outside it to `blur` inside.
      float coverage = blur > 0 ? Smoothstep(0.5f + depth / float(2 * blur)) : Clamp01(depth + 0.5f);
      // Takes away the disc that lies `ring` further in. With radius 4 and ring 1, the texel at
      // 3.5 from the centre keeps 1 and the one at 2.5 drops to 0.
      if (ring > 0) coverage -= Clamp01(depth - float(ring) + 0.5f);
      pixels[y * 2 * half + x] = kWhite.WithAlpha(coverage).ToBytes();
    }
  }
  return *texture;
}

void CornerCache::Trim() {
  if (corners.size() <= kMostCorners) return;
  // Releases the cache's hold on its textures, so a reference from `Get` must not be used past
  // this point.
  corners.clear();
  ++generation;
}

Painter::Painter(DrawList& list, Fonts& fonts, CornerCache& corners, bool snaps)
    : list(list), fonts(fonts), corners(corners), snaps(snaps) {}

void Painter::Begin(const Pose& pose, float opacity, bool settled) {
  toPixels = pose;
  scale = std::abs(pose.scale.y);
  // A widget flattened to nothing gets no opacity, which makes the drawing methods return before
  // they divide by the scale.
  alpha = scale > 0 && pose.scale.x != 0 ? opacity : 0;
  steady = settled;
  aligned = snaps && settled && std::abs(pose.right.y) < 1e-5f;
}

void Painter::Fill(const Rect& box, Color color, float radius) {
  if (color.a * alpha <= 0 || box.Empty()) return;
  // Without corners, and with its edges on whole pixels, a box needs no soft rim and one white
  // quad will do. A turned or moving box takes the other path for its smooth edges.
  if (radius > 0 || !aligned) return Rounded(box, color, radius, 0, 0);
  list.UseWhite(&unlit);
  Quad(Snapped(box), kWholePicture, color);
}

void Painter::Outline(const Rect& box, Color color, float radius, float thickness) {
  if (thickness > 0) Rounded(box, color, radius, thickness, 0);
}

void Painter::Shadow(const Rect& box, Color color, float radius, float blur, bool covered) {
  const Vec2 drop{0, blur / 4};
  // Its middle starts as far in from each side as its corners reach, which is beyond the drop and the box's corners.
  Rounded({box.min - drop, box.max - drop}, color, std::max(radius, blur), 0, blur, covered && alpha >= 1);
}

void Painter::Line(Vec2 from, Vec2 to, float thickness, Color color) {
  const Pose outer = toPixels;
  Pose along{.position = from};
  along.SetAngle(AngleOf(to - from));
  // Makes x run along the line, so that a plain box can draw it. The caller's pose has to be put
  // back afterwards, or the widget's later shapes would be turned too.
  Begin(outer.ToWorld(along), alpha, steady);
  Fill({Vec2(-thickness / 2), Vec2(Distance(from, to), 0) + thickness / 2}, color, thickness / 2);
  Begin(outer, alpha, steady);
}

void Painter::Picture(const Rect& box, const Sprite& sprite, Color color, const Material* material) {
  if (color.a * alpha <= 0) return;
  list.Use(sprite, material ? material : &unlit);
  Quad(Snapped(box), kWholePicture, color);
}

void Painter::Sliced(const Rect& box, const Sprite& sprite, float texelSize, Color color) {
  if (color.a * alpha <= 0 || box.Empty()) return;
  const Vec2 low{sprite.border.left, sprite.border.bottom}, high{sprite.border.right, sprite.border.top};
  // Borders shrink when the box is too small for them, on each axis by itself. Borders of 10 and
  // 10 texels in a box 12 wide get 0.6 units a texel, so they meet in the middle and do not
  // overlap.
  const Vec2 perTexel = glm::min(Vec2(texelSize), box.Size() / glm::max(low + high, Vec2(1)));
  const Rect outer = Snapped(box);
  list.Use(sprite, &unlit);
  NineSlices({outer.min, outer.min + low * perTexel, outer.max - high * perTexel, outer.max},
             {Vec2(0), low / sprite.PixelSize(), 1.0f - high / sprite.PixelSize(), Vec2(1)}, color, false);
}

void Painter::Write(const TextLayout& text, const Rect& box, Align horizontal, Align vertical, Color color) {
  const TextLayout::Options& style = text.Settings();
  if (color.a * alpha <= 0 || !(style.fontSize * scale >= kSmallestLegible)) return;
  const float pixelSize = RasterSize(style.fontSize * scale);
  // Texels can match pixels one to one only if the text is upright, neither mirrored nor
  // stretched, and below the size limit.
  const bool exact = aligned && toPixels.scale.x * toPixels.right.x == scale && pixelSize < kLargestGlyph;
  const float unit = exact ? 1 / scale : style.fontSize / pixelSize;

  const float top = box.max.y - (box.Height() - text.Size().y) * AlignShare(vertical);
  float baseline = top - (text.LineHeight() + Fonts::kCapHeight * style.fontSize) / 2;
  for (const TextLayout::Line& line : text.Lines()) {
    const float left = box.min.x + (box.Width() - line.width) * AlignShare(horizontal);
    for (size_t i = line.first; i < line.end; ++i) {
      const TextLayout::Letter& letter = text.Letters()[i];
      Vec2 pen{left + letter.x, baseline};
      int phase = 0;
      if (exact) {
        const Vec2 pixel = toPixels.TransformPoint(pen);
        // Rounding to a phase before taking the whole column lets a pen just short of the next
        // pixel carry over. With 4 phases, 10.3 becomes column 10 and phase 1, while 10.9 becomes
        // column 11 and phase 0.
        const float steps = std::round(pixel.x * Fonts::kPhases);
        const float column = std::floor(steps / Fonts::kPhases);
        phase = Clamp(int(steps - column * Fonts::kPhases), 0, Fonts::kPhases - 1);
        pen = toPixels.InverseTransformPoint({column, std::round(pixel.y)});
      }
      const GlyphPicture& glyph = fonts.Glyph(style.weight, letter.code, pixelSize, phase);
      if (!glyph.texture) continue;
      list.Use(*glyph.texture, &unlit);
      Quad(Rect::FromSize(pen + glyph.offset * unit, glyph.texture->Size() * unit), kWholePicture, color);
    }
    baseline -= text.LineHeight();
  }
}

void Painter::Icon(std::string_view name, Vec2 center, float size, Color color) {
  if (color.a * alpha <= 0 || name.empty() || !(size * scale >= kSmallestLegible)) return;
  const float pixelSize = std::round(RasterSize(size * scale));
  const GlyphPicture& glyph = fonts.Icon(name, int(pixelSize));
  if (!glyph.texture) return;
  const float unit = aligned && pixelSize < kLargestGlyph ? 1 / scale : size / pixelSize;
  // Only the snapped corner is used; the size comes from the glyph's texture.
  const Vec2 corner = Snapped({center + glyph.offset * unit, center}).min;
  list.Use(*glyph.texture, &unlit);
  Quad(Rect::FromSize(corner, glyph.texture->Size() * unit), kWholePicture, color);
}

void Painter::PushClip(const Rect& box) {
  // A turned box is clipped to its upright bounds.
  const Rect pixels = BoundsOf(box, toPixels);
  const Vec2 origin = list.View().min;
  list.PushClip(
      {origin + glm::round(pixels.min) / list.PixelsPerUnit(), origin + glm::round(pixels.max) / list.PixelsPerUnit()});
}

void Painter::PopClip() { list.PopClip(); }

Rect Painter::Snapped(Rect box) const {
  if (!aligned) return box;
  // The size is rounded by itself, so that it does not flicker as the box moves and a hairline never vanishes.
  const Vec2 pixelsPerUnit = glm::abs(toPixels.scale);
  // Rounding both edges would make a box 10.4 pixels wide 11 wide when it starts at 3.3, but 10
  // when it starts at 3.7.
  const Vec2 size = glm::max(glm::round(box.Size() * pixelsPerUnit), Vec2(1)) / pixelsPerUnit;
  return Rect::FromSize(toPixels.InverseTransformPoint(glm::round(toPixels.TransformPoint(box.min))), size);
}

float Painter::RasterSize(float size) const {
  // Rounds up to the next half doubling, so that a changing scale reuses a few sizes: 20 becomes
  // about 22.6, and the glyph is then drawn slightly reduced.
  if (!steady) size = std::exp2(std::ceil(std::log2(size) * kSizesPerOctave) / kSizesPerOctave);
  return std::min(size, kLargestGlyph);
}

void Painter::Rounded(const Rect& box, Color color, float radius, float ring, float blur, bool hollow) {
  if (color.a * alpha <= 0 || box.Empty()) return;
  const Rect shape = Snapped(box);
  const float halfSide = std::min(shape.Width(), shape.Height()) / 2;
  const float reach = std::min(std::max(radius, ring), halfSide);

  // A radius of 100 at scale 2 would need 200 pixels, so it is made at 1.28 pixels to a unit,
  // which is 128, and enlarged.
  const float pixelsPerUnit = std::min(scale, kLargestRadius / std::max(reach, blur));
  const int ringPixels = ring > 0 ? std::max(1, int(std::round(std::min(ring, halfSide) * pixelsPerUnit))) : 0;
  // At least one pixel more than the ring, so that the disc's centre stays clear inside an
  // outline. The small addition keeps a product just under a whole number from losing a pixel.
  const int radiusPixels = std::max(ringPixels + 1, int(reach * pixelsPerUnit + 0.01f));
  const int blurPixels = int(blur * pixelsPerUnit);
  const Texture& corner = corners.Get(radiusPixels, ringPixels, blurPixels);

  const float inset = std::min(float(radiusPixels) / pixelsPerUnit, halfSide);
  const float margin = float(Margin(blurPixels)) / pixelsPerUnit;
  list.Use(corner, &unlit);
  // The picture reaches past the shape by its margin, which holds the soft edge. Both middle edges
  // sample the picture's centre, so the straight sides stretch without a seam.
  NineSlices({shape.min - margin, shape.min + inset, shape.max - inset, shape.max + margin},
             {Vec2(0), Vec2(0.5f), Vec2(0.5f), Vec2(1)}, color, ring > 0 || hollow);
}

void Painter::NineSlices(const Slices& at, const Slices& uv, Color color, bool hollow) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      if (cell.Empty() || (hollow && row == 1 && column == 1)) continue;
      Quad(cell, {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}}, color);
    }
  }
}

void Painter::Quad(const Rect& box, const Rect& uv, Color color) {
  const Color32 bytes = color.WithAlpha(color.a * alpha).ToBytes();
  ++quadCount;
  list.Quad({{ToView(box.min), uv.min, bytes},
             {ToView({box.max.x, box.min.y}), {uv.max.x, uv.min.y}, bytes},
             {ToView(box.max), uv.max, bytes},
             {ToView({box.min.x, box.max.y}), {uv.min.x, uv.max.y}, bytes}});
}

Vec2 Painter::ToView(Vec2 local) const {
  return list.View().min + toPixels.TransformPoint(local) / list.PixelsPerUnit();
}

}  // namespace kavit
