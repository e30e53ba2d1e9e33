#pragma once

#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

/// The colour of the daylight, which the player can turn to dusk or night. It is not saved.
class SceneLight final : public Component {
 public:
  Event<Color> OnColorChanged;

  void OpenColorPicker();
  void SetLightColor(Color color);

 private:
  Color currentLightColor = kWhite;
};

/// Gives the `Light2D` of its object each new colour of the scene light.
class LightColorObserver final : public Component {
  void OnStart() override;
};

}  // namespace kavit
