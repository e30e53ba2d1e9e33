#include "engine/render/frame_builder.h"

#include <algorithm>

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

/// Whether a renderer with these bounds reaches across the view from side to side, as a cover must.
bool Spans(const Rect& bounds, const Rect& view) { return bounds.min.x <= view.min.x && bounds.max.x >= view.max.x; }

/// One of 64 bits for a renderer, so that a mask of those of a few tells most others at once that they are not among
/// them.
uint64_t BitOf(const Renderer* renderer) {
  return uint64_t(1) << ((reinterpret_cast<uintptr_t>(renderer) >> 4) * 0x9e3779b97f4a7c15ull >> 58);
}

template <class List>
void PrefetchRenderers(const List& renderers, size_t index) {
  Prefetch(Ahead(renderers, index, kFarAhead), 4);
  if (const Renderer* next = Ahead(renderers, index, kNearAhead)) Prefetch(&next->Owner(), 4);
}

}  // namespace

const RenderFrame& FrameBuilder::Build(const Camera* camera, Vec2i size, bool withScreen,
                                       std::span<Renderer* const> subjectRenderers) {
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

  if (camera && (!camera->subjects.empty() || !subjectRenderers.empty())) {
    AddSubjects(*camera, subjectRenderers);
    if (withScreen) Gather(nullptr, true);
  } else {
    AddLights();
    Gather(camera, withScreen);
    if (camera) DrawVisible(frame.world, worldOrder, visible);
  }
  if (withScreen) {
    // Drawing the world may have changed which renderers there are, which the screen's must then be told again.
    if (scene.Changes() != gatheredAt) Gather(nullptr, true);
    DrawVisible(frame.screen, screenOrder, onScreen);
  }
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

// One pass finds what both the world and the screen draw: most renderers are in the world, and the screen's few would
// otherwise be looked for among all of them again.
void FrameBuilder::Gather(const Camera* world, bool screen) {
  visible.clear();
  onScreen.clear();
  spanning.clear();
  const Rect& view = frame.world.View();
  const uint32_t layers = world ? world->cullingMask : 0;
  const auto& all = scene.Renderers();
  // Only a sort without groups can tell from the notes that nothing has changed: with them, they would go unread.
  const bool noting = world && scene.groups.empty();
  if (noting) worldOrder.BeginNoting();
  for (size_t i = 0; i < all.size(); ++i) {
    PrefetchRenderers(all, i);
    Renderer* renderer = all[i];
    if (renderer->space == RenderSpace::Screen) {
      if (screen) onScreen.push_back(renderer);
    } else if (layers >> (renderer->Owner().Layer() & 31) & 1) {
      if (const Rect bounds = renderer->Bounds(); bounds.Overlaps(view)) {
        visible.push_back(renderer);
        if (noting) worldOrder.Note(*renderer);
        if (Spans(bounds, view)) spanning.push_back(renderer);
      }
    }
  }
  gatheredAt = scene.Changes();
}

void FrameBuilder::AddSubjects(const Camera& camera, std::span<Renderer* const> subjectRenderers) {
  frame.ambient = kWhite;
  frame.lamps.End();
  visible.clear();
  spanning.clear();
  const Rect& view = frame.world.View();
  const auto add = [&](Renderer& renderer) {
    if (!renderer.Running() || renderer.space != RenderSpace::World) return;
    visible.push_back(&renderer);
    if (Spans(renderer.Bounds(), view)) spanning.push_back(&renderer);
  };
  if (!subjectRenderers.empty()) {
    for (Renderer* renderer : subjectRenderers) add(*renderer);
  } else {
    for (const Object* subject : camera.subjects)
      if (subject) subject->ForEachInChildren<Renderer>(add);
  }
  DrawVisible(frame.world, worldOrder, visible);
}

void FrameBuilder::DrawVisible(DrawList& list, DrawOrder& order, std::span<Renderer* const> drawn) {
  const std::span<Renderer* const> sorted = order.Sort(drawn, scene.groups);
  covers.clear();
  if (&list == &frame.world) FindCover(sorted, list);
  // What the covering renderers in front of the one drawn hide: the nearest's note holds all of theirs.
  size_t inFront = covers.size();
  const auto hiddenBehind = [&](size_t count) {
    return count > 0 ? std::span(hidden).subspan(covers[count - 1].first, covers[count - 1].count)
                     : std::span<const Vec2>{};
  };
  list.HideBands(hiddenBehind(inFront));
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (inFront > 0 && covers[inFront - 1].index <= i) {
      while (inFront > 0 && covers[inFront - 1].index <= i) --inFront;
      list.HideBands(hiddenBehind(inFront));
    }
    PrefetchRenderers(sorted, i);
    if (const Renderer* next = Ahead(sorted, i, kNearAhead)) {
      Prefetch(next->material.get());
      next->PrefetchDrawn();
    }
    DrawMasked(*sorted[i], list);
  }
  rendererCount += int(drawn.size());
  list.HideBands({});
  list.End();
}

void FrameBuilder::FindCover(std::span<Renderer* const> sorted, const DrawList& list) {
  constexpr float kMarginPixels = 2;  // Where a covering picture's edge is blended with what lies behind it.
  const Rect& view = list.View();
  const float margin = kMarginPixels * view.Height() / float(list.TargetSize().y);
  hidden.clear();
  if (spanning.empty()) return;
  // Only those few are looked at: the others' pictures and poses stay unread, as they are read again to be drawn.
  std::ranges::sort(spanning);
  uint64_t mask = 0;
  for (const Renderer* renderer : spanning) mask |= BitOf(renderer);
  for (size_t i = sorted.size(); i-- > 0;) {
    if (!(mask & BitOf(sorted[i])) || !std::ranges::binary_search(spanning, sorted[i])) continue;
    ownCover.clear();
    sorted[i]->AddCover(view, margin, ownCover);
    if (ownCover.empty()) continue;
    // The union with what those in front hide, lowest first.
    const auto first = uint32_t(hidden.size());
    if (!covers.empty()) {
      const Cover& inFront = covers.back();
      ownCover.insert(ownCover.end(), hidden.begin() + inFront.first, hidden.begin() + inFront.first + inFront.count);
    }
    std::ranges::sort(ownCover, {}, [](Vec2 band) { return band.x; });
    for (const Vec2 band : ownCover) {
      if (hidden.size() > first && band.x <= hidden.back().y) {
        hidden.back().y = std::max(hidden.back().y, band.y);
      } else {
        hidden.push_back(band);
      }
    }
    covers.push_back({i, first, uint32_t(hidden.size()) - first});
  }
}

}  // namespace kavit
