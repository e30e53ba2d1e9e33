/*
 * Turns three slider values into a colour and passes it to whoever asked. The sliders hold the
 * state: dragging on the image writes them, while the swatch and `Apply` read them back. Closing
 * starts once, and the dialog goes when its panel has gone.
 */
#include "ui/color_tools/popup_color_picker.h"

#include "engine/platform/input.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/widgets.h"
#include "ui/windows/tutorial.h"

namespace kavit {

Color ColorPreview::Value() const {
  return {redSlider->value / 255, greenSlider->value / 255, blueSlider->value / 255, 1};
}

void ColorPreview::ChangeColor(Color color) {
  const Color32 bytes = color.ToBytes();
  redSlider->value = bytes.r;
  greenSlider->value = bytes.g;
  blueSlider->value = bytes.b;
}

void ColorPreview::Update() { image->color = Value(); }

void GetPointerColor::OnDrag(const PointerEvent& event) {
  const auto& image = Owner().Require<Image>();
  const Rect box = image.Frame().ScreenRect();
  // The pointer's share of the box becomes a pixel: halfway across a sprite 200 pixels wide gives
  // x = 100.
  const Vec2i place = (event.position - box.min) / box.Size() * image.sprite->PixelSize();
  const Color32 picked = image.sprite->GetPixel(place.x, place.y);
  // A fully transparent pixel leaves the sliders as they were.
  if (picked.a > 0) colorPreview->ChangeColor(Color::From(picked));
}

void PopupColorPicker::Apply() {
  // Raised before `Close` sets the flag, so a second press raises nothing.
  if (!isClosing) onApply.Raise(colorPreview->Value());
  Close();
}

void PopupColorPicker::Close() {
  if (!std::exchange(isClosing, true)) panel->Close();
}

void PopupColorPicker::Update() {
  if (!panel) Owner().Destroy();
}

void GetPoinerTarget::Update() {
  const Object* target = Service<Widgets>().WidgetAt(Service<Input>().PointerPosition());
  auto* image = target ? target->Get<Image>() : nullptr;
  if (!image || image == marked) return;
  // The last widget gets its colour back before `lastColor` is overwritten.
  Unmark();
  marked = image;
  lastColor = std::exchange(image->color, kBlack);
  Owner().Require<Text>().text = target->name;
}

void GetPoinerTarget::Unmark() {
  if (marked) marked->color = lastColor;
  marked = nullptr;
}

}  // namespace kavit
