#pragma once

#include "engine/scene/object.h"

namespace kavit {

class Camera;
class SpriteRenderer;

/// The base of what moves a theme's scenery with the camera. The map loader fills it in.
class LevelBackgroundController : public Component {
 public:
  Ref<Camera> mainCam;
  Vec2 maxCamPosition{0};
};

/// The plain theme, whose layers move by themselves.
class DefaultLevelBackgroundController final : public LevelBackgroundController {};

/// The countryside, whose layers follow the camera sideways: the further away, the more closely.
class HillsLevelBackgroundController final : public LevelBackgroundController {
 public:
  Ref<Object> frontLayer, middleLayer, backLayer, cloudsLayer;

 private:
  void LateUpdate() override;
};

/// Space: the stars fill the view at any zoom, and sounds are muffled for as long as it is shown.
class MoonLevelBackgroundController final : public LevelBackgroundController {
 public:
  static constexpr float kStarFieldSize = 4800;

  Ref<SpriteRenderer> stars;  ///< Tiled over a square of `kStarFieldSize`.

 private:
  void OnStart() override;
  void OnDisable() override;
  void LateUpdate() override;
};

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
