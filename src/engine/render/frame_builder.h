#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_order.h"
#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"

namespace kavit {

class Camera;
class RenderScene;

/// Works out what a camera sees, without GL. Its memory is reused, so a steady frame allocates nothing.
class FrameBuilder {
 public:
  FrameBuilder(RenderScene& scene, Atlas& atlas) : scene(scene), atlas(atlas), frame(atlas) {}

  /// The world through `camera`, or blackness without one. Valid until the scene or a texture changes. For
  /// `subjectRenderers`, see `Camera::Render`.
  const RenderFrame& Build(const Camera* camera, Vec2i size, bool withScreen,
                           std::span<Renderer* const> subjectRenderers = {});

  /// How many the last frame drew.
  int RendererCount() const { return rendererCount; }

 private:
  void AddLights();
  void AddSubjects(const Camera& camera, std::span<Renderer* const> subjectRenderers);
  void DrawVisible(DrawList& list, DrawOrder& order, std::span<Renderer* const> drawn);
  /// Lists in `visible` what `world` sees of the world, if given, and in `onScreen` what is drawn on the screen, if
  /// asked.
  void Gather(const Camera* world, bool screen);
  /// Notes, for each renderer in `sorted` that covers the view from side to side, what it and those in front of it
  /// hide of the list's view.
  void FindCover(std::span<Renderer* const> sorted, const DrawList& list);

  RenderScene& scene;
  Atlas& atlas;
  RenderFrame frame;
  DrawOrder worldOrder, screenOrder;  ///< Apart, since each remembers its last frame.
  std::vector<Renderer*> visible, onScreen;
  /// Those visible in the world that reach across its view from side to side, which alone may cover it.
  std::vector<Renderer*> spanning;
  /// The covering renderers, the frontmost first, each with where the heights hidden by it and those in front of it
  /// lie in `hidden`.
  struct Cover {
    size_t index;
    uint32_t first, count;
  };
  std::vector<Cover> covers;
  std::vector<Vec2> hidden, ownCover;
  uint64_t gatheredAt = 0;  ///< The scene's count of changes when they were gathered.
  int rendererCount = 0;
};

}  // namespace kavit
