/*
 * Gives a point its own child object when needed, and destroys only that child, never the thing
 * itself.
 */
#include "mods/editor/point_settings.h"

namespace kavit {

void PointSettings::SetExists(bool exists) const {
  if (flag) *flag = exists;
  if (exists) return MoveTo(Position());
  if (IsSeparate()) (*field)->Destroy();
  *field = nullptr;
}

void PointSettings::MoveTo(Vec2 position) const {
  if (!IsSeparate()) *field = thing->AddChild(name);
  (*field)->SetLocalPosition(position);
}

}  // namespace kavit
