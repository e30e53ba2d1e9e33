/*
 * Fades a control's hover and press, paints them as washes over its box, and dims it while it is
 * out of use. `Update` moves `hover` and `press` between 0 and 1, and `Paint` turns them into
 * alpha. Whatever `Paint` reads must also go into `AddLook`, and changes must be noted, or the
 * canvas would replay its old shapes.
 */
#include "engine/widgets/controls/control.h"

#include "engine/widgets/drawing/image.h"
#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/pointer/pointer_router.h"
#include "engine/widgets/theme.h"
#include "engine/widgets/widgets.h"

namespace kavit {

void Control::Settle(Inherited& state) {
  state.interactable &= interactable;
  // Dims only once along a branch: at an alpha of 0.5, a disabled control inside another ends at
  // 0.5, not 0.25.
  if (state.interactable || state.dimmed) return;
  state.dimmed = true;
  state.alpha *= theme::kDisabledAlpha;
}

void Control::Paint(Painter& painter, const Rect& box) { PaintStates(painter, box, CornerRadius()); }

bool Control::AddLook(Fingerprint& print) const {
  print.Add(selected, hover, press, CornerRadius());
  return true;
}

void Control::PaintStates(Painter& painter, const Rect& box, float radius) const {
  if (selected) painter.Fill(box, theme::kSelectedWash, radius);
  // The press takes over from the hover: with `hover` at 1 and `press` at 0.25, they show at 0.75
  // and 0.25 of their strength.
  painter.Fill(box, theme::kHoverWash.WithAlpha(theme::kHoverWash.a * hover * (1 - press)), radius);
  painter.Fill(box, theme::kPressedWash.WithAlpha(theme::kPressedWash.a * press), radius);
  if (selected) painter.Outline(box, theme::kAccent, radius, theme::kSelectedRing);
}

void Control::Update() {
  const PointerRouter& pointers = Service<Widgets>().Pointers();
  bool hovered = pointers.IsHovered(Owner()), pressed = pointers.IsPressed(Owner());
  // Nearly all are at rest, with nothing to fade, and their frames, which lie elsewhere, need not be read.
  if (!hovered && !pressed && hover == 0 && press == 0) return;
  const bool usable = Frame().State().interactable;
  hovered &= usable;
  pressed &= usable;
  Approach(hover, hovered);
  if (pressed) {
    // A press shows at once and only its release fades. Holding it notes no further change.
    if (press != 1) WidgetChanges::Note();
    press = 1;
  } else {
    Approach(press, false);
  }
}

void Control::Approach(float& look, bool on) {
  const float moved = MoveTowards(look, on, Time::RealDelta() / theme::kStateSeconds);
  if (moved != look) WidgetChanges::Note();
  look = moved;
}

float Control::CornerRadius() const {
  const Image* face = Get<Image>();
  return face ? *face->cornerRadius : theme::kRadius;
}

}  // namespace kavit
