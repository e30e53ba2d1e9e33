#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace kavit {

class UISmoothSlide;

/// Brings a button in while a panel is open, and moves it 300 units to the right while it is closed.
class ButtonTurnerByUiSMoothSlide final : public Component {
 public:
  static constexpr float kAwayX = 300;

  Ref<UISmoothSlide> uiSmoothSlide;
  Ref<Object> buttonCanvas;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void MoveButtonTo(float x);
};

/// Gives a panel that several scenes share another open position in some of them.
class UiSliderTargetPosBySceneChanger final : public Component {
 public:
  struct PositionByScene {
    std::string sceneName;
    Vec2 position;
  };

  Ref<UISmoothSlide> uiSmoothSlide;
  std::vector<PositionByScene> positionByScenes;

 private:
  void OnEnable() override;
};

/// Closes a panel whenever the player takes another tool.
class UiSmoothSlideOffTurnerByChangeTool final : public Component {
 public:
  Ref<UISmoothSlide> uiSmoothSlide;

 private:
  void OnStart() override;
};

}  // namespace kavit
