/*
 * Small helpers that tie a UISmoothSlide to something else: a button that follows the panel's
 * start events, an open position chosen by scene, and a closing on each change of tool.
 */
#include "ui/motion/slide_drivers.h"

#include "engine/scene/scene_loader.h"
#include "engine/scene/services.h"
#include "engine/widgets/layout/rect_transform.h"
#include "input/tools/tool_switcher.h"
#include "ui/motion/ui_smooth_slide.h"

namespace kavit {

namespace {
constexpr float kButtonSeconds = 0.3f;
}  // namespace

void ButtonTurnerByUiSMoothSlide::OnEnable() {
  uiSmoothSlide->OnStartOpen.Subscribe(*this, [this] { MoveButtonTo(0); });
  uiSmoothSlide->OnStartClose.Subscribe(*this, [this] { MoveButtonTo(kAwayX); });
  // The button heads away on every enabling, and comes in at the next OnStartOpen.
  MoveButtonTo(kAwayX);
}

void ButtonTurnerByUiSMoothSlide::OnDisable() {
  // The panel may already be gone when this component is disabled.
  if (!uiSmoothSlide) return;
  uiSmoothSlide->OnStartOpen.Unsubscribe(*this);
  uiSmoothSlide->OnStartClose.Unsubscribe(*this);
}

void ButtonTurnerByUiSMoothSlide::MoveButtonTo(float x) {
  const Ref<RectTransform> rect = buttonCanvas->Get<RectTransform>();
  // Without this, a quick open and close would leave two tweens writing the same x.
  StopTweens();
  Tween(
      {.seconds = kButtonSeconds, .ease = Ease::InQuad, .time = TimeBase::Real},
      [rect, from = rect->anchoredPosition->x, x](float t) { rect->anchoredPosition.SetAt(kAxisX, Lerp(from, x, t)); });
}

void UiSliderTargetPosBySceneChanger::OnEnable() {
  const auto entry = std::ranges::find(positionByScenes, Service<SceneLoader>().Current(), &PositionByScene::sceneName);
  // The first entry for the scene wins, and a scene without one keeps the panel's own `targetPos`.
  // A panel that is already open moves only at its next opening.
  if (entry != positionByScenes.end()) uiSmoothSlide->targetPos = entry->position;
}

void UiSmoothSlideOffTurnerByChangeTool::OnStart() {
  Service<ToolSwitcher>().OnToolSwitched.Subscribe(*this, [this](Tool&) { uiSmoothSlide->Close(); });
}

}  // namespace kavit
