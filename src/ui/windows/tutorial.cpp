/*
 * Grows pop-ups in from nothing and destroys them after they have shrunk, on real time, so the
 * game's time scale does not hold them up. A card that waits its turn stays hidden and polls the
 * scene until no `KeepsCardsWaiting` is found.
 */
#include "ui/windows/tutorial.h"

#include <utility>

#include "core/global_setting.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "ui/menus/ui_button_sound.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

constexpr float kLookAgain = 0.25f;  ///< Real seconds between looks at whether a waiting card may grow in.

bool IsClear() { return !CurrentScene().FindFirst<KeepsCardsWaiting>(); }

}  // namespace

void Tutorial::OnCreate() {
  Owner().SetLocalScale(Vec2(0));
  if (!waitsItsTurn || IsClear()) return ScaleTo(1);
  // Hidden, it has no button that a key or a click could reach.
  ShowContent(false);
  waiting = Every(
      kLookAgain, [this] { GrowInWhenClear(); }, TimeBase::Real);
}

void Tutorial::GrowInWhenClear() {
  if (!IsClear()) return;
  waiting.Cancel();
  ShowContent(true);
  ScaleTo(1);
}

void Tutorial::ShowContent(bool shown) {
  for (Object* child : Owner().Children()) child->SetActive(shown);
}

void Tutorial::Close() {
  if (std::exchange(isClosing, true)) return;
  // A card can be closed while it still waits; a later look would make it grow again and stop the
  // tween that ends in its destruction.
  waiting.Cancel();
  UIButtonSound::Play();
  ScaleTo(0, [this] { Owner().Destroy(); });
}

void Tutorial::ScaleTo(float scale, std::function<void()> onDone) {
  // One tween at a time drives the scale. The next starts from the present size, so a pop-up
  // closed at 0.4 shrinks from 0.4.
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
