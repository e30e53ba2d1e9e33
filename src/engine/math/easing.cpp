#include "engine/math/easing.h"

namespace kavit {
namespace {

/// In the order of Ease, where each has an In, an Out and an InOut kind.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

/// A ball dropped onto 1: parabolas, each a quarter as deep as the last.
float Bounced(float t) {
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 1 / 4.0f) : x < 2.5f ? arc(2.25f, 1 / 16.0f) : arc(2.625f, 1 / 64.0f);
}

float EasedIn(Family family, float t) {
  constexpr float kOvershoot = 1.70158f;  // Swings back by a tenth.
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Family::Back:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Family::Bounce:
      return 1 - Bounced(1 - t);
    default:
      return std::pow(t, float(int(family) - int(Family::Quad) + 2));
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t >= 1 || ease == Ease::Zero) return 1;
  if (t <= 0) return 0;
  if (ease == Ease::Smooth) return Smoothstep(t);
  if (ease == Ease::Unset) ease = Ease::OutQuad;
  if (ease >= Ease::InFlash && ease <= Ease::InOutFlash)
    ease = Ease(int(ease) - int(Ease::InFlash) + int(Ease::InQuad));
  if (ease < Ease::InSine || ease > Ease::InOutBounce) return t;

  const int index = int(ease) - int(Ease::InSine);
  const auto family = Family(index / 3);
  if (index % 3 == 0) return EasedIn(family, t);
  if (index % 3 == 1) return 1 - EasedIn(family, 1 - t);
  return t < 0.5f ? EasedIn(family, 2 * t) / 2 : 1 - EasedIn(family, 2 - 2 * t) / 2;
}

}  // namespace kavit
