#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/draw_list.h"

namespace kavit {

/// A draw list in GL's memory, with each run's style spelled out in its vertices.
class SurfaceBuffer {
 public:
  SurfaceBuffer();
  SurfaceBuffer(const SurfaceBuffer&) = delete;
  ~SurfaceBuffer();

  /// With `listBlooming`, the runs that bloom are listed a second time, for `DrawBlooming`.
  void Fill(const DrawList& list, bool listBlooming);
  void Draw(DrawList::Range range) const;
  /// Draws the blooming runs that need effects, or those that do not.
  void DrawBlooming(bool effects) const { Draw(blooming[effects]); }
  bool HasBlooming(bool effects) const { return blooming[effects].count > 0; }

 private:
  /// The inputs of surface.vert, in order.
  struct GlVertex {
    Vec2 position, texel;
    Color32 color;
    uint16_t rect[4];
    uint8_t pages[4];
    Color32 effects;
    uint8_t extra[4];
    uint16_t glowRect[4], maskRect[4];
    Vec2 maskTexel;
  };

  void AddRun(const DrawList::Style& style, std::span<const Vertex> corners, const Pose* toView);

  GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  std::vector<GlVertex> vertices;
  std::vector<uint32_t> indices;
  DrawList::Range blooming[2];
};

}  // namespace kavit
