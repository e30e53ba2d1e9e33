#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace kavit::Deformation2D {

/// Shows a sprite on a grid of vertices that can be dented. The picture, which must be centred, its colour, material
/// and sorting all stay with a hidden sprite renderer, so fire, menus and saves treat the part like any other thing.
class DeformableSprite final : public Component {
 public:
  Ref<SpriteRenderer> picture;
  Ref<MeshRenderer> meshRenderer;
  int Density = 3;  ///< The shorter side has two cells more than this.

  /// The dents stay.
  void SetSprite(const Sprite& sprite) { picture->sprite = sprite; }
  /// Builds the grid anew, undented. One that is too fine is refused.
  void ForceUpdate();
  /// Across and down.
  Vec2i GetVerticesDimension() const { return cells + 1; }

 private:
  void OnCreate() override;
  void LateUpdate() override { UpdateRenderParams(); }
  void UpdateRenderParams();

  Vec2i cells{0};
};

}  // namespace kavit::Deformation2D
