#pragma once

#include <chrono>

#include "ui/windows/base_window.h"

namespace kavit {

class ScrollView;
class Text;
class WorkshopElement;
struct WorkshopElementData;

/// The community window: this period's mods and saves, and how long they stay.
class WorkshopWindow final : public BaseWindow {
 public:
  const Template* workshopElement = nullptr;  ///< Its root carries a `WorkshopElement`.
  Ref<Object> elementsRoot;
  Ref<ScrollView> scrollRect;
  Ref<Object> mainPart;
  Ref<Object> inactivePart;  ///< Shown while there is no manifest.
  Ref<Object> updateButton;
  Ref<Object> expirationRoot;
  Ref<Text> expirationTimer;

  void Show(WindowInfoPtr screenInfo) override;
  void Hide(std::function<void()> onComplete, bool isNeedDestroy) override;

  bool IsModsActive() const { return isModsActive; }
  void ShowTab(bool mods);
  /// Asks the server for a new manifest.
  void Refresh();

  /// As "dd:hh:mm:ss".
  static std::string TimerText(std::chrono::duration<double> left);

 private:
  void OnCreate() override;
  void SetUp();
  void FillList();
  void ShowCountdown(bool isRunning);

  std::vector<Ref<WorkshopElement>> currentElements;
  bool isModsActive = true;
};

}  // namespace kavit
