#include "mods/editor/camera_movement_for_mod_menu.h"

#include "core/body/properties.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/widgets/drawing/painter.h"
#include "mods/editor/mod_menu_global_settings.h"

namespace kavit {
namespace {

constexpr float kTapReach = 0.2f;
constexpr float kUnselectedAlpha = 0.55f;
constexpr float kYardstickGap = 0.35f;

std::vector<SpriteRenderer*> PicturesOf(const Object& root) {
  std::vector<SpriteRenderer*> pictures = root.GetAllInChildren<SpriteRenderer>(Inactive::Include);
  std::erase_if(pictures, [](const SpriteRenderer* picture) { return !picture->sprite; });
  std::ranges::stable_sort(pictures, {}, &SpriteRenderer::sortingOrder);
  return pictures;
}

Rect Moved(const Rect& box, Vec2 by) { return {box.min + by, box.max + by}; }

Rect PlaceOf(const SpriteRenderer& picture) { return Moved(picture.sprite.Bounds(), picture.Owner().Position()); }

Rect BoxAround(const Object& root) {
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
  Show(editor.IsLiving() ? part.Grown(Vec2(kTapReach)) : part);
}

void CameraMovementForModMenu::ShowScale() {
  const auto& editor = ModMenuGlobalSettings::Instance();
  if (editor.IsLiving()) return ShowAll();
  Show(BoxAround(*editor.selectedObjectRoot).Union(Moved(BoxAround(Prototype(*yardstick)), YardstickPosition())));
}

/// To the left of the thing, on the same ground.
Vec2 CameraMovementForModMenu::YardstickPosition() const {
  const Rect thing = BoxAround(*ModMenuGlobalSettings::Instance().selectedObjectRoot);
  const Rect figure = BoxAround(Prototype(*yardstick));
  return {thing.min.x - kYardstickGap - figure.max.x, thing.min.y - figure.min.y};
}

void CameraMovementForModMenu::OnClick(const PointerEvent& event) {
  auto& editor = ModMenuGlobalSettings::Instance();
  const Vec2 point = FromScreen(event.position);
  Object* nearest = nullptr;
  float least = INFINITY;
  for (Object* part : editor.Parts()) {
    const float distance = Distance(part->Position(), point);
    const bool isHit = distance <= kTapReach || PlaceOf(part->Require<SpriteRenderer>()).Contains(point);
    if (!isHit || distance >= least) continue;
    nearest = part;
    least = distance;
  }
  if (nearest && nearest != editor.selectedObject) editor.Select(nearest);
}

void CameraMovementForModMenu::PaintPlane(Painter& painter, const Rect& box) {
  PaintGrid(painter, box, 0.1f, 0.035f);
  PaintGrid(painter, box, 1, 0.08f);
  const auto& editor = ModMenuGlobalSettings::Instance();
  if (!editor.selectedObjectRoot) return;

  if (!editor.IsLiving()) {
    const Vec2 position = YardstickPosition();
    for (const SpriteRenderer* picture : PicturesOf(Prototype(*yardstick)))
      painter.Picture(ToLocal(Moved(PlaceOf(*picture), position)), picture->sprite, color * Color{0.8f, 0.9f, 1.1f, 1});
  }
  for (const SpriteRenderer* picture : PicturesOf(*editor.selectedObjectRoot)) {
    const auto* part = picture->Owner().GetInParents<Properties>();
    const bool isSelected = part && &part->Owner() == editor.selectedObject;
    Material look{.lit = false};
    if (isSelected && showsGlow) look = {.glow = 1, .glowMap = part->meltMap, .lit = false};
    painter.Picture(ToLocal(PlaceOf(*picture)), picture->sprite, kWhite.WithAlpha(isSelected ? 1 : kUnselectedAlpha),
                    &look);
  }
}

}  // namespace kavit
