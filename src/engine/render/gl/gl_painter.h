#pragma once

#include <optional>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/surface_buffer.h"
#include "engine/render/render_frame.h"

namespace kavit {

/// Turns frames into pixels. Needs a current GL ES 3 context for as long as it lives.
class GlPainter {
 public:
  explicit GlPainter(Atlas& atlas);
  GlPainter(const GlPainter&) = delete;
  ~GlPainter();

  void PaintToWindow(const RenderFrame& frame);
  /// `picture` has the frame's size.
  void PaintToTexture(const RenderFrame& frame, Texture& picture);

 private:
  /// Bits that pick a variant of the surface shader.
  enum Variant { kPlain = 0, kEffects = 1, kLights = 2, kEmission = 4, kVariants = 8 };

  /// A null target is the window.
  void Paint(const RenderFrame& frame, GlTarget* target);
  void UploadTextures();
  void PaintLamps(const DrawList& lamps);
  void PaintBloom(const DrawList& world);
  void PaintBatches(const DrawList& list, const SurfaceBuffer& buffer, int variant, const Color& ambient);
  void Finish(const RenderFrame& frame);
  void UseSurfaceProgram(int variant, const Rect& view, const Color& ambient);
  void Filter(GlProgram& program, const GlTarget& source, Vec2 stride);
  void CoverTarget();

  Atlas& atlas;
  GLuint pages = 0, pattern = 0, noVertices = 0;
  int pageCapacity = 0;
  uint64_t pageStorage = 0;

  std::optional<GlProgram> surfacePrograms[kVariants];
  GlProgram shrink{"screen.vert", "shrink.frag"};
  GlProgram blur{"screen.vert", "blur.frag"};
  GlProgram vignetteOnly{"screen.vert", "finish.frag"};
  GlProgram bloomAndVignette{"screen.vert", "finish.frag", "#define BLOOM\n"};

  SurfaceBuffer lampBuffer, worldBuffer, screenBuffer;
  GlTarget lightMap, emission, halo, haloAcross, readback;
};

}  // namespace kavit
