#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace kavit {

Rect Mesh::Bounds() const { return BoundsOf(vertices); }

Rect MeshRenderer::Bounds() const {
  // Asked of every mesh in every frame, before it is drawn, and so of a dented one out of view too, which needs only
  // its box and not its corners and triangles.
  if (boundedEdits != edits) {
    boundedEdits = edits;
    bounds = mesh.Bounds();
  }
  return BoundsOf(bounds, DrawnPose(Owner()));
}

void MeshRenderer::Draw(DrawList& list) {
  Prepare();
  list.Use(sprite, material.get());
  list.SetTransform(DrawnPose(Owner()));
  list.KeptTriangles(corners, whole, area, numbering);
}

void MeshRenderer::Prepare() const {
  if (preparedEdits == edits && preparedColor == color) return;
  preparedEdits = edits;
  preparedColor = color;

  const Color32 plain = color.ToBytes();
  corners.resize(mesh.vertices.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i] = {mesh.vertices[i], i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0), plain};
  }
  // Apart, as most meshes have no colours of their own.
  const size_t colored = std::min(corners.size(), mesh.colors.size());
  for (size_t i = 0; i < colored; ++i) corners[i].color = (mesh.colors[i] * color).ToBytes();
  area = DrawList::WholeTriangles(corners, mesh.triangles, whole);
  numbering.indices.clear();
}

}  // namespace kavit
