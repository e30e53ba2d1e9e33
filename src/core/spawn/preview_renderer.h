#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace kavit {

/// Marks a sprite of a template that shows on its ghost, while it is dragged out of the spawn menu.
class PreviewRenderer final : public Component {
 public:
  explicit PreviewRenderer(Ref<SpriteRenderer> shown = {}) : spriteRenderer(shown) {}

  Ref<SpriteRenderer> spriteRenderer;
  bool isEnableOnPreview = true;

  Sprite GetSprite() const { return spriteRenderer->sprite; }
  Color GetColor() const { return spriteRenderer->color; }
  int SortingOrder() const { return spriteRenderer->sortingOrder; }
  SortingLayer GetSortingLayer() const { return spriteRenderer->sortingLayer; }
  Vec2 LossyScale() const { return spriteRenderer->Owner().WorldScale(); }
};

/// Names a sprite that only the ghost shows.
class SpawnObjectPreviewHelper final : public Component {
 public:
  Ref<SpriteRenderer> spriteRendererToDisable;

  void DisablePreview() {
    if (spriteRendererToDisable) spriteRendererToDisable->SetEnabled(false);
  }

 private:
  /// Only copies are ever created, so the template keeps its picture.
  void OnCreate() override { DisablePreview(); }
};

}  // namespace kavit
