#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/scene/object.h"

namespace kavit {

class RectTransform;
class Slider;

/// Sizes the canvas on its object by the player's interface scale.
class UIScaler final : public Component {
 public:
  int defResolusion = 170;  ///< Less the scale, it is a sixteenth of the canvas's width and a ninth of its height.

 private:
  void OnStart() override { Update(); }
  void Update() override;
};

/// Gives a canvas in the world the proportions of the screen.
class WorldCanvasToCamera final : public Component {
 private:
  void Update() override;
};

/// Keeps a wide picture just large enough to cover its parent, on whose centre it lies.
class BackGroundImageScaler final : public Component {
 public:
  static constexpr float kAspect = 2.124f;

  /// Its size in a parent of that size.
  static Vec2 CoverSize(Vec2 room);

 private:
  void Update() override;
};

/// Stands the layout on its object on the ground of a backdrop that `BackGroundImageScaler` spreads. The backdrop keeps
/// its place on the screen at any interface size, and so the layout's padding above and below is the ground's height
/// in the canvas's units; `centred` is lifted by half of it, to stay in the middle of what lies above the ground.
class StandOnBackdropGround final : public Component {
 public:
  Ref<RectTransform> backdrop;
  float groundShare = 0;  ///< Of the backdrop's height, from its foot.
  Ref<RectTransform> centred;

 private:
  void LateUpdate() override;

  float lifted = 0;
};

/// Repeats its image over the parent's size, through the image's material.
class BackGroundScaler final : public Component {
 public:
  float backGroundTiling = 1;  ///< Repeats to a canvas unit.

 private:
  void OnStart() override;
};

/// Moves its widget sideways against the movement of another, for a sense of depth.
class UIParalax final : public Component {
 public:
  Ref<Object> root;
  float paralaxEffect = 0;

 private:
  void OnStart() override;
  void Update() override;

  float lastX = 0;
};

/// Shows a slider's value, to the hundredth, in the text on its object.
class TextApplier final : public Component {
 public:
  Ref<Slider> slider;
  std::string suffix;

  void SetValue(float value);

 private:
  void Update() override;
  std::string Format(float value) const;

  // What the text was last made from, and what it came to: most frames it is the same.
  float shownValue = std::numeric_limits<float>::quiet_NaN();
  std::string shownSuffix, shown;
};

/// Lets the look of the time controls follow the speed of the game.
class TimeMenuAnimation final : public Component {
 public:
  std::function<void(float timeScale)> animator;

 private:
  void Update() override { animator(Time::Scale()); }
};

}  // namespace kavit
