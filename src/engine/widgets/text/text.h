#pragma once

#include <string>

#include "engine/widgets/drawing/graphic.h"
#include "engine/widgets/text/text_layout.h"
#include "engine/widgets/theme.h"

namespace kavit {

/// A label. It never draws outside its rectangle: it wraps or shrinks if it may, and then ends in an ellipsis.
class Text final : public Graphic {
 public:
  Watched<std::string> text;  ///< UTF-8.
  Watched<float> fontSize = theme::kBodySize;
  Watched<float> minFontSize = 0;  ///< Above 0, it shrinks as far as this to fit.
  Watched<FontWeight> weight = FontWeight::Regular;
  Watched<bool> wrap = false;
  Watched<Align> align = Align::Start;
  Watched<Align> verticalAlign = Align::Center;

  Text() { color = theme::kText; }

  /// As it is drawn in the rectangle's present size.
  const TextLayout& Fitted();

  void AddSettings(Fingerprint& print) const override;
  Extent Measure(Axis axis) override;
  void Paint(Painter& painter, const Rect& box) override;
  bool AddLook(Fingerprint& print) const override;

 private:
  TextLayout layout;
  uint64_t fittedFor = 0;
};

/// A Material icon, as large as fits its rectangle.
class IconView final : public Graphic {
 public:
  Watched<std::string> icon;  ///< Such as "play_arrow".

  IconView() { color = theme::kText; }

  void Paint(Painter& painter, const Rect& box) override;
  bool AddLook(Fingerprint& print) const override {
    print.Add(icon, color);
    return true;
  }
};

}  // namespace kavit
