#include "engine/render/mesh_renderer.h"

#include <cstring>

#include "engine/render/draw_list.h"

namespace kavit {
namespace {

/// Compared bit for bit, which is quick, and at worst takes a value for changed that is not.
template <class Value>
bool Same(const std::vector<Value>& a, const std::vector<Value>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Value)) == 0);
}

}  // namespace

Rect Mesh::Bounds() const { return BoundsOf(vertices); }

Rect MeshRenderer::Bounds() const {
  Prepare();
  return BoundsOf(bounds, DrawnPose(Owner()));
}

void MeshRenderer::Draw(DrawList& list) {
  Prepare();
  list.SetTransform(DrawnPose(Owner()));
  list.Use(sprite, material.get());
  list.CheckedTriangles(corners, whole, area);
}

void MeshRenderer::Prepare() const {
  if (ready && preparedColor == color && Same(mesh.vertices, prepared.vertices) && Same(mesh.uvs, prepared.uvs) &&
      Same(mesh.colors, prepared.colors) && Same(mesh.triangles, prepared.triangles))
    return;
  ready = true;
  prepared = mesh;
  preparedColor = color;
  bounds = mesh.Bounds();

  const Color32 plain = color.ToBytes();
  corners.resize(mesh.vertices.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i] = {mesh.vertices[i], i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0), plain};
  }
  // Apart, as most meshes have no colours of their own.
  const size_t colored = std::min(corners.size(), mesh.colors.size());
  for (size_t i = 0; i < colored; ++i) corners[i].color = (mesh.colors[i] * color).ToBytes();
  area = DrawList::WholeTriangles(corners, mesh.triangles, whole);
}

}  // namespace kavit
