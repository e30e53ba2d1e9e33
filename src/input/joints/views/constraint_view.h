#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace kavit {

class Image;
class Renderer;

/// Shows or hides a joint as the scene's rope view mode says.
class ConstraintView final : public Component {
 public:
  std::vector<Ref<Renderer>> renderers;

 private:
  void OnStart() override;
  void SetViewMode() const;
};

/// The button that goes round the rope view modes.
class ChangeRopeViewMode final : public Component {
 public:
  std::vector<Sprite> modeSprites;  ///< One for each mode.
  Ref<Image> image;

  void ChangeMode() const;

 private:
  void OnStart() override { ShowMode(); }
  void ShowMode() const;
};

}  // namespace kavit
