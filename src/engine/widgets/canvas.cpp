#include "engine/widgets/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/widgets/drawing/graphic.h"
#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/text/fonts.h"
#include "engine/widgets/widgets.h"

namespace kavit {
namespace {

constexpr float kSmallestScale = 0.01f;

/// Takes points of `view` to the pixels of a target that shows it.
Pose ViewToPixels(const Rect& view, float pixelsPerUnit) {
  return {.position = -view.min * pixelsPerUnit, .scale = Vec2(pixelsPerUnit)};
}

}  // namespace

Canvas::Canvas(CanvasMode mode) : mode(mode) {
  space = mode == CanvasMode::Screen ? RenderSpace::Screen : RenderSpace::World;
  sortingLayer = mode == CanvasMode::Backdrop ? SortingLayer::Background : SortingLayer::Interface;
}

Pose Canvas::ScreenPose() const {
  if (mode == CanvasMode::World) {
    const Camera* camera = Camera::Main();
    if (!camera) return {.scale = Vec2(0)};
    return ViewToPixels(camera->View(), camera->PixelsPerUnit()).ToWorld(Owner().WorldPose());
  }
  const Vec2 fit = ScreenSize() / glm::max(referenceSize, Vec2(1));
  const float scale = std::max(kSmallestScale, std::min(fit.x, fit.y) * interfaceScale);
  return {.position = ScreenSize() / 2.0f, .scale = Vec2(scale)};
}

void Canvas::Draw(DrawList& list) {
  Pose toPixels = ScreenPose();
  if (mode == CanvasMode::World) {
    toPixels = ViewToPixels(list.View(), list.PixelsPerUnit()).ToWorld(Owner().WorldPose());
  } else if (mode == CanvasMode::Backdrop) {
    const Vec2 target = list.TargetSize();
    toPixels = Pose{.scale = target / ScreenSize()}.ToWorld(toPixels);
  }

  if (paintingFor != placings) FindPainting();

  // Most frames change nothing in most canvases, which then give the shapes that they gave before. What changes is
  // kept only once it has stayed as it is for a frame, so that a canvas that changes all the time costs no more.
  const std::optional<uint64_t> shows = KnownLook();
  // One that shows nothing, as one that only catches the pointer, stays blank however the camera shakes.
  if (shows && BlankLook(*shows, toPixels, list) == blankLook) return;
  const std::optional<uint64_t> look = shows ? std::optional(PlacedLook(*shows, toPixels, list)) : std::nullopt;
  const bool settled = look && *look == seenLook;
  seenLook = look.value_or(0);
  if (settled && *look == paintedLook && list.Replay(painted)) return;
  if (settled) list.StartRecording(painted);
  const bool blank = Paint(list, toPixels) == 0;
  paintedLook = settled && list.StopRecording() ? *look : 0;
  blankLook = shows && blank ? BlankLook(*shows, toPixels, list) : 0;
}

uint64_t Canvas::PlacedLook(uint64_t shows, const Pose& toPixels, const DrawList& list) {
  Fingerprint print;
  print.Add(shows, &list, list.View(), list.TargetSize(), toPixels);
  return print.Value();
}

uint64_t Canvas::BlankLook(uint64_t shows, const Pose& toPixels, const DrawList& list) {
  // Where the shapes would go cannot make them any fewer: only the size of the pixels, which chooses the glyphs.
  Fingerprint print;
  print.Add(shows, list.TargetSize(), list.PixelsPerUnit(), toPixels.angle, toPixels.scale);
  return print.Value();
}

std::optional<uint64_t> Canvas::KnownLook() {
  Widgets& widgets = Service<Widgets>();
  const LookSource source{WidgetChanges::Count(), placings, widgets.Typeface().Generation(),
                          widgets.Corners().Generation()};
  if (knownLook && knownLook->first == source) return knownLook->second;
  const std::optional<uint64_t> look = Look();
  // One that cannot tell, as it moves by itself, is asked again in every frame.
  knownLook.reset();
  if (look) knownLook.emplace(source, *look);
  return look;
}

std::optional<uint64_t> Canvas::Look() const {
  if (material) return std::nullopt;
  Widgets& widgets = Service<Widgets>();
  Fingerprint print;
  // Where each is and what it inherited change only when the layout places them again.
  print.Add(widgets.Typeface().Generation(), widgets.Corners().Generation(), placings);
  for (const uint32_t index : painting) {
    const RectTransform* rect = shown[index];
    if (!rect) return std::nullopt;
    bool known = true;
    if (rect->surveyedMakeup == rect->Owner().Makeup()) {
      for (const Graphic* graphic : rect->graphics) {
        print.Add(graphic);
        known &= graphic->AddLook(print);
      }
    } else {
      rect->Owner().ForEach<Graphic>([&](const Graphic& graphic) {
        print.Add(&graphic, graphic.Running());
        known &= graphic.AddLook(print);
      });
    }
    if (!known) return std::nullopt;
  }
  return print.Value();
}

void Canvas::FindPainting() {
  painting.clear();
  for (uint32_t index = 0; index < shown.size(); ++index) {
    const RectTransform* rect = shown[index];
    if (!rect || rect->State().alpha <= 0 || rect->State().clip.Empty()) continue;
    if (rect->State().clip.Overlaps(BoundsOf(rect->LocalRect(), rect->CanvasPose()))) painting.push_back(index);
  }
  paintingFor = placings;
}

size_t Canvas::Paint(DrawList& list, const Pose& toPixels) {
  Widgets& widgets = Service<Widgets>();
  Painter painter(list, widgets.Typeface(), widgets.Corners(), mode != CanvasMode::World);
  const Rect unclipped = Inherited().clip;
  Rect clip = unclipped;
  for (const uint32_t index : painting) {
    const RectTransform* rect = shown[index];
    if (!rect) continue;
    const Inherited& state = rect->State();
    if (state.clip != clip) {
      if (clip != unclipped) painter.PopClip();
      clip = state.clip;
      painter.Begin(toPixels, 1, true);
      if (clip != unclipped) painter.PushClip(clip);
    }
    painter.Begin(toPixels.ToWorld(rect->CanvasPose()), state.alpha, state.steady);
    rect->Owner().ForEach<Graphic>([&](Graphic& graphic) {
      if (graphic.Running()) graphic.Paint(painter, rect->LocalRect());
    });
  }
  if (clip != unclipped) painter.PopClip();
  return painter.QuadCount();
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  WidgetChanges::Note();
  Service<Widgets>().AddCanvas(*this);
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  WidgetChanges::Note();
  shown.clear();
  reach.clear();
  settledIn.reset();
  placing = 0;
  ++placings;
  painted = {};
  knownLook.reset();
  paintedLook = seenLook = blankLook = 0;
  if (auto* widgets = FindService<Widgets>()) widgets->RemoveCanvas(*this);
}

}  // namespace kavit
