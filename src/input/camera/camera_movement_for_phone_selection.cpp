/*
 * Selects objects by a rectangle drawn on the screen, or the whole scene for a save, and
 * highlights the drawn selection by making it translucent. Moving or turning a selected thing
 * while paused gathers the selection into one container, which takes the place of GOtarget until
 * it is dissolved. The same list serves both uses, so each new selection replaces the last.
 */
#include <unordered_set>

#include "core/body/body_components.h"
#include "core/editing/object_group.h"
#include "core/objects_helper.h"
#include "core/tags.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "input/camera/camera_movement_for_phone.h"

namespace kavit {
namespace {

constexpr float kSelectedAlpha = 0.7f;
constexpr float kCameraDepth = -10;  ///< Whatever is this near belongs to the view, not to the scene.

bool IsSelectable(const Object& object) {
  if (object.tag == tag::kBGEnvironment || object.tag == tag::kEasterEgg || object.tag == tag::kBound) return false;
  if (object.Z() <= kCameraDepth) return false;
  const Body* body = object.Get<Body>();
  // Things without a body of their own still count if they carry RigidBodyData.
  return (body && !body->IsKinematic()) || object.Get<RigidBodyData>();
}

template <class Visit>
void ForEachActive(const std::vector<Object*>& objects, const Visit& visit) {
  for (Object* object : objects) {
    // Skips the children of an inactive object too.
    if (!object->Active()) continue;
    visit(*object);
    ForEachActive(object->Children(), visit);
  }
}

void SetHighlightAlpha(Object& object, float alpha) {
  // Fully transparent sprites stay so; otherwise the highlight would reveal what is hidden.
  if (ObjectsHelper::GetObjectSpriteAlpha(&object) != 0) ObjectsHelper::SetObjectSpriteAlpha(&object, alpha);
  object.ForEachInChildren<SpriteRenderer>([alpha](SpriteRenderer& sprite) {
    if (sprite.color.a != 0 && sprite.Owner().tag != tag::kDecal) sprite.color.a = alpha;
  });
}

void Cover(Object& zone, const Rect& screenArea) {
  auto& frame = zone.Require<RectTransform>();
  // From pixels to canvas units: 300 pixels at a scale factor of 2 become 150.
  frame.SetSize(screenArea.Size() / frame.RootCanvas()->ScaleFactor());
  frame.SetScreenPosition(screenArea.Center());
}

}  // namespace

void CameraMovementForPhone::SelectZoneOpen(Vec2 screenPoint) {
  canDrag = false;
  capturedSelectZonePos = screenPoint;
  capturedSelectZone = Instantiate(*selectZone, {.parent = mainCanvas});
  capturedSelectZone->SetSiblingIndex(0);
  Cover(*capturedSelectZone, {screenPoint, screenPoint});
}

void CameraMovementForPhone::DrawSelectZone(Vec2 screenPoint) {
  Cover(*capturedSelectZone, Rect::Between(capturedSelectZonePos, screenPoint));
  // Selects afresh on each call, so objects drop out again when the rectangle shrinks.
  Select(Rect::Between(WorldPoint(capturedSelectZonePos), WorldPoint(screenPoint)));
  HighlightSelected();
}

void CameraMovementForPhone::HighlightSelected() {
  for (Object* object : Existing(selectedObjects)) SetHighlightAlpha(*object, kSelectedAlpha);
}

void CameraMovementForPhone::CollectObjectsForAutoSave() { Select(std::nullopt); }

void CameraMovementForPhone::Select(const std::optional<Rect>& area) {
  // Has to come before the list is cleared, since it restores the alpha of the objects in it.
  CleanSelected();
  selectedObjects.clear();
  std::unordered_set<const Object*> taken;
  ForEachActive(CurrentScene().Roots(), [&](Object& object) {
    if ((area && !area->Contains(object.Position())) || !IsSelectable(object)) return;
    Object* main = ObjectsHelper::GetActualMainGO(&object);
    // Several parts can lead to the same main object, which is listed once. One part inside the
    // area is enough to select the whole.
    if (taken.insert(main).second) selectedObjects.push_back(main);
  });
}

void CameraMovementForPhone::CleanSelected() {
  for (Object* object : selectedObjects)
    if (object) SetHighlightAlpha(*object, 1);
}

void CameraMovementForPhone::GatherSelection(Vec2 pivot) {
  // A thing outside the selection is moved alone, and an existing container is used as it is,
  // whatever the pivot.
  if (thisSelectContainer || !Contains(selectedObjects, ObjectsHelper::GetActualMainGO(GOtarget))) return;
  GOtarget = thisSelectContainer = GatherGroup(Existing(selectedObjects), pivot);
}

void CameraMovementForPhone::DissolveContainer() {
  if (!thisSelectContainer) return;
  DissolveGroup(*thisSelectContainer);
  thisSelectContainer = nullptr;
}

}  // namespace kavit
