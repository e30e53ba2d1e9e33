#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "ui/windows/window_type.h"

namespace kavit {

class BaseAnimation;
class BaseWindow;

/// The arguments of one opening. A window that needs more derives from it.
struct BaseWindowInfo {
  virtual ~BaseWindowInfo() = default;

  std::function<void(BaseWindow&)> onShowed;                 ///< When the show animations have ended.
  std::function<void(BaseWindow&, bool destroyed)> onHided;  ///< When the hide animations have.
};
using WindowInfoPtr = std::shared_ptr<BaseWindowInfo>;

/// A panel that `IWindowManager` makes on demand, and that comes and goes with its animations.
class BaseWindow : public Component {
 public:
  WindowType windowType = WindowType::None;    ///< Set by the manager, from the row that the window was made from.
  std::vector<Ref<BaseAnimation>> animations;  ///< Left empty, every animation in the window plays.

  /// Null before the first `Show`.
  BaseWindowInfo* WindowInfo() const { return currentWindowInfo.get(); }
  /// From `Hide` until the next `Show`.
  bool Closing() const { return closing; }

  virtual void Show(WindowInfoPtr screenInfo);
  virtual void Hide(std::function<void()> onComplete, bool isNeedDestroy);
  /// What a window's own way out does: hides and destroys it, unless that is under way.
  void Close();
  /// At once, with no animation.
  void Destroy();

 private:
  void FinishHiding(const std::function<void()>& onComplete, bool isNeedDestroy);

  WindowInfoPtr currentWindowInfo;
  Job pendingEnd;  ///< Of showing or of hiding.
  bool isHidden = false;
  bool closing = false;
};

}  // namespace kavit
