#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/controls/control.h"

namespace kavit {

/// A knob on a track. `color` fills the track up to the knob.
class Slider final : public Control, public IDragListener {
 public:
  Watched<float> minValue = 0, maxValue = 1;
  Watched<float> value = 0;
  float step = 0;  ///< Above 0, values are whole steps from the minimum.
  Watched<Axis> axis = kAxisX;
  Watched<Sprite> track;           ///< Drawn in place of the plain track, such as a range of colours.
  Watched<bool> showsKnob = true;  ///< Without one it is a gauge, which invites no drag.
  Event<float> onValueChanged;
  Event<> onReleased;

  Slider();

  /// Clamped and stepped.
  void SetValue(float newValue);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

  void OnPointerDown(const PointerEvent& event) override { MoveKnobTo(event.position); }
  void OnPointerUp(const PointerEvent&) override { onReleased.Raise(); }
  void OnDrag(const PointerEvent& event) override { MoveKnobTo(event.position); }
  bool KeepsEveryDrag() const override { return true; }

  void AddSettings(Fingerprint& print) const override { print.Add(axis); }
  Extent Measure(Axis measuredAxis) override;
  void Paint(Painter& painter, const Rect& box) override;
  bool AddLook(Fingerprint& print) const override {
    print.Add(minValue, maxValue, value, axis, track->texture.get(), track->rect, showsKnob, color, hover, press);
    return true;
  }

 private:
  void MoveKnobTo(Vec2 screenPoint);
};

}  // namespace kavit
