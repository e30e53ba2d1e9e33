/*
 * Lays out and paints labels and icons. Measure and Fitted share one layout: Measure fills it to
 * find the size to ask for and resets the fingerprint, so that Fitted fills it again for the
 * actual rectangle. Otherwise Fitted works anew just when the settings or the room have changed.
 */
#include "engine/widgets/text/text.h"

#include "engine/widgets/drawing/painter.h"

namespace kavit {
namespace {

// In font sizes.
constexpr float kNarrowest = 2;
constexpr float kComfortableLine = 26;

/// A line still counts as fitting with this much of its height missing, which is only the air round its letters.
constexpr float kLineSlack = 0.25f;
constexpr float kShrinkStep = 0.95f;

}  // namespace

const TextLayout& Text::Fitted() {
  const Vec2 room = Frame().ActualSize();
  Fingerprint print;
  AddSettings(print);
  print.Add(room);
  if (std::exchange(fittedFor, print.Value()) == print.Value()) return layout;

  // From 26 with a minFontSize of 24 it tries 26, 24.7 and 24, so the last try is at the minimum
  // itself. An infinite size would never shrink, hence IsFinite.
  for (float size = fontSize;; size = std::max(size * kShrinkStep, *minFontSize)) {
    // A room 64 high takes two lines at size 26: 64 / 33.8 + 0.25 is 2.14.
    const int lines = int(Clamp(room.y / std::max(size * theme::kLineHeight, 1e-3f) + kLineSlack, 1, 1e6f));
    layout.Set(text, {.weight = weight, .fontSize = size, .width = room.x, .wrap = wrap, .maxLines = lines});
    if (layout.Whole() || !(minFontSize > 0 && size > minFontSize && IsFinite(size))) return layout;
  }
}

void Text::AddSettings(Fingerprint& print) const { print.Add(text, fontSize, minFontSize, weight, wrap); }

Extent Text::Measure(Axis axis) {
  fittedFor = 0;
  // The height depends on the wrapping, so the frame must already have its actual width.
  if (axis == kAxisY) {
    layout.Set(text, {.weight = weight, .fontSize = fontSize, .width = Frame().ActualSize().x, .wrap = wrap});
    return {minFontSize > 0 ? layout.LineHeight() : layout.Size().y, layout.Size().y};
  }
  layout.Set(text, {.weight = weight, .fontSize = fontSize});
  // At size 26, a wrapping text 1000 wide yields 52 and 676.
  const float width = wrap ? std::min(layout.Size().x, kComfortableLine * fontSize) : layout.Size().x;
  return {std::min(width, kNarrowest * fontSize), width};
}

void Text::Paint(Painter& painter, const Rect& box) { painter.Write(Fitted(), box, align, verticalAlign, color); }

bool Text::AddLook(Fingerprint& print) const {
  AddSettings(print);
  print.Add(color, align, verticalAlign);
  return true;
}

void IconView::Paint(Painter& painter, const Rect& box) {
  painter.Icon(icon, box.Center(), std::min(box.Width(), box.Height()), color);
}

}  // namespace kavit
