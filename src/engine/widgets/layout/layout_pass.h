#pragma once

#include "engine/widgets/canvas.h"

namespace kavit {

/// Brings one canvas up to date. Unless nothing has changed since it last found nothing to do, it finds what changed by
/// comparing fingerprints of the settings; measures and arranges only there, widths before heights; and then places
/// every rectangle, unless nothing that placing reads has changed since it last did.
class LayoutPass {
 public:
  explicit LayoutPass(Canvas& canvas) : canvas(canvas) {}

  /// Returns how many rectangles it had to measure.
  int Run();

 private:
  void Survey(RectTransform& rect);
  void Measure(RectTransform& rect, Axis axis);
  void Arrange(RectTransform& rect, Axis axis);
  static float AnchoredLength(const RectTransform& rect, Axis axis, float parentLength);
  void Place(RectTransform& rect, const RectTransform& parent, const Inherited& state);
  void Show(RectTransform& rect, Inherited state);

  Canvas& canvas;
  float canvasScale = 1;
  int measured = 0;
  Fingerprint placing;
};

}  // namespace kavit
