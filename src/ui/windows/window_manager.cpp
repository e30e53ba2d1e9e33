/*
 * Makes windows from the table in `GlobalSetting` and tracks them, oldest first, until they are
 * hidden. The manager is kept across scenes and found as a service; each scene's installer creates
 * it if none is bound, and destroys the windows when that scene ends.
 */
#include "ui/windows/window_manager.h"

#include "core/global_setting.h"
#include "engine/scene/services.h"
#include "engine/scene/template.h"
#include "ui/motion/gradient_menu.h"

namespace kavit {

BaseWindow* IWindowManager::FindWindow(WindowType windowType) const {
  for (BaseWindow* window : ActiveWindows())
    if (window->windowType == windowType) return window;
  return nullptr;
}

void WindowManager::OnCreate() {
  Owner().KeepAcrossScenes();
  AppServices().Bind<IWindowManager>(*this);
}

std::vector<BaseWindow*> WindowManager::ActiveWindows() const {
  std::vector<BaseWindow*> open;
  // Windows can be destroyed without `Hide`, as by the installer's `DestroyChildren`, so entries
  // may be stale.
  for (BaseWindow* window : activeWindows)
    if (window && !window->Owner().Destroyed()) open.push_back(window);
  return open;
}

BaseWindow* WindowManager::ShowWindow(WindowType windowType, WindowInfoPtr windowInfo) {
  const auto& table = GlobalSetting::Instance().typedWindows;
  const auto row = std::ranges::find(table, windowType, &WindowByTypeTemp::windowType);
  if (row == table.end() || !row->window) return nullptr;

  auto& window = Instantiate(*row->window, {.parent = windowTransform}).Require<BaseWindow>();
  window.windowType = windowType;
  window.Show(windowInfo ? std::move(windowInfo) : std::make_shared<BaseWindowInfo>());
  DropGone(activeWindows);
  // The window joins the list after its `Show` has run, so `FindWindow` does not find it during
  // that call.
  activeWindows.push_back(window);
  return &window;
}

void WindowManager::Hide(WindowType windowType, std::function<void()> onComplete) {
  if (BaseWindow* window = FindWindow(windowType)) {
    // Off the list before it hides, the window no longer counts as active while it closes.
    std::erase(activeWindows, window);
    window->Hide(std::move(onComplete), true);
  } else if (onComplete) {
    onComplete();
  }
}

void WindowManager::HideAllActiveWindows() {
  // The loop runs over a copy, so a window opened or hidden by a `Hide` cannot upset it.
  const std::vector<BaseWindow*> open = ActiveWindows();
  activeWindows.clear();
  for (BaseWindow* window : open) window->Hide({}, true);
}

void WindowManagerMonoInstaller::OnCreate() {
  if (!FindService<IWindowManager>()) Instantiate(*windowManager);
  const Object& manager = Service<IWindowManager>().WindowRoot().Root();
  GlobalSetting::Instance().levelLoaderAnimator = manager.GetInChildren<GradientMenu>();
}

void WindowManagerMonoInstaller::OnDestroy() {
  if (auto* manager = FindService<IWindowManager>()) manager->WindowRoot().DestroyChildren();
}

}  // namespace kavit
