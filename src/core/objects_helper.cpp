/*
 * Recolours, switches and removes objects on behalf of other code. The colour functions look first
 * for `IComplexObjectSpriteColor`, which answers for a whole composite, and fall back to the
 * object's own `SpriteRenderer`, so setters and getters agree on where the colour lives.
 * `Activate` has the same shape: an interface first, then a broadcast message.
 */
#include "core/objects_helper.h"

#include "core/body/properties.h"
#include "core/interfaces.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace kavit::ObjectsHelper {

Object* GetActualMainGO(Object* object) {
  const auto* properties = object ? object->Get<Properties>() : nullptr;
  // An object without `Properties`, or whose link is unset, stands for itself, and null comes back
  // as null.
  return properties && properties->mainObject ? properties->mainObject.Ptr() : object;
}

void SetObjectSpriteColor(const Object* object, Color color) {
  if (!object) return;
  if (auto* sprites = object->Get<IComplexObjectSpriteColor>()) {
    sprites->SetSpritesColor(color);
  } else if (auto* renderer = object->Get<SpriteRenderer>()) {
    renderer->color = color;
  }
}

void SetObjectSpriteAlpha(const Object* object, float alpha) {
  if (!object) return;
  if (auto* sprites = object->Get<IComplexObjectSpriteColor>()) {
    sprites->SetSpritesAlpha(alpha);
  } else if (auto* renderer = object->Get<SpriteRenderer>()) {
    // Only the alpha channel is written, so the tint survives, whereas `SetObjectSpriteColor`
    // overwrites alpha along with the rest.
    renderer->color.a = alpha;
  }
}

Color GetObjectSpriteColor(const Object* object) {
  if (!object) return kWhite;
  if (const auto* sprites = object->Get<IComplexObjectSpriteColor>()) return sprites->GetSpriteColor();
  const auto* renderer = object->Get<SpriteRenderer>();
  return renderer ? renderer->color : kWhite;
}

float GetObjectSpriteAlpha(const Object* object) {
  if (!object) return 0;
  if (const auto* sprites = object->Get<IComplexObjectSpriteColor>()) return sprites->GetSpriteAlpha();
  return GetObjectSpriteColor(object).a;
}

bool Activate(const Object& object) {
  auto* activatable = object.Get<IActivatableByContextMenu>();
  // The message is only the fallback, so an object that has both interfaces is not switched twice.
  if (!activatable) return object.Send(&IActive::Active);
  activatable->ChangeActiveState();
  return true;
}

void Remove(Object& object) {
  // A second call finds the object destroyed and must not notify the listeners again.
  if (object.Destroyed()) return;
  // Listeners are told before `Destroy`, while the object and its children can still be examined.
  for (auto* listener : object.GetAllInChildren<IObjectActionListner>()) listener->OnObjectAction(ObjectAction::Remove);
  object.Destroy();
}

}  // namespace kavit::ObjectsHelper
