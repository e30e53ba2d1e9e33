/*
 * Runs a window's opening and closing. Both start the animations, wait for the longest and then
 * report the end, sharing one pending job so that the later request replaces the earlier.
 */
#include "ui/windows/base_window.h"

#include <utility>

#include "engine/scene/services.h"
#include "ui/motion/base_animation.h"
#include "ui/windows/window_manager.h"

namespace kavit {

void BaseWindow::Show(WindowInfoPtr screenInfo) {
  Owner().SetActive(true);
  // A window that was hidden but kept goes on with its earlier info, and the one passed in is
  // dropped.
  if (!std::exchange(isHidden, false)) currentWindowInfo = std::move(screenInfo);
  closing = false;
  // Without this, a hide cut short by reopening would still finish and could destroy the window.
  pendingEnd.Cancel();
  if (animations.empty()) Owner().ForEachInChildren<BaseAnimation>([&](auto& found) { animations.push_back(found); });

  float longest = 0;
  for (BaseAnimation* animation : animations) {
    if (!animation || animation->ShowTime() == 0) continue;
    // With animations of 0.2 and 0.5 seconds, the end is reported after 0.5. With none to play, it
    // is reported before `Show` returns.
    longest = std::max(longest, animation->ShowTime());
    animation->Show();
  }
  const auto showed = [this] {
    if (currentWindowInfo && currentWindowInfo->onShowed) currentWindowInfo->onShowed(*this);
  };
  if (longest > 0)
    pendingEnd = After(longest, showed);
  else
    showed();
  Service<IWindowManager>().OnShown.Raise(*this);
}

void BaseWindow::Hide(std::function<void()> onComplete, bool isNeedDestroy) {
  closing = true;
  isHidden = !isNeedDestroy;
  pendingEnd.Cancel();

  float longest = 0;
  for (BaseAnimation* animation : animations) {
    if (!animation || animation->HideTime() == 0) continue;
    longest = std::max(longest, animation->HideTime());
    animation->Hide();
  }
  if (longest == 0) return FinishHiding(onComplete, isNeedDestroy);
  // Real time lets the hiding finish while game time stands still.
  pendingEnd = After(
      longest, [this, onComplete, isNeedDestroy] { FinishHiding(onComplete, isNeedDestroy); }, TimeBase::Real);
}

void BaseWindow::FinishHiding(const std::function<void()>& onComplete, bool isNeedDestroy) {
  if (isNeedDestroy) Owner().Destroy();
  if (onComplete) onComplete();
  Service<IWindowManager>().OnHided.Raise(*this);
  if (currentWindowInfo && currentWindowInfo->onHided) currentWindowInfo->onHided(*this, isNeedDestroy);
}

void BaseWindow::Close() {
  // A second call would restart the animations and the wait.
  if (!closing) Hide({}, true);
}

void BaseWindow::Destroy() {
  // Tells only the window's own info. The manager's `OnHided` is not raised on this path.
  if (currentWindowInfo && currentWindowInfo->onHided) currentWindowInfo->onHided(*this, true);
  Owner().Destroy();
}

}  // namespace kavit
