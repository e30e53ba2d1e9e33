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

bool SamePlace(const Pose& a, const Pose& b) {
  return a.position == b.position && a.angle == b.angle && a.right == b.right && a.scale == b.scale;
}

}  // namespace

Rect Mesh::Bounds() const { return BoundsOf(vertices); }

Rect MeshRenderer::Bounds() const {
  // Asked of every mesh in every frame, before it is drawn; only the vertices matter here.
  if (!ready || !Same(mesh.vertices, prepared.vertices)) Prepare();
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
  if (ready && preparedColor == color && Same(mesh.vertices, prepared.vertices) && Same(mesh.uvs, prepared.uvs) &&
      Same(mesh.colors, prepared.colors) && Same(mesh.triangles, prepared.triangles))
    return;
  ready = true;
  placedNow = false;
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
  numbering.indices.clear();
}

}  // namespace kavit
