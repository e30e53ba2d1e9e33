#include "ui/color_picker/color_picker.h"

#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"

namespace kavit {
namespace {

/// The soft edge of a field is a pixel wide, and still belongs to it.
constexpr float kHalfPixel = 0.5f;

}  // namespace

Color SpecificSettingAndCompute::ColorOn(Vec2 point) const {
  return Depth(point) >= -kHalfPixel ? ColorAt(point) : kClear;
}

float SpecificSettingAndCompute::Depth(Vec2 point) const {
  const Vec2 room = Area().max - glm::abs(point);
  return std::min(room.x, room.y);
}

TexturePtr SpecificSettingAndCompute::Draw() const {
  const Rect area = Area();
  TexturePtr picture = MakeTexture(int(area.Width()), int(area.Height()), {}, TextureFilter::Linear);
  auto pixel = picture->EditPixels().begin();
  for (int y = 0; y < picture->Height(); ++y) {
    for (int x = 0; x < picture->Width(); ++x, ++pixel) {
      const Vec2 point = area.min + Vec2(x, y) + kHalfPixel;
      if (const float cover = Depth(point) + kHalfPixel; cover > 0) *pixel = ColorAt(point).WithAlpha(cover).ToBytes();
    }
  }
  return picture;
}

Rect SpecificSettingAndCompute::Area() const { return Rect::Around({0, 0}, Owner().Require<RectTransform>().size); }

Vec2 SpecificSettingAndCompute::ShareOf(Vec2 point) const {
  const Rect area = Area();
  return (area.Closest(point) - area.min) / area.Size();
}

void SpecificSettingAndCompute::PlaceIndicator(Vec2 point) const {
  if (!indicator) return;
  indicator->Owner().SetActive(true);
  indicator->anchoredPosition = point;
}

void SpecificSettingAndCompute::DrawIfStale() {
  if (!std::exchange(isStale, false)) return;
  const TexturePtr drawn = Draw();
  Sprite& shown = Owner().Require<Image>().sprite;
  // A new texture would take new room in the atlas, in every frame of a drag.
  if (shown && shown.texture->Size() == drawn->Size()) {
    std::ranges::copy(drawn->Pixels(), shown.texture->EditPixels().begin());
  } else {
    shown = Sprite(drawn);
  }
}

void ColorPicker::SetSelectedColorWithoutEvent(Color color) {
  if (!isPicking) Kind().Follow(color);
}

void ColorPicker::PickNear(Vec2 screenPoint) { Pick(Kind().Confine(ToLocal(screenPoint))); }

void ColorPicker::OnPointerDown(const PointerEvent& event) { Pick(ToLocal(event.position)); }

Vec2 ColorPicker::ToLocal(Vec2 screenPoint) const {
  return Owner().Require<RectTransform>().ScreenToLocal(screenPoint);
}

void ColorPicker::Pick(Vec2 point) {
  if (!IsFinite(point)) return;  // Its window is scaled to nothing.
  const Color color = Kind().ColorOn(point);
  if (color.a <= 0) return;
  Kind().MarkPoint(point);
  isPicking = true;  // The colour comes straight back, and must not move the field under the finger.
  selectedColorEvent.Raise(color);
  isPicking = false;
}

}  // namespace kavit
