/*
 * Turns a pointer position into a value and paints the track, the fill and the knob from it.
 * Presses and drags go through MoveKnobTo to SetValue, which steps, clamps and raises the event.
 * Travel serves both the pointer and the painting, so the knob's centre lies under the pointer as
 * long as no step or end holds it back.
 */
#include "engine/widgets/controls/slider.h"

#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/theme.h"

namespace kavit {
namespace {

constexpr float kShortest = 96;
constexpr float kHaloReach = 8;
constexpr float kKnobShadow = 6;

/// Where the knob's centre can be.
Rect Travel(const Rect& box, Axis axis) {
  Vec2 size{0};
  // Half a knob stays free at either end, and across the axis the rectangle has no thickness.
  size[axis] = std::max(box.Size()[axis] - theme::kKnobSize, 0.0f);
  return Rect::Around(box.Center(), size);
}

}  // namespace

Slider::Slider() { color = theme::kAccent; }

void Slider::SetValue(float newValue) {
  // NaN equals nothing, itself included, so the comparison below would raise the event every time.
  if (std::isnan(newValue)) return;
  // Steps count from the minimum: with a minimum of 1 and a step of 0.5, 2.3 becomes 2.5.
  if (step > 0) newValue = minValue + std::round((newValue - minValue) / step) * step;
  // Comes after the stepping, which can overshoot the end. A minimum above the maximum works too,
  // and makes the slider run backwards.
  newValue = Clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (std::exchange(value, newValue) != newValue) onValueChanged.Raise(newValue);
}

void Slider::MoveKnobTo(Vec2 screenPoint) {
  const Rect travel = Travel(Frame().LocalRect(), axis);
  const float share = InverseLerp(travel.min[axis], travel.max[axis], Frame().ScreenToLocal(screenPoint)[axis]);
  SetValue(Lerp(minValue, maxValue, share));
}

Extent Slider::Measure(Axis measuredAxis) {
  if (measuredAxis == axis) return {kShortest, theme::kFieldWidth};
  return {theme::kSmallControl, theme::kSmallControl};
}

void Slider::Paint(Painter& painter, const Rect& box) {
  const Rect travel = Travel(box, axis);
  const Vec2 center = Lerp(travel.min, travel.max, NormalizedValue());
  // Added on both sides, so a picture track is twice as thick as the plain one. Along the axis,
  // half a knob gives back what Travel took off.
  Vec2 reach(track ? theme::kTrackThickness : theme::kTrackThickness / 2);
  reach[axis] = theme::kKnobSize / 2;
  const Rect bar = travel.Grown(reach);
  if (track) {
    painter.Picture(bar, track, kWhite);
  } else {
    Rect filled = bar;
    // Without a knob the fill uses the whole bar, so that 0 looks empty and 1 full.
    filled.max[axis] = showsKnob ? center[axis] : Lerp(bar.min[axis], bar.max[axis], NormalizedValue());
    painter.Fill(bar, theme::kLine, theme::kTrackThickness);
    painter.Fill(filled, color, theme::kTrackThickness);
  }
  if (!showsKnob) return;

  const Rect knob = Rect::Around(center, Vec2(theme::kKnobSize));
  painter.Fill(knob.Grown(Vec2(kHaloReach)), color->WithAlpha(0.2f * hover + 0.2f * press), theme::kKnobSize);
  painter.Shadow(knob, theme::kShadow, theme::kKnobSize, kKnobShadow);
  painter.Fill(knob, Lerp(theme::kText, kWhite, std::max(hover, press)), theme::kKnobSize);
}

}  // namespace kavit
