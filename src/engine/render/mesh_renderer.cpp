#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace kavit {
namespace {

bool SamePlace(const Pose& a, const Pose& b) {
  return a.position == b.position && a.angle == b.angle && a.right == b.right && a.scale == b.scale;
}

}  // namespace

Rect Mesh::Bounds() const { return BoundsOf(vertices); }

Rect MeshRenderer::Bounds() const {
  // Asked of every mesh in every frame, before it is drawn.
  Prepare();
  return BoundsOf(bounds, DrawnPose(Owner()));
}

void MeshRenderer::Draw(DrawList& list) {
  Prepare();
  const Pose pose = DrawnPose(Owner());
  list.Use(sprite, material.get());
  if (!SamePlace(pose, placedAt)) {
    // On the move: placed straight into the list, as it would only be copied there. Kept once it stops.
    placedNow = false;
    placedAt = pose;
    list.SetTransform(pose);
    list.CheckedTriangles(corners, whole, area, numbering);
    return;
  }
  if (!placedNow) Place(pose);
  list.CheckedTriangles(placed, whole, area * std::abs(placedAt.scale.x * placedAt.scale.y), numbering);
}

void MeshRenderer::Place(const Pose& pose) {
  placedNow = true;
  placedAt = pose;
  placed.resize(corners.size());
  for (size_t i = 0; i < corners.size(); ++i)
    placed[i] = {pose.TransformPoint(corners[i].position), corners[i].uv, corners[i].color};
}

void MeshRenderer::Prepare() const {
  if (preparedEdits == edits && preparedColor == color) return;
  preparedEdits = edits;
  placedNow = false;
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
  numbering.indices.clear();
}

}  // namespace kavit
