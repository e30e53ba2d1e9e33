/*
 * Draws a sheet with the frames laid over it, and edits those frames in place. They live in the
 * shared Textures, so a moved or resized frame changes there at once, and this view keeps only the
 * index of the selected one. Both edits go through SetArea, in sheet pixels.
 */
#include "mods/editor/multiple_texture_select.h"

#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/theme.h"

namespace kavit {
namespace {

constexpr Color kIdleFrame = Color::Hex(0x69ff69, 0.45f);

Rect AreaOf(const PixelRect& frame) { return Rect::FromSize(Vec2(frame.x, frame.y), Vec2(frame.width, frame.height)); }

}  // namespace

MultipleTextureSelect::MultipleTextureSelect(MultipleTextureSelectMode mode) : mode(mode) {
  minZoom = 4;
  maxZoom = reach = 2 * kMaxPickedSide;
  Rect all = AreaOf(Textures::Instance().sheets[mode].rect);
  for (const PixelRect& frame : Textures::Instance().frames) all = all.Union(AreaOf(frame));
  // Glide shows 1.4 times what is asked for, so 0.8 leaves a narrow margin: where the height
  // decides, 100 becomes 80, and 112 are shown.
  Show(Rect::Around(all.Center(), all.Size() * 0.8f));
}

Rect MultipleTextureSelect::SelectedArea() const { return AreaOf(SelectedFrame()); }

void MultipleTextureSelect::SetArea(const Rect& area) {
  // The casts drop fractions, so the callers snap to whole pixels first.
  SelectedFrame() = {int(area.min.x), int(area.min.y), int(area.Width()), int(area.Height())};
}

void MultipleTextureSelect::MoveFrame(Vec2 center) {
  const Vec2 size = SelectedArea().Size();
  SetArea(Rect::FromSize(Snap(center - size / 2.0f, 1), size));
}

void MultipleTextureSelect::DragCorner(Vec2i corner, Vec2 point) {
  SetArea(WithSideAt(SelectedArea(), corner, Snap(point, 1), 1));
}

void MultipleTextureSelect::OnClick(const PointerEvent& event) {
  const std::vector<PixelRect>& frames = Textures::Instance().frames;
  // From the next one on, so that repeated taps go through frames that lie on each other.
  for (size_t step = 1; step <= frames.size(); ++step) {
    // With three frames and index 1 selected, the order is 2, 0, 1: the selected one comes last,
    // and stays if no other lies there.
    const size_t index = (selected + step) % frames.size();
    if (!AreaOf(frames[index]).Contains(FromScreen(event.position))) continue;
    selected = int(index);
    return;
  }
}

void MultipleTextureSelect::PaintPlane(Painter& painter, const Rect& box) {
  const Sprite& sheet = Textures::Instance().sheets[mode];
  const Rect paper = ToLocal(AreaOf(sheet.rect));
  painter.Fill(paper, theme::kLine);
  painter.Picture(paper, sheet, kWhite);
  PaintGrid(painter, paper.Intersection(box), 1, 0.12f);
  for (const PixelRect& frame : Textures::Instance().frames) painter.Outline(ToLocal(AreaOf(frame)), kIdleFrame, 0, 2);
  painter.Outline(ToLocal(SelectedArea()).Grown(Vec2(3)), kWhite, 0, 3);
}

}  // namespace kavit
