#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

/// Keeps its object under a point of the screen, also while the view moves.
class Ghost final : public Component {
 public:
  Vec2 screenPoint{0};

 private:
  void LateUpdate() override;
};

/// Shows a half-transparent likeness of an item while it is dragged out of the spawn menu.
class GhostRenderer final : public Component {
 public:
  Ref<const Template> root;  ///< Empty for a save.
  std::string path;          ///< A save's file name.

  /// Makes the ghost, at a point of the screen.
  void OnDrag(Vec2 screenPoint);
  void MoveTo(Vec2 screenPoint);
  void EndDrag();

 private:
  void OnDisable() override { EndDrag(); }
  void CreateGhost(const Object& original);

  Ref<Ghost> lastGhost;
};

/// Puts a template under the pointer, mirrored while its parent is.
class GhostSpawner final : public Component {
 public:
  const Template* GO = nullptr;
  Sprite ghostIcon;  ///< Shown by a copy that is tagged as a ghost.

  void Spawn();
  void DestroyLast();

 private:
  Ref<Object> lastGO;
};

}  // namespace kavit
