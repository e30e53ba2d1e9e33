/*
 * Wipes a widget by resizing and moving a band at each step; the two directions differ only in
 * whether progress runs up or down.
 */
#include "ui/motion/gradient_menu.h"

#include "engine/widgets/layout/rect_transform.h"

namespace kavit {

namespace {
/// How much longer the band is than the screen.
constexpr float kOverhang = 600;
}  // namespace

void GradientMenu::Sweep(bool invert) {
  // An earlier sweep would go on moving the band against this one.
  StopTweens();
  rectTransform->Owner().SetActive(true);
  PlaceBand(invert ? 1 : 0);
  const auto putAway = [this] { rectTransform->Owner().SetActive(false); };
  Tween({.seconds = lerpTime, .ease = Ease::Linear, .time = TimeBase::Real, .onDone = putAway},
        [this, invert](float t) { PlaceBand(invert ? 1 - t : t); });
}

void GradientMenu::PlaceBand(float progress) {
  const int axis = vertical ? 1 : 0;
  const float swept = Smooth(progress);
  // With a length of 1600, the band is 1600 long and centred at progress 0.5; at 0 and 1 it has no
  // length and sits at -1600 and 1600.
  const float grown = Clamp01(2 * swept), shrunk = Clamp01(2 * swept - 1);
  Vec2 size = Owner().Require<RectTransform>().ActualSize(), position{0};
  const float length = size[axis] + kOverhang;
  size[axis] = (grown - shrunk) * length;
  position[axis] = (grown + shrunk - 1) * length;
  rectTransform->SetSize(size);
  rectTransform->anchoredPosition = position;
}

}  // namespace kavit
