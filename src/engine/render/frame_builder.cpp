#include "engine/render/frame_builder.h"

#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/render_scene.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/prefetch.h"

namespace kavit {
namespace {

void DrawMasked(Renderer& renderer, DrawList& list) {
  list.StartRenderer(renderer.material.get());
  if (renderer.maskInteraction != MaskInteraction::None) {
    const bool inside = renderer.maskInteraction == MaskInteraction::VisibleInside;
    const SpriteMask* mask = SpriteMask::Over(renderer.Owner());
    const bool masked = mask && mask->Apply(list, inside);
    if (inside && !masked) return;
  }
  Guarded(renderer, [&] { renderer.Draw(list); });
}

template <class List>
void PrefetchRenderers(const List& renderers, size_t index) {
  Prefetch(Ahead(renderers, index, kFarAhead), 4);
  if (const Renderer* next = Ahead(renderers, index, kNearAhead)) Prefetch(&next->Owner(), 4);
}

}  // namespace

const RenderFrame& FrameBuilder::Build(const Camera* camera, Vec2i size, bool withScreen) {
  atlas.BeginFrame();
  rendererCount = 0;
  const Rect screen{{0, 0}, size};
  const Rect view = camera ? camera->ViewFor(size) : screen;
  frame.lamps.Begin(view, size);
  frame.world.Begin(view, size);
  frame.screen.Begin(screen, size);

  const auto* post = camera ? camera->Get<PostProcessing>() : nullptr;
  if (post && !post->Enabled()) post = nullptr;
  frame.bloom = post && post->bloom ? post->bloomIntensity : 0;
  frame.vignette = post && post->vignette ? post->vignetteIntensity : 0;
  frame.background = camera ? camera->backgroundColor : kBlack;

  if (camera && !camera->subjects.empty()) {
    AddSubjects(*camera);
  } else {
    AddLights();
    if (camera) AddRenderers(frame.world, RenderSpace::World, camera->cullingMask);
  }
  if (withScreen) AddRenderers(frame.screen, RenderSpace::Screen, ~0u);
  return frame;
}

void FrameBuilder::AddLights() {
  std::optional<Color> ambient;
  for (const Light2D* light : scene.lights) {
    if (light->kind == LightKind::Global) {
      ambient = ambient.value_or(kBlack) + light->color * light->intensity;
    } else {
      light->Draw(frame.lamps);
    }
  }
  frame.ambient = ambient.value_or(kWhite);
  frame.lamps.End();
}

void FrameBuilder::AddRenderers(DrawList& list, RenderSpace space, uint32_t layers) {
  visible.clear();
  const auto& all = scene.Renderers();
  for (size_t i = 0; i < all.size(); ++i) {
    PrefetchRenderers(all, i);
    Renderer* renderer = all[i];
    if (renderer->space != space || !(layers >> (renderer->Owner().Layer() & 31) & 1)) continue;
    if (space == RenderSpace::Screen || renderer->Bounds().Overlaps(list.View())) visible.push_back(renderer);
  }
  DrawVisible(list, space == RenderSpace::Screen ? screenOrder : worldOrder);
}

void FrameBuilder::AddSubjects(const Camera& camera) {
  frame.ambient = kWhite;
  frame.lamps.End();
  visible.clear();
  for (const Object* subject : camera.subjects) {
    if (!subject) continue;
    subject->ForEachInChildren<Renderer>([this](Renderer& renderer) {
      if (renderer.Running() && renderer.space == RenderSpace::World) visible.push_back(&renderer);
    });
  }
  DrawVisible(frame.world, worldOrder);
}

void FrameBuilder::DrawVisible(DrawList& list, DrawOrder& order) {
  const std::span<Renderer* const> sorted = order.Sort(visible, scene.groups);
  for (size_t i = 0; i < sorted.size(); ++i) {
    PrefetchRenderers(sorted, i);
    if (const Renderer* next = Ahead(sorted, i, kNearAhead)) {
      Prefetch(next->material.get());
      next->PrefetchDrawn();
    }
    DrawMasked(*sorted[i], list);
  }
  rendererCount += int(visible.size());
  list.End();
}

}  // namespace kavit
