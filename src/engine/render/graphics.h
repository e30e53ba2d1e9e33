#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace kavit {

class Camera;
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

  /// Builds and counts the frame's batches, and with `toWindow` draws them.
  void DrawFrame();
  /// The screen as it would look now, with its widgets.
  TexturePtr Screenshot();
  /// Draws what `camera` sees into `picture`, now.
  void Render(const Camera& camera, Texture& picture);

  const RenderStats& Stats() const { return stats; }

 private:
  struct Pipeline;

  const RenderFrame& BuildForScreen();
  void RenderTargetTextures();

  Vec2i screenSize{1280, 720};
  RenderStats stats;
  std::unique_ptr<Pipeline> pipeline;
};

}  // namespace kavit
