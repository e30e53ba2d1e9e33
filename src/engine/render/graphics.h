#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace kavit {

class Camera;
class Renderer;
class RenderScene;
struct RenderFrame;

/// What the last frame for the screen took.
struct RenderStats {
  int drawCalls = 0;  ///< Batches of lamps, world and screen; bloom and vignette add at most six passes.
  int renderers = 0;  ///< Those in view.
  int triangles = 0;
  int atlasPages = 0;
};

/// The app's drawing service. It first touches GL when pixels are needed; from then on, and until it is destroyed, the
/// same GL ES 3 context must be current.
class Graphics {
 public:
  /// Frames go to the window's back buffer, which the caller swaps. Otherwise GL draws only when pixels are read.
  bool toWindow = false;

  explicit Graphics(RenderScene& scene);
  ~Graphics();

  void SetScreenSize(int width, int height);
  Vec2 ScreenSize() const { return screenSize; }

  /// Builds and counts the frame's batches, and with `toWindow` draws them. If a picture was asked for, it paints them
  /// into that too: once the frame is over, what it drew may be freed, so it is painted now or not at all.
  void DrawFrame();
  /// Asks the next `DrawFrame` to paint a picture of the screen, which then stays until another is painted.
  void PaintNextFrame() { pictureWanted = true; }
  /// The screen as the last frame that was asked for drew it, or null if none was.
  const TexturePtr& LastPicture() const { return picture; }
  /// The screen as it would look now, with its widgets, built apart from any frame.
  TexturePtr Screenshot();
  /// Draws what `camera` sees into `picture`, now: see `Camera::Render`.
  void Render(const Camera& camera, Texture& picture, std::span<Renderer* const> subjectRenderers = {});

  const RenderStats& Stats() const { return stats; }

 private:
  struct Pipeline;

  const RenderFrame& BuildForScreen();
  void RenderTargetTextures();
  void PaintPicture(const RenderFrame& frame);

  Vec2i screenSize{1280, 720};
  RenderStats stats;
  bool pictureWanted = false;
  TexturePtr picture;
  std::unique_ptr<Pipeline> pipeline;
};

}  // namespace kavit
