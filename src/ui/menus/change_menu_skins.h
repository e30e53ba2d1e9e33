#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

class Camera;
class Image;
class Template;

/// Makes the image on its object flicker like a film.
class PreviewProjector final : public Component {
 public:
  Sprite empty;  ///< Shown between two reels.

  /// Shows `empty` for a moment.
  void ChangeScene();

 private:
  void OnCreate() override;
  void Step() override;

  Ref<Image> rawImage;
  Sprite localSprite;
};

/// Plays the main menu's demo scenes in turn, each once in a cycle and in a random order.
class ChangeMenuSkins final : public Component {
 public:
  std::vector<const Template*> scenes;
  Ref<PreviewProjector> projector;
  Ref<Camera> cam;  ///< Films them. They are made where it stands.

  /// Removes what a demo has left behind.
  static void ClearEverything();

 private:
  void OnStart() override;
  void ChangeScene();
  void ShowNext();
  int DrawIndex();

  std::vector<int> playedScenes;
  Ref<Object> thisScene;
};

}  // namespace kavit
