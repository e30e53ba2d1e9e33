#pragma once

#include "engine/scene/event.h"
#include "ui/windows/base_window.h"

namespace kavit {

/// Opens windows by kind: `Service<IWindowManager>().ShowWindow(WindowType::PauseWindow)`.
class IWindowManager {
 public:
  Event<BaseWindow&> OnShown;  ///< Any window starts to show.
  Event<BaseWindow&> OnHided;  ///< Any window has hidden.

  virtual ~IWindowManager() = default;

  /// Fills the screen, above the scene's own canvas: the parent of windows, hint cards and dialogs. It is emptied when
  /// another scene is loaded.
  virtual Object& WindowRoot() const = 0;
  /// Oldest first.
  virtual std::vector<BaseWindow*> ActiveWindows() const = 0;
  /// Makes a new window, also if one of the kind is open. Null if the scene has no template for the kind.
  virtual BaseWindow* ShowWindow(WindowType windowType, WindowInfoPtr windowInfo = nullptr) = 0;
  /// Hides the oldest window of the kind. `onComplete` runs even if there is none.
  virtual void Hide(WindowType windowType, std::function<void()> onComplete = {}) = 0;
  virtual void HideAllActiveWindows() = 0;

  bool IsWindowActive(WindowType windowType) const { return FindWindow(windowType) != nullptr; }
  BaseWindow* FindWindow(WindowType windowType) const;
  template <class T>
  T* GetActiveWindow() const {
    for (const BaseWindow* window : ActiveWindows())
      if (T* found = window->As<T>()) return found;
    return nullptr;
  }
};

/// The app's one window manager, which outlasts the scenes.
class WindowManager final : public Component, public IWindowManager {
 public:
  Ref<Object> windowTransform;

  Object& WindowRoot() const override { return *windowTransform; }
  std::vector<BaseWindow*> ActiveWindows() const override;
  BaseWindow* ShowWindow(WindowType windowType, WindowInfoPtr windowInfo = nullptr) override;
  void Hide(WindowType windowType, std::function<void()> onComplete = {}) override;
  void HideAllActiveWindows() override;

 private:
  void OnCreate() override;

  std::vector<Ref<BaseWindow>> activeWindows;
};

/// Makes the window manager for the first scene that wants one, and empties it when its own scene ends.
class WindowManagerMonoInstaller final : public Component {
 public:
  const Template* windowManager = nullptr;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace kavit
