#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex.h"

namespace kavit {

/// Triangles in an object's space.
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
  const Mesh& GetMesh() const { return mesh; }
  /// For writing the mesh: what is written through it shows in the next frame. Ask again for each change, as a frame
  /// drawn in between takes the mesh for done.
  Mesh& EditMesh() {
    ++edits;
    return mesh;
  }

  /// Grows with each `EditMesh`, so that what follows the mesh can tell when it may have changed.
  uint64_t Edits() const { return edits; }

  Sprite sprite;  ///< None: only the colours show.
  Color color;

  Rect Bounds() const override;
  void Draw(DrawList& list) override;

 private:
  /// The corners and whole triangles, made again only once the mesh was edited or the colour changed. They are lent
  /// to the draw list, which reads them until the frame is painted.
  void Prepare() const;

  Mesh mesh;
  uint64_t edits = 1;                  ///< Counts the times that the mesh was given out for writing.
  mutable uint64_t preparedEdits = 0;  ///< What that count was when the corners were made.
  mutable Color preparedColor;
  mutable std::vector<Vertex> corners;
  mutable std::vector<uint32_t> whole;
  mutable DrawList::Numbering numbering;  ///< Of `whole`.
  mutable float area = 0;
  mutable uint64_t boundedEdits = 0;  ///< What that count was when the bounds were found.
  mutable Rect bounds;                ///< Around the vertices, in the object's space.
};

}  // namespace kavit
