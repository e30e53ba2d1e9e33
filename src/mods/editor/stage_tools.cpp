/*
 * Turns touches on the stage into edits of the selected part. The base class converts the finger's
 * position to that part's own space and hands it to Touch, then calls Lift when the finger goes
 * up. One tool remembers a place and adds its point only on lifting; the other edits the list of
 * eyes at once.
 */
#include "mods/editor/stage_tools.h"

#include "engine/physics/collider.h"
#include "engine/widgets/drawing/painter.h"
#include "mods/editor/camera_movement_for_mod_menu.h"
#include "mods/editor/colliders_in_object.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "people/pixel.h"

namespace kavit {
namespace {

constexpr float kMarkerSize = 24;

Color InvertColor(Color color) { return {1 - color.r, 1 - color.g, 1 - color.b, color.a}; }

Vec2 OnStage(const Component& part, Vec2 point) {
  return CameraMovementForModMenu::Instance().ToLocal(part.Owner().TransformPoint(point));
}

}  // namespace

void StageTool::OnCreate() {
  ModMenuGlobalSettings::Instance().onApplyEditor.Subscribe(*this, [this] { Owner().Destroy(); });
}

void StageTool::OnDrag(const PointerEvent& event) {
  const Vec2 point = CameraMovementForModMenu::Instance().FromScreen(event.position);
  Touch(ModMenuGlobalSettings::Instance().selectedObject->InverseTransformPoint(point));
}

void StageTool::OnPointerUp(const PointerEvent&) {
  if (Running()) Lift();
}

void PolygonPointAdder::Touch(Vec2 point) { thisAddPoint = PlaceForPoint(ColliderOutline(*polygonCollider), point); }

void PolygonPointAdder::Lift() {
  if (thisAddPoint && polygonCollider) AddPoint(*polygonCollider, *thisAddPoint);
  // Comes last, as it destroys this tool through the handler from OnCreate.
  ModMenuGlobalSettings::Instance().ApplyEditor();
}

void PolygonPointAdder::Paint(Painter& painter, const Rect&) {
  if (!thisAddPoint || !polygonCollider) return;
  painter.Fill(Rect::Around(OnStage(*polygonCollider, *thisAddPoint), Vec2(kMarkerSize)), kWhite, kMarkerSize / 2);
}

void BlinkScript::Touch(Vec2 point) {
  const Sprite& skin = pixel->firstSprite;
  // From units about the picture's middle to pixels from its corner: at 10 pixels per unit, 0.25
  // on a picture 8 wide gives 2.5 + 4, so pixel 6.
  const Vec2 place = glm::floor(point * skin.pixelsPerUnit + skin.PixelSize() / 2.0f);
  if (skin.GetPixel(int(place.x), int(place.y)).a == 0) return;
  // Moving to another pixel switches the new one and puts the old one back. Staying on the same
  // pixel switches it twice, which leaves it as it was.
  Switch(place);
  if (lastPixelPos) Switch(*lastPixelPos);
  lastPixelPos = place;
}

void BlinkScript::Switch(Vec2 place) {
  if (std::erase(pixel->targetPixels, place) == 0) pixel->targetPixels.push_back(place);
}

void BlinkScript::Paint(Painter& painter, const Rect&) {
  const Sprite& skin = pixel->firstSprite;
  for (const Vec2 eye : pixel->targetPixels) {
    const Rect mark{OnStage(*pixel, skin.PixelToLocal(eye)), OnStage(*pixel, skin.PixelToLocal(eye + 1.0f))};
    painter.Fill(mark, InvertColor(Color::From(skin.GetPixel(int(eye.x), int(eye.y)))));
    painter.Outline(mark, color, 0, 3);
  }
}

}  // namespace kavit
