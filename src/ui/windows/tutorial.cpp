#include "ui/windows/tutorial.h"

#include <utility>

#include "core/global_setting.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "ui/menus/ui_button_sound.h"
#include "ui/settings/settings_data.h"

namespace kavit {

void Tutorial::OnCreate() {
  Owner().SetLocalScale(Vec2(0));
  ScaleTo(1);
}

void Tutorial::Close() {
  if (std::exchange(isClosing, true)) return;
  UIButtonSound::Play();
  ScaleTo(0, [this] { Owner().Destroy(); });
}

void Tutorial::ScaleTo(float scale, std::function<void()> onDone) {
  StopTweens();
  Tween({.seconds = lerpTime, .ease = Ease::Smooth, .time = TimeBase::Real, .onDone = std::move(onDone)},
        [this, from = Owner().LocalScale().x, scale](float t) { Owner().SetLocalScale(Vec2(Lerp(from, scale, t))); });
}

void SkipTutorialButton::Skip() { GlobalSetting::Instance().settings->SkipTutorial(); }

void ShowInfo::Open() {
  if (shown) return;
  const Ref<Object> canvas = GlobalSetting::Instance().mainCamera->Owner().Child(0);
  shown = Instantiate(*infoTutorial, {.parent = firstChild ? canvas.Ptr() : canvas->Child(0)});
}

}  // namespace kavit
