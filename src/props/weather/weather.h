#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

class Image;

/// A sheet of rain or snow that fills the view and scrolls for ever. It sits on a sprite below the main camera.
class WeatherController final : public Component {
 public:
  float backGroundTiling = 0.5f;  ///< Pictures from the top of the view to its bottom.
  Vec2 speed{0.1f, 0.5f};         ///< Pictures a second, to the left and down.

 private:
  void LateUpdate() override;

  Vec2 scrolled{0};
  Vec2 lastPosition{0};
};

/// The button that goes round the weathers.
class ChangeWeather final : public Component {
 public:
  std::vector<Sprite> modeSprites;  ///< One for each weather.
  Ref<Image> image;

  void ChangeMode();

 private:
  void Update() override;
};

}  // namespace kavit
