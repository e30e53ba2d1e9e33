#pragma once

#include "engine/math/color.h"

namespace kavit {

class Object;

/// What selection, tools, menus and saves all do to objects. Whatever takes a pointer accepts null.
namespace ObjectsHelper {

/// The object that stands for this one in selections and menus: its `Properties::mainObject`, or else itself.
Object* GetActualMainGO(Object* object);

void SetObjectSpriteColor(const Object* object, Color color);
void SetObjectSpriteAlpha(const Object* object, float alpha);
/// White without a sprite.
Color GetObjectSpriteColor(const Object* object);
/// 1 without a sprite, and 0 without an object.
float GetObjectSpriteAlpha(const Object* object);

/// Switches the object through its `IActivatableByContextMenu`, or else sends it `Active`. False if nothing answered.
bool Activate(const Object& object);

/// Tells each `IObjectActionListner` on and below the object, and destroys the object.
void Remove(Object& object);

}  // namespace ObjectsHelper
}  // namespace kavit
