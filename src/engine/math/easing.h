#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/vec.h"

namespace kavit {

// clang-format off
enum class Ease {
  Unset, Linear,
  InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,  ///< A single flash: linear, and the three quadratic kinds.
  Zero,    ///< At the end at once.
  Custom,  ///< Linear; the user applies a Curve of its own.
  Smooth,  ///< Smoothstep.
};
// clang-format on

/// Progress for the time fraction `t`: exactly 0 at 0 and 1 at 1. Unset is OutQuad.
float Eased(Ease ease, float t);

/// Values at points in time, joined by straight lines and level beyond both ends.
template <class T>
struct Keyframes {
  struct Key {
    float time;
    T value;
  };

  Keyframes() = default;
  Keyframes(std::initializer_list<Key> keys) : keys(keys) {}

  bool Empty() const { return keys.empty(); }
  /// `ease` shapes the way from each key to the next. There must be a key.
  T At(float time, Ease ease = Ease::Linear) const {
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const float t = InverseLerp(keys[next - 1].time, keys[next].time, time);
    return LerpUnclamped(keys[next - 1].value, keys[next].value, ease == Ease::Linear ? t : Eased(ease, t));
  }

  std::vector<Key> keys;  ///< In order of time.
};

using Curve = Keyframes<float>;

}  // namespace kavit
