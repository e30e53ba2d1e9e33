/*
 * Paints a finished frame in passes: the textures and vertices go up first, then the lamps and the
 * bloom are drawn into small targets, and then the background, the world, the bloom and vignette,
 * and the screen's own renderers go to the window or a texture. The passes hand pictures on
 * through fixed texture units, where each stays bound until a later pass samples it, so their
 * order matters.
 */
#include "engine/render/gl/gl_painter.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/surface_pattern.h"

namespace kavit {
namespace {

enum Unit { kPagesUnit, kPatternUnit, kLightMapUnit, kSourceUnit };

/// The reduced targets have fixed heights, so that they look and cost the same on any screen.
constexpr int kLightMapHeight = 180, kHaloHeight = 90;
constexpr int kEmissionPerHalo = 4;

/// How much of a lamp's light is lost in full daylight, where all of it would only bleach the scene.
constexpr float kDaylightDamping = 0.87f;

// Keeps the proportions, rounding down: 1920x1080 at height 180 becomes 320x180. The width stays
// between 1 and four times the height, and size.y must not be 0.
Vec2i WithHeight(Vec2i size, int height) { return {std::clamp(size.x * height / size.y, 1, 4 * height), height}; }

void Clear(const Color& color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void BlendPremultiplied() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Rounds both edges instead of the width, so that clips sharing an edge meet without gap or
// overlap: at 10 pixels a unit, 2.24 to 5.06 becomes 22 to 51, 29 wide.
void Scissor(const DrawList& list, const Rect& clip) {
  const Vec2 scale = Vec2(list.TargetSize()) / list.View().Size();
  const Vec2i min = glm::round((clip.min - list.View().min) * scale);
  const Vec2i max = glm::round((clip.max - list.View().min) * scale);
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

/// Light that was added over nothing gets the alpha that it needs to show.
void Unpremultiply(Color32& color) {
  if (color.a == 255) return;
  // With the largest channel as alpha, no quotient passes 255: (100, 50, 0) with alpha 40 becomes
  // (255, 128, 0) with alpha 100. An alpha of 0 here means that all are 0, and would divide by
  // zero below.
  const uint8_t alpha = std::max({color.r, color.g, color.b, color.a});
  if (alpha == 0) return;
  const auto scaled = [&](uint8_t channel) { return uint8_t((channel * 255 + alpha / 2) / alpha); };
  color = {scaled(color.r), scaled(color.g), scaled(color.b), alpha};
}

}  // namespace

GlPainter::GlPainter(Atlas& atlas) : atlas(atlas) {
  glGenVertexArrays(1, &noVertices);
  pattern = MakeGlTexture(GL_TEXTURE0 + kPatternUnit, GL_TEXTURE_2D);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSurfacePatternSize, kSurfacePatternSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               MakeSurfacePattern().data());
  glDisable(GL_DITHER);
}

GlPainter::~GlPainter() {
  glDeleteVertexArrays(1, &noVertices);
  glDeleteTextures(1, &pattern);
  glDeleteTextures(1, &pages);
}

void GlPainter::PaintToWindow(const RenderFrame& frame) { Paint(frame, nullptr); }

// Reads back from the target that Paint leaves bound. The area comes from the picture, so its size
// must be the frame's target size; GL gives the bottom row first.
void GlPainter::PaintToTexture(const RenderFrame& frame, Texture& picture) {
  Paint(frame, &readback);
  const std::span pixels = picture.EditPixels();
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Every pass keeps the alpha of what is behind it where that is whole, so over an opaque background each pixel is
  // opaque already, and the screen's picture need not be gone through again.
  if (frame.background.a < 1) std::ranges::for_each(pixels, Unpremultiply);
}

void GlPainter::Paint(const RenderFrame& frame, GlTarget* target) {
  UploadTextures();
  worldBuffer.Fill(frame.world, frame.HasBloom());
  screenBuffer.Fill(frame.screen, false);
  if (frame.HasLamps()) PaintLamps(frame.lamps);
  if (frame.HasBloom()) PaintBloom(frame.world);

  const Vec2i size = frame.world.TargetSize();
  if (target) {
    target->Bind(size);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The reduced passes have left their own, smaller viewports.
    glViewport(0, 0, size.x, size.y);
  }
  Clear(frame.background);
  PaintBatches(frame.world, worldBuffer, frame.HasLamps() ? kLights : kPlain, frame.ambient);
  Finish(frame);
  PaintBatches(frame.screen, screenBuffer, kPlain, kWhite);
}

void GlPainter::UploadTextures() {
  glActiveTexture(GL_TEXTURE0 + kPagesUnit);
  const int needed = std::max(atlas.PageCount(), 1);
  // Grows as soon as a page lacks room, but shrinks only at a quarter of the capacity, so that a
  // wavering count does not remake the array: of 8 layers, 3 pages keep it and 2 replace it. A new
  // array is empty, hence the new storage number for the atlas.
  if (needed > pageCapacity || needed * 4 <= pageCapacity) {
    glDeleteTextures(1, &pages);
    pages = MakeGlTexture(GL_TEXTURE0 + kPagesUnit, GL_TEXTURE_2D_ARRAY);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, Atlas::kPageSize, Atlas::kPageSize, needed);
    pageCapacity = needed;
    ++pageStorage;
  }
  atlas.Upload(pageStorage, [](int page, PixelRect area, const Color32* texels) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, area.x, area.y, page, area.width, area.height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    texels);
  });
}

