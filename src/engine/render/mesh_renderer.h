#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex.h"

namespace kavit {

/// Triangles in an object's space. Whatever is written shows in the next frame.
struct Mesh {
  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;            ///< One for each vertex, (0, 0) to (1, 1) across the sprite; or none.
  std::vector<Color> colors;        ///< One for each vertex; or none, for white.
  std::vector<uint32_t> triangles;  ///< Three vertices each, in either winding.

  Rect Bounds() const;
};

/// Shows a mesh with a sprite laid over it: dented panels, terrain and gradients.
class MeshRenderer final : public Renderer {
 public:
  Mesh mesh;
  Sprite sprite;  ///< None: only the colours show.
  Color color;

  Rect Bounds() const override;
  void Draw(DrawList& list) override;

 private:
  /// The corners and whole triangles, made again only when the mesh or colour has changed since they last were.
  void Prepare() const;

  mutable Mesh prepared;  ///< What they were made from.
  mutable Color preparedColor;
  mutable bool ready = false;
  mutable std::vector<Vertex> corners;
  mutable std::vector<uint32_t> whole;
  mutable DrawList::Numbering numbering;  ///< Of `whole`.
  mutable float area = 0;
  mutable Rect bounds;  ///< Around the vertices, in the object's space.

  /// The corners in the world, moved again only when the object or the mesh has moved.
  void Place(const Pose& pose);

  std::vector<Vertex> placed;
  Pose placedAt;
  mutable bool placedNow = false;
};

}  // namespace kavit
