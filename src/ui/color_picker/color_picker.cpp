#include "ui/color_picker/color_picker.h"

#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"
#include "ui/color_picker/color_fields.h"

namespace kavit {
namespace {

/// The soft edge of a field is a pixel wide, and still belongs to it.
constexpr float kHalfPixel = 0.5f;
/// Fainter than this, a colour under the pointer counts as none.
constexpr float kFaintestOver = 0.001f;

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
  Watched<Sprite>& shown = Owner().Require<Image>().sprite;
  // A new texture would take new room in the atlas, in every frame of a drag.
  if (shown && shown->texture->Size() == drawn->Size()) {
    std::ranges::copy(drawn->Pixels(), shown->texture->EditPixels().begin());
  } else {
    shown = Sprite(drawn);
  }
}

void ColorPicker::SetTypeOfPicker(ColorPickerType type) {
  typeOfPicker = type;
  UpdateTexture();
}

void ColorPicker::UpdateTexture() {
  switch (typeOfPicker) {
    case ColorPickerType::HSV_CIRCLE:
      return Become<HSVCircle>();
    case ColorPickerType::HSV_SATURATION_VALUE_TRIANGLE:
      return Become<HSVTriangle>();
    case ColorPickerType::HSV_BAR:
      return Become<HSVBar>();
    case ColorPickerType::TEXTURE_DRIVEN:
      return Become<CustomTextureSpecificSettingAndCompute>();
    default:
      return Become<RGBRect>();
  }
}

template <class Kind>
void ColorPicker::Become() {
  if (!actualSpecificSetting || !actualSpecificSetting->As<Kind>()) {
    Ref<RectTransform> marker;  // The field's, whatever its kind; it shows once the new one places it.
    if (actualSpecificSetting) {
      marker = actualSpecificSetting->indicator;
      actualSpecificSetting->Remove();
    }
    if (marker) marker->Owner().SetActive(false);
    actualSpecificSetting = Owner().Add<Kind>();
    actualSpecificSetting->indicator = marker;
  }
  actualSpecificSetting->Redraw();
}

void ColorPicker::SetOverColor(Color color) {
  if (NearlyEqual(color, overColor)) return;
  overColor = color;
  overColorEvent.Raise(color);
}

void ColorPicker::SetSelectedColorWithoutEvent(Color color) {
  if (actualSpecificSetting && !isPicking) actualSpecificSetting->Follow(color);
}

void ColorPicker::PickNear(Vec2 screenPoint) {
  if (actualSpecificSetting) Pick(actualSpecificSetting->Confine(ToLocal(screenPoint)));
}

void ColorPicker::OnPointerDown(const PointerEvent& event) { Pick(ToLocal(event.position)); }

void ColorPicker::OnPointerOver(const PointerEvent& event) {
  const Vec2 point = ToLocal(event.position);
  if (!IsFinite(point)) return;
  const Color color = ColorUnder(point);
  SetOverColor(color.a > kFaintestOver ? color : kClear);
}

void ColorPicker::LateUpdate() {
  if (actualSpecificSetting) actualSpecificSetting->DrawIfStale();
}

Vec2 ColorPicker::ToLocal(Vec2 screenPoint) const {
  return Owner().Require<RectTransform>().ScreenToLocal(screenPoint);
}

Color ColorPicker::ColorUnder(Vec2 point) const {
  if (!actualSpecificSetting) return kClear;
  const Color color = actualSpecificSetting->ColorOn(point);
  // A field shown see-through gives see-through colours; one that is see-through itself keeps its own alpha.
  return color.a == 1 ? color.WithAlpha(Owner().Require<Image>().color->a) : color;
}

void ColorPicker::Pick(Vec2 point) {
  if (!IsFinite(point)) return;  // Its window is scaled to nothing.
  const Color color = ColorUnder(point);
  if (color.a <= 0) return;
  actualSpecificSetting->MarkPoint(point);
  isPicking = true;  // The colour comes straight back, and must not move the field under the finger.
  selectedColorEvent.Raise(color);
  isPicking = false;
}

}  // namespace kavit
