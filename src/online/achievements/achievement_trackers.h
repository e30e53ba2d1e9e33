#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kavit {

class Button;

/// Notices the machine going off the network. It outlasts the scenes, until that achievement has been shown.
class AchievementNetworkConnectTracker final : public Component {
 private:
  void OnCreate() override { Owner().KeepAcrossScenes(); }
  void Update() override;

  bool wasReachable = false;
};

/// Notices the main menu being left alone for ten minutes.
class MainMenuWaitAchievementTracker final : public Component {
 public:
  static constexpr float kSecondsForWait = 600;

  std::vector<Ref<Button>> buttons;  ///< A click on any of them starts the wait again.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RestartTimer();
};

}  // namespace kavit
