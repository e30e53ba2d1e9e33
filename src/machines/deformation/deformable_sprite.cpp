/*
 * Builds a grid mesh in the size of a sprite and copies the sprite renderer's look onto it. The
 * grid is made on creation or on request, while the look is copied again in every late update, so
 * changes to the hidden renderer show without touching the dents.
 */
#include "machines/deformation/deformable_sprite.h"

namespace kavit::Deformation2D {
namespace {

constexpr int kAdditionalCells = 2;
constexpr float kTooManyVertices = 65535;

/// Row by row from the top.
Mesh Grid(Vec2 size, Vec2i cells) {
  // With 2 by 1 cells a row has 3 vertices, and the first cell gets the triangles 0, 1, 3 and 3,
  // 1, 4.
  Mesh mesh;
  const uint32_t perRow = cells.x + 1;
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      const uint32_t i = uint32_t(mesh.vertices.size());
      const Vec2 uv = Vec2(column, cells.y - row) / Vec2(cells);
      mesh.uvs.push_back(uv);
      mesh.vertices.push_back((uv - 0.5f) * size);
      if (row < cells.y && column < cells.x)
        mesh.triangles.insert(mesh.triangles.end(), {i, i + 1, i + perRow, i + perRow, i + 1, i + perRow + 1});
    }
  }
  return mesh;
}

}  // namespace

void DeformableSprite::OnCreate() {
  ForceUpdate();
  UpdateRenderParams();
}

void DeformableSprite::ForceUpdate() {
  if (!picture->sprite) return;
  const Vec2 size = picture->sprite.Size(), shown = glm::abs(size * Owner().WorldScale());
  // Cells come out about square as shown: at 2 by 1 and a density of 3, the grid is 10 by 5.
  const Vec2 wanted = Snap(shown / std::min(shown.x, shown.y) * float(Density + kAdditionalCells), 1);
  // A side of zero length divides by zero above and is caught here; the old grid then stays.
  if (!IsFinite(wanted) || std::min(wanted.x, wanted.y) < 1 || (wanted.x + 1) * (wanted.y + 1) >= kTooManyVertices)
    return;
  cells = wanted;
  meshRenderer->EditMesh() = Grid(size, cells);
}

void DeformableSprite::UpdateRenderParams() {
  const SpriteRenderer& from = *picture;
  MeshRenderer& to = *meshRenderer;
  to.sprite = from.sprite;
  to.color = from.color;
  to.material = from.material;
  to.sortingLayer = from.sortingLayer;
  to.sortingOrder = from.sortingOrder;
}

}  // namespace kavit::Deformation2D
