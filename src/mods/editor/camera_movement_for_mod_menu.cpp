/*
 * Frames and paints the edited thing, and turns taps into a choice of part. The base class handles
 * each pointer event first, then the overrides here update the pending part, which is only a
 * preview: pressing sets it, and dragging or lifting clears it. The lasting choice belongs to
 * ModMenuGlobalSettings and changes in OnClick.
 */
#include "mods/editor/camera_movement_for_mod_menu.h"

#include "core/body/properties.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/drawing/painter.h"
#include "mods/editor/mod_menu_global_settings.h"

namespace kavit {
namespace {

constexpr float kTapReach = 0.2f;
constexpr float kUnselectedAlpha = 0.55f, kPendingAlpha = 0.8f;
constexpr float kYardstickGap = 0.25f;
constexpr Color kYardstickColor = kWhite.WithAlpha(0.3f);

std::vector<SpriteRenderer*> PicturesOf(const Object& root) {
  std::vector<SpriteRenderer*> pictures = root.GetAllInChildren<SpriteRenderer>(Inactive::Include);
  // PlaceOf reads the sprite's bounds, so a renderer without a sprite must not get through.
  std::erase_if(pictures, [](const SpriteRenderer* picture) { return !picture->sprite; });
  // Painting follows this order, so higher sorting orders cover lower ones. The sort is stable, so
  // pictures with equal orders do not swap places.
  std::ranges::stable_sort(pictures, {}, &SpriteRenderer::sortingOrder);
  return pictures;
}

Rect PlaceOf(const SpriteRenderer& picture) { return BoundsOf(picture.sprite.Bounds(), picture.Owner().WorldPose()); }

Rect BoxAround(const Object& root) {
  // Starts as a point, so a root without pictures gives a box of no size at its own position.
  Rect all{root.Position(), root.Position()};
  for (const SpriteRenderer* picture : PicturesOf(root)) all = all.Union(PlaceOf(*picture));
  return all;
}

}  // namespace

CameraMovementForModMenu::CameraMovementForModMenu() {
  SceneServices().Bind(*this);
  maxZoom = 20;  // The largest picture fits, at the game's own pixel size.
}

void CameraMovementForModMenu::ShowAll() { Show(BoxAround(*ModMenuGlobalSettings::Instance().selectedObjectRoot)); }

void CameraMovementForModMenu::ShowSelected() {
  const auto& editor = ModMenuGlobalSettings::Instance();
  const Rect part = PlaceOf(editor.selectedObject->Require<SpriteRenderer>());
  // A figure's part gets a margin of 0.2 on each side, so one 0.4 wide is framed as 0.8.
  Show(editor.IsLiving() ? part.Grown(Vec2(kTapReach)) : part);
}

void CameraMovementForModMenu::ShowScale() {
  const auto& editor = ModMenuGlobalSettings::Instance();
  if (editor.IsLiving()) return ShowAll();
  Show(BoxAround(*editor.selectedObjectRoot).Union(YardstickPlace()));
}

/// To the left of the thing, on the same ground.
Rect CameraMovementForModMenu::YardstickPlace() const {
  const Rect thing = BoxAround(*ModMenuGlobalSettings::Instance().selectedObjectRoot);
  // If the thing begins at x = -1 and the yardstick is 0.5 wide, it spans -1.75 to -1.25.
  return Rect::FromSize(thing.min - Vec2(kYardstickGap + yardstick.Size().x, 0), yardstick.Size());
}

Object* CameraMovementForModMenu::PartAt(Vec2 point) const {
  auto& editor = ModMenuGlobalSettings::Instance();
  if (!editor.IsLiving()) return nullptr;
  Object* nearest = nullptr;
  float least = INFINITY;
  for (Object* part : editor.Parts()) {
    const float distance = Distance(part->Position(), point);
    const bool isHit = distance <= kTapReach || PlaceOf(part->Require<SpriteRenderer>()).Contains(point);
    // Where parts overlap, the one whose position is nearest wins, not the one in front: a point
    // 0.3 from one and 0.1 from the other chooses the latter.
    if (!isHit || distance >= least) continue;
    nearest = part;
    least = distance;
  }
  return nearest;
}

void CameraMovementForModMenu::OnPointerDown(const PointerEvent& event) {
  PanZoomView::OnPointerDown(event);
  // Asked after the base class has handled the press. With a second finger down there is no
  // pending part.
  Object* part = Fingers() == 1 ? PartAt(FromScreen(event.position)) : nullptr;
  // The part already selected is not marked, since a tap on it changes nothing.
  selectedObject = part != ModMenuGlobalSettings::Instance().selectedObject ? part : nullptr;
}

void CameraMovementForModMenu::OnPointerUp(const PointerEvent& event) {
  PanZoomView::OnPointerUp(event);
  selectedObject = nullptr;
}

void CameraMovementForModMenu::OnDrag(const PointerEvent& event) {
  PanZoomView::OnDrag(event);
  selectedObject = nullptr;
}

void CameraMovementForModMenu::OnClick(const PointerEvent& event) {
  auto& editor = ModMenuGlobalSettings::Instance();
  // Looked up afresh, so it does not matter whether OnPointerUp has already cleared the pending
  // part.
  Object* part = PartAt(FromScreen(event.position));
  if (part && part != editor.selectedObject) editor.Select(part);
}

void CameraMovementForModMenu::PaintPlane(Painter& painter, const Rect& box) {
  PaintGrid(painter, box, 0.1f, 0.035f);
  PaintGrid(painter, box, 1, 0.08f);
  const auto& editor = ModMenuGlobalSettings::Instance();
  if (!editor.selectedObjectRoot) return;

  if (!editor.IsLiving()) painter.Picture(ToLocal(YardstickPlace()), yardstick, kYardstickColor);
  for (const SpriteRenderer* picture : PicturesOf(*editor.selectedObjectRoot)) {
    const auto* part = picture->Owner().GetInParents<Properties>();
    // A picture with no Properties above it belongs to no part and is painted as unselected.
    const bool isSelected = part && &part->Owner() == editor.selectedObject;
    const bool isPending = part && &part->Owner() == selectedObject;
    Material look{.lit = false};
    if (isSelected && showsGlow) look = {.glow = 1, .glowMap = part->meltMap ? part->meltMap : nowhere, .lit = false};
    painter.Picture(ToLocal(PlaceOf(*picture)), picture->sprite,
                    kWhite.WithAlpha(isSelected  ? 1
                                     : isPending ? kPendingAlpha
                                                 : kUnselectedAlpha),
                    &look);
  }
}

}  // namespace kavit
