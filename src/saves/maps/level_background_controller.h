#pragma once

#include "engine/scene/object.h"

namespace kavit {

class Camera;

/// The base of what moves a theme's scenery with the camera. The map loader fills it in.
class LevelBackgroundController : public Component {
 public:
  Ref<Camera> mainCam;
  Vec2 maxCamPosition{0};
};

/// The plain theme, whose layers move by themselves.
class DefaultLevelBackgroundController final : public LevelBackgroundController {};

/// Moves its object against the camera's motion. A negative effect moves it along, which makes it seem far away.
class Paralax final : public Component {
 public:
  float paralaxEffect = 0;  ///< The share of the camera's motion.
  bool horizontalOnly = true;

 private:
  void OnStart() override;
  void LateUpdate() override;

  Vec2 lastPos{0};
};

}  // namespace kavit
