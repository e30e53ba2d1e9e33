/*
 * Flips a stored state on a click and paints it as a switch, a check box or a radio mark. `isOn`
 * changes at once, while `shownOn` follows it frame by frame in Update and is what the painting
 * reads. Paint places the mark in the box and hands it to the painter for the chosen look.
 */
#include "engine/widgets/controls/toggle.h"

#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/theme.h"

namespace kavit {
namespace {

constexpr float kKnobInset = 5;
constexpr float kRadioDot = 0.45f;  ///< Of the circle's width.

}  // namespace

void Toggle::SetOn(bool on) {
  // `isOn` is already new when listeners run, and setting the same state raises nothing.
  if (std::exchange(isOn, on) != on) onValueChanged.Raise(on);
}

void Toggle::Update() {
  // The base call keeps the hover and press looks moving.
  Control::Update();
  // Follows the field itself, so a silent write to `isOn` is animated as well.
  Approach(shownOn, isOn);
}

void Toggle::Paint(Painter& painter, const Rect& box) {
  const Vec2 size = look == Look::Switch ? kSwitchSize : Vec2(kBoxSize);
  // In a box from 0 to 300, the 72 wide switch is centred at 264 and the 36 wide box at 18.
  const float x = look == Look::Switch ? box.max.x - size.x / 2 : box.min.x + size.x / 2;
  const Rect mark = Rect::Around({x, box.Center().y}, size);
  if (look == Look::Switch) {
    PaintSwitch(painter, mark);
  } else if (look == Look::Radio) {
    PaintRadio(painter, mark);
  } else {
    PaintCheckBox(painter, mark);
  }
}

void Toggle::PaintSwitch(Painter& painter, const Rect& box) const {
  const float radius = box.Height() / 2;
  painter.Fill(box, Lerp(theme::kLine, theme::kAccent, shownOn), radius);
  PaintStates(painter, box, radius);
  // The centre stays a radius away from both ends: in a switch of 72 by 40 it runs from 20 to 52,
  // with a knob 30 wide.
  const Vec2 center{Lerp(box.min.x + radius, box.max.x - radius, Smoothstep(shownOn)), box.Center().y};
  painter.Fill(Rect::Around(center, Vec2(box.Height() - 2 * kKnobInset)), Lerp(theme::kText, kWhite, shownOn), radius);
}

void Toggle::PaintCheckBox(Painter& painter, const Rect& box) const {
  const float radius = theme::kSmallGap;
  painter.Fill(box, Lerp(theme::kWell, theme::kAccent, shownOn), radius);
  painter.Outline(box, Lerp(theme::kFaintText, theme::kAccent, shownOn), radius, theme::kHairline);
  PaintStates(painter, box, radius);
  // The icon is drawn when off too, but wholly transparent.
  painter.Icon("check", box.Center(), theme::kInlineIconSize, theme::kTextOnAccent.WithAlpha(shownOn));
}

void Toggle::PaintRadio(Painter& painter, const Rect& box) const {
  const float radius = box.Height() / 2;
  painter.Fill(box, theme::kWell, radius);
  painter.Outline(box, Lerp(theme::kFaintText, theme::kAccent, shownOn), radius, theme::kHairline);
  PaintStates(painter, box, radius);
  // Grows from nothing to 0.45 of the width, which is 16.2 in a circle of 36.
  const float dot = box.Height() * kRadioDot * Smoothstep(shownOn);
  painter.Fill(Rect::Around(box.Center(), Vec2(dot)), theme::kAccent, dot / 2);
}

}  // namespace kavit
