/*
 * Builds frames from the scene and has them painted to the window or into a texture. Screen,
 * screenshots and target textures all go through one shared builder, and each frame is painted
 * before the next is built. The painter is made when first asked for, so a run that never needs
 * pixels makes none.
 */
#include "engine/render/graphics.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/gl/gl_painter.h"
#include "engine/render/render_scene.h"

namespace kavit {

struct Graphics::Pipeline {
  explicit Pipeline(RenderScene& scene) : scene(scene), builder(scene, atlas) {}

  GlPainter& Painter() { return painter ? *painter : painter.emplace(atlas); }

  RenderScene& scene;
  Atlas atlas;
  FrameBuilder builder;
  // It refers to the atlas, so it is declared after it and destroyed before it.
  std::optional<GlPainter> painter;
};

Graphics::Graphics(RenderScene& scene) : pipeline(std::make_unique<Pipeline>(scene)) {}

// Defined here because `unique_ptr` can only delete `Pipeline` where the type is complete.
Graphics::~Graphics() = default;

// A size of 0 x 0 becomes 1 x 1, so that no later step meets an empty screen.
void Graphics::SetScreenSize(int width, int height) { screenSize = glm::max(Vec2i(width, height), 1); }

const RenderFrame& Graphics::BuildForScreen() {
  const RenderFrame& frame = pipeline->builder.Build(pipeline->scene.MainCamera(), screenSize, true);
  stats = {.renderers = pipeline->builder.RendererCount(), .atlasPages = pipeline->atlas.PageCount()};
  for (const DrawList* list : {&frame.lamps, &frame.world, &frame.screen}) {
    stats.drawCalls += int(list->Batches().size());
    stats.triangles += int(list->IndexCount() / 3);
  }
  return frame;
}

void Graphics::DrawFrame() {
  // Reading the wish also clears it, so one request gives one picture.
  const bool paintPicture = std::exchange(pictureWanted, false);
  // This comes before the screen is built, as it uses the same builder, and so that the screen can
  // show the new pictures.
  if (toWindow || paintPicture) RenderTargetTextures();
  const RenderFrame& frame = BuildForScreen();
  if (toWindow) pipeline->Painter().PaintToWindow(frame);
  if (paintPicture) PaintPicture(frame);
}

void Graphics::PaintPicture(const RenderFrame& frame) {
  // The last one is painted over unless somebody still holds it.
  if (!picture || picture.use_count() > 1 || picture->Size() != Vec2(screenSize)) {
    picture = MakeTexture(screenSize.x, screenSize.y);
  }
  pipeline->Painter().PaintToTexture(frame, *picture);
}

TexturePtr Graphics::Screenshot() {
  RenderTargetTextures();
  TexturePtr picture = MakeTexture(screenSize.x, screenSize.y);
  pipeline->Painter().PaintToTexture(BuildForScreen(), *picture);
  return picture;
}

void Graphics::Render(const Camera& camera, Texture& picture, std::span<Renderer* const> subjectRenderers) {
  const RenderFrame& frame = pipeline->builder.Build(&camera, picture.Size(), false, subjectRenderers);
  pipeline->Painter().PaintToTexture(frame, picture);
}

void Graphics::RenderTargetTextures() {
  for (const Camera* camera : pipeline->scene.cameras) {
    if (camera->targetTexture) Render(*camera, *camera->targetTexture);
  }
}

}  // namespace kavit
