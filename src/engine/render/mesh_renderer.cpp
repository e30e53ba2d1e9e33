#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace kavit {

Rect Mesh::Bounds() const { return BoundsOf(vertices); }

Rect MeshRenderer::Bounds() const { return BoundsOf(mesh.Bounds(), DrawnPose(Owner())); }

void MeshRenderer::Draw(DrawList& list) {
  corners.clear();
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    corners.push_back({mesh.vertices[i], i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0),
                       (i < mesh.colors.size() ? mesh.colors[i] * color : color).ToBytes()});
  }
  list.SetTransform(DrawnPose(Owner()));
  list.Use(sprite, material.get());
  list.Triangles(corners, mesh.triangles);
}

}  // namespace kavit
