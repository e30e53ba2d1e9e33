#pragma once

#include "engine/scene/object.h"

namespace kavit {

class RectTransform;

/// A wipe: a band sweeps across its widget on real time, and covers all of it halfway through.
class GradientMenu final : public Component {
 public:
  float lerpTime = 1;
  bool vertical = false;
  Ref<RectTransform> rectTransform;  ///< The band, a centred child. It is active only during a wipe.

  /// Sweeps to the right, or upwards.
  void Open() { Sweep(false); }
  /// Sweeps the other way.
  void Close() { Sweep(true); }
  /// Lingers in the middle.
  static float Smooth(float num) { return (std::tan((num - 0.5f) * 2.5f) + 2) * 0.25f; }

 private:
  void Sweep(bool invert);
  void PlaceBand(float progress);
};

}  // namespace kavit
