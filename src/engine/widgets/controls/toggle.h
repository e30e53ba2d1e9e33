#pragma once

#include "engine/widgets/controls/control.h"

namespace kavit {

/// On or off. The whole rectangle is clickable.
class Toggle final : public Control {
 public:
  enum class Look {
    Switch,    ///< At the right end.
    CheckBox,  ///< At the left end.
    Radio,     ///< At the left end, round: one of several choices, of which one is on.
  };
  static constexpr Vec2 kSwitchSize{72, 40};
  static constexpr float kBoxSize = 36;

  bool isOn = false;
  Watched<Look> look = Look::Switch;
  Event<bool> onValueChanged;

  void SetOn(bool on);

  void OnClick(const PointerEvent&) override { SetOn(!isOn); }
  void Paint(Painter& painter, const Rect& box) override;
  bool AddLook(Fingerprint& print) const override {
    print.Add(look, shownOn, selected, hover, press);
    return true;
  }

 private:
  void OnStart() override {
    shownOn = isOn;
    WidgetChanges::Note();
  }
  void Update() override;
  void PaintSwitch(Painter& painter, const Rect& box) const;
  void PaintCheckBox(Painter& painter, const Rect& box) const;
  void PaintRadio(Painter& painter, const Rect& box) const;

  float shownOn = 0;
};

}  // namespace kavit
