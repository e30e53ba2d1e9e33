#pragma once

#include "engine/scene/event.h"
#include "engine/widgets/drawing/graphic.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

/// The base of what the player works. It shows hover, press and selection over the `Image` before it on the same
/// object, whose colour stays the game's to set, and dims all inside it while it cannot be used.
///
/// Writing a control's value field is silent. Its setter raises the event if the value changes, as the player does.
class Control : public Graphic, public IPressListener, public IClickListener {
 public:
  Watched<bool> interactable = true;
  Watched<bool> selected = false;  ///< Marks it as the current tab, tool or row.

  Control() { catchesPointer = true; }

  void OnClick(const PointerEvent&) override {}
  void AddShownSettings(Fingerprint& print) const override { print.Add(interactable); }
  void Settle(Inherited& state) override;
  void Paint(Painter& painter, const Rect& box) override;
  bool AddLook(Fingerprint& print) const override;

 protected:
  void Update() override;
  /// A subclass that overrides this calls it too.
  void OnDisable() override {
    Graphic::OnDisable();
    hover = press = 0;
  }
  /// Moves a look that is between 0 and 1 one frame on.
  static void Approach(float& look, bool on);
  float CornerRadius() const;
  void PaintStates(Painter& painter, const Rect& box, float radius) const;

  float hover = 0, press = 0;
};

class Button final : public Control {
 public:
  Event<> onClick;

  void OnClick(const PointerEvent&) override { onClick.Raise(); }
};

}  // namespace kavit
