/*
 * Maps points of each kind of colour field to colours, and colours back to places for the marker.
 * A colour chosen elsewhere arrives through `Follow`, while `ColorAt` answers for a point. The
 * ring and the bar work along one line, with `ColorAlong` and its reverse `ShareAlong`, and the
 * triangle mixes its three corners by weight. The HSV kinds keep a `reference` colour for what the
 * field does not vary.
 */
#include "ui/color_picker/color_fields.h"

#include "engine/widgets/layout/rect_transform.h"

namespace kavit {
namespace {

constexpr float kGreyBelowSaturation = 0.11f;
/// Towards the triangle's corners: up, left and right.
constexpr Vec2 kCorners[] = {{0, 1}, {-0.8660254f, -0.5f}, {0.8660254f, -0.5f}};
constexpr float kTriangleHeight = 1.5f;  ///< In radii.
constexpr float kTop = 90;               ///< Degrees.

/// From white at 0, through the full colour at 1, to black at 2.
Color TintOrShade(float hue, float depth) {
  // Depth 0.5 gives saturation 0.5 at full value, a tint; depth 1.5 gives full saturation at value
  // 0.5, a shade.
  return Color::FromHsv({hue, std::min(depth, 1.0f), std::min(2 - depth, 1.0f)});
}

void Composite(Texture& picture, const Sprite& layer) {
  for (int y = 0; y < layer.rect.height; ++y) {
    for (int x = 0; x < layer.rect.width; ++x) {
      const Color back = Color::From(picture.GetPixel(x, y)), front = Color::From(layer.GetPixel(x, y));
      picture.SetPixel(x, y, Lerp(back, front, front.a).WithAlpha(back.a + front.a).ToBytes());
    }
  }
}

}  // namespace

void RGBRect::Follow(Color) {
  if (indicator) indicator->Owner().SetActive(false);
}

Color RGBRect::ColorAt(Vec2 point) const {
  const Vec2 share = ShareOf(point);
  return TintOrShade(share.x, 2 - 2 * share.y);
}

void HSVSpecificSettingAndCompute::SetHueRefValue(float hue) {
  reference.h = hue;
  Redraw();
}

bool HSVSpecificSettingAndCompute::HasHue(Color color) { return color.ToHsv().s > kGreyBelowSaturation; }

void HSVSpecificSettingAndCompute::SetReference(Color color) {
  const Hsv hsv = color.ToHsv();
  // A grey keeps the last hue, since its own says nothing.
  reference = {HasHue(color) ? hsv.h : reference.h, hsv.s, hsv.v};
  // A field of hues is drawn from `SVBalance` alone, so a new reference leaves its picture as it
  // is.
  if (selectedSubType != SubType::Hue) Redraw();
}

Color HSVSpecificSettingAndCompute::ColorAlong(float share) const {
  switch (selectedSubType) {
    case SubType::Hue:
      return TintOrShade(share, SVBalance + 1);
    case SubType::Saturation:
      return Color::FromHsv({reference.h, share, reference.v});
    case SubType::Value:
      return Color::FromHsv({reference.h, reference.s, share});
    default:
      return UseExternalH ? TintOrShade(reference.h, 2 * share) : Lerp(kWhite, kBlack, share);
  }
}

float HSVSpecificSettingAndCompute::ShareAlong(Color color) const {
  const auto [hue, saturation, value] = color.ToHsv();
  switch (selectedSubType) {
    case SubType::Hue:
      return hue;
    case SubType::Saturation:
      return saturation;
    case SubType::Value:
      return value;
    default:
      // Undoes the run through the full colour: value 0.5 gives share 0.75, which is depth 1.5 and
      // so value 0.5 again.
      return value < 1 ? 1 - value / 2 : saturation / 2;
  }
}

float HSVCircle::OuterRadius() const { return std::min(Area().max.x, Area().max.y); }

// A hole as wide as the ring or wider would leave no band, so a ring of radius 80 with `rMin` 100
// gets a hole of 20.
float HSVCircle::InnerRadius() const { return rMin < OuterRadius() ? rMin : OuterRadius() / 4; }

Vec2 HSVCircle::Confine(Vec2 point) const { return Depth(point) >= 0 ? point : Normalized(point) * OuterRadius(); }

void HSVCircle::Follow(Color color) {
  SetReference(color);
  if (HasHue(color)) MarkPoint(Direction(kTop + 360 * ShareAlong(color)));
}

// Only the direction of the pick counts; the marker stays halfway across the band.
void HSVCircle::MarkPoint(Vec2 point) { PlaceIndicator(Normalized(point) * (InnerRadius() + OuterRadius()) / 2.0f); }

// Angles short of the top come out negative and wrap: 45 degrees gives -0.125, hence 0.875.
Color HSVCircle::ColorAt(Vec2 point) const { return ColorAlong(Repeat((AngleOf(point) - kTop) / 360, 1)); }

float HSVCircle::Depth(Vec2 point) const {
  const float radius = Length(point);
  return std::min(radius - InnerRadius(), OuterRadius() - radius);
}

Vec3 HSVTriangle::Weights(Vec2 point) const {
  const Vec3 towards{Dot(point, kCorners[kUp]), Dot(point, kCorners[kLeft]), Dot(point, kCorners[kRight])};
  // The weights add up to 1. The middle has a third of each; at the tip, up gets 1/3 + 1/1.5 = 1
  // and the others 1/3 - 0.5/1.5 = 0.
  return 1.0f / 3 + towards / (kTriangleHeight * Radius());
}

float HSVTriangle::Depth(Vec2 point) const {
  const Vec3 weights = Weights(point);
  return std::min({weights[kUp], weights[kLeft], weights[kRight]}) * kTriangleHeight * Radius();
}

Vec2 HSVTriangle::Confine(Vec2 point) const {
  const float depth = Depth(point), middleDepth = Depth({0, 0});
  // Depth falls evenly on the way out from the middle, so this scale lands on the edge: 50 in the
  // middle and -50 at the point give 0.5.
  return depth >= 0 ? point : point * (middleDepth / (middleDepth - depth));
}

Color HSVTriangle::ColorAt(Vec2 point) const {
  // The soft edge asks for points just outside, where a weight is below 0.
  const Vec3 weights = glm::clamp(Weights(point), 0.0f, 1.0f);
  return (Color::FromHsv({RefHue(), 1, 1}) * weights[kUp] + kWhite * weights[kRight]).WithAlpha(1);
}

void HSVTriangle::Follow(Color color) {
  const auto [hue, s, v] = color.ToHsv();
  if (HasHue(color)) SetHueRefValue(hue);
  // The reverse of `ColorAt`: saturation 0.5 and value 0.8 give weights of 0.4 up, 0.2 left and
  // 0.4 right.
  PlaceIndicator((kCorners[kUp] * (v * s) + kCorners[kLeft] * (1 - v) + kCorners[kRight] * (v * (1 - s))) * Radius());
}

void HSVTriangle::Update() {
  if (HueRotating) Owner().SetLocalAngle(360 * RefHue());
}

void HSVBar::Follow(Color color) {
  SetReference(color);
  MarkPoint(Lerp(Area().min, Area().max, ShareAlong(color)));
}

Color CustomTextureSpecificSettingAndCompute::ColorAt(Vec2 point) const {
  if (!palette) return kClear;
  // A share of 1 would be one pixel past the last: in a palette 64 wide, 64 is held to 63.
  const Vec2i pixel = glm::min(ShareOf(point) * palette.PixelSize(), palette.PixelSize() - 1.0f);
  return Color::From(palette.GetPixel(pixel.x, pixel.y));
}

TexturePtr CustomTextureSpecificSettingAndCompute::Draw() const {
  if (!palette) return MakeTexture(int(Area().Width()), int(Area().Height()));
  TexturePtr picture = MakeTexture(palette.rect.width, palette.rect.height);
  for (const Sprite& layer : {backGround, palette, foreGround}) Composite(*picture, layer);
  return picture;
}

}  // namespace kavit