void GlPainter::PaintLamps(const DrawList& lamps) {
  lampBuffer.Fill(lamps, false);
  lightMap.Bind(WithHeight(lamps.TargetSize(), kLightMapHeight));
  Clear(kClear);
  PaintBatches(lamps, lampBuffer, kPlain, kWhite);
  lightMap.BindTexture(GL_TEXTURE0 + kLightMapUnit);
}

// What shines is drawn again, small and alone. A threshold on the finished picture would cost more passes, and would
// take a pale sky for a flame.
void GlPainter::PaintBloom(const DrawList& world) {
  const Vec2i size = WithHeight(world.TargetSize(), kHaloHeight);
  emission.Bind(size * kEmissionPerHalo);
  Clear(kClear);
  BlendPremultiplied();
  for (const bool effects : {true, false}) {
    if (!worldBuffer.HasBlooming(effects)) continue;
    UseSurfaceProgram(kEmission | (effects ? kEffects : kPlain), world.View(), kWhite);
    worldBuffer.DrawBlooming(effects);
  }

  // The filters overwrite every pixel, so their targets need no clearing. The blur goes across
  // into a second target and then down into the first, since a texture cannot be read while it is
  // drawn into.
  glDisable(GL_BLEND);
  const Vec2 texel = 1.f / Vec2(size);
  halo.Bind(size);
  Filter(shrink, emission, texel / float(kEmissionPerHalo));
  haloAcross.Bind(size);
  Filter(blur, halo, {texel.x, 0});
  halo.Bind(size);
  Filter(blur, haloAcross, {0, texel.y});
  // The last filter left the other target on this unit, and Finish reads the halo from it.
  halo.BindTexture(GL_TEXTURE0 + kSourceUnit);
}

void GlPainter::PaintBatches(const DrawList& list, const SurfaceBuffer& buffer, int variant, const Color& ambient) {
  BlendPremultiplied();
  std::optional<bool> effects;
  for (const DrawList::Batch& batch : list.Batches()) {
    // Empty at first, so the first batch always sets a program; later ones do so only when the
    // flag changes.
    if (effects != batch.effects)
      UseSurfaceProgram(variant | (batch.effects ? kEffects : kPlain), list.View(), ambient);
    effects = batch.effects;
    if (batch.clip != list.View()) Scissor(list, batch.clip);
    buffer.Draw(batch.indices);
    // Left on, the scissor would also cut the next batch and the next Clear.
    glDisable(GL_SCISSOR_TEST);
  }
}

void GlPainter::Finish(const RenderFrame& frame) {
  if (!frame.HasBloom() && frame.vignette <= 0) return;
  GlProgram& program = frame.HasBloom() ? bloomAndVignette : vignetteOnly;
  program.Use();
  glUniform1i(program.Uniform("source"), kSourceUnit);
  glUniform1f(program.Uniform("bloom"), frame.bloom);
  glUniform1f(program.Uniform("vignette"), frame.vignette);
  // Adds the shader's colour to the picture times the shader's alpha, and keeps the picture's
  // alpha: 0.1 with alpha 0.5 over 0.6 gives 0.4. Blending is still on from painting the world,
  // which must come first.
  glBlendFuncSeparate(GL_ONE, GL_SRC_ALPHA, GL_ZERO, GL_ONE);
  CoverTarget();
}

void GlPainter::UseSurfaceProgram(int variant, const Rect& view, const Color& ambient) {
  std::optional<GlProgram>& program = surfacePrograms[variant];
  if (!program) {
    // The page size gets its ".0" because GLSL ES does not turn integers into floats by itself.
    std::string defines =
        fmt::format("#define PAGE_SIZE {}.0\n#define PATTERN_SIZE {}\n", Atlas::kPageSize, kSurfacePatternSize);
    if (variant & kEffects) defines += "#define EFFECTS\n";
    if (variant & kLights) defines += "#define LIGHTS\n";
    if (variant & kEmission) defines += "#define EMISSION\n";
    program.emplace("surface.vert", "surface.frag", defines);
  }
  program->Use();
  glUniform1i(program->Uniform("pages"), kPagesUnit);
  glUniform1i(program->Uniform("pattern"), kPatternUnit);
  glUniform1i(program->Uniform("lightMap"), kLightMapUnit);

  // Subtracting the centre and multiplying by the scale takes the view to GL's -1 to 1: for 0 to
  // 16, the centre is 8 and the scale 0.125, so 16 gives 1.
  const Vec2 centre = view.Center(), scale = 2.f / view.Size();
  glUniform4f(program->Uniform("view"), centre.x, centre.y, scale.x, scale.y);
  glUniform3f(program->Uniform("ambient"), ambient.r, ambient.g, ambient.b);
  // The mean of the ambient channels: at 0 lamps keep their full gain, at 0.5 0.565 of it, and at
  // 1 or more 0.13.
  const float daylight = std::clamp((ambient.r + ambient.g + ambient.b) / 3, 0.f, 1.f);
  glUniform1f(program->Uniform("lampGain"), (1 - kDaylightDamping * daylight) / RenderFrame::kLightMapScale);
}

// The caller binds the target first, and it must not be the source.
void GlPainter::Filter(GlProgram& program, const GlTarget& source, Vec2 stride) {
  program.Use();
  source.BindTexture(GL_TEXTURE0 + kSourceUnit);
  glUniform1i(program.Uniform("source"), kSourceUnit);
  glUniform2f(program.Uniform("stride"), stride.x, stride.y);
  CoverTarget();
}

// Draws one triangle with no vertex data, so the vertex shader has only the vertex's number to
// place it by.
void GlPainter::CoverTarget() {
  glBindVertexArray(noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace kavit
