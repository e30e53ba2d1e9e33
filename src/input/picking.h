#pragma once

#include "engine/math/vec.h"
#include "engine/physics/layer_mask.h"

namespace kavit {

class Collider;
class Object;
class TargetJoint;

/// Whether a control covers the screen point. The map's background is no control.
bool IsPointerOverUIObject(Vec2 screenPoint);

/// What the player means by pointing at a world point: the front collider there, a solid one before a trigger. Water,
/// the map's bounds and whatever is tagged to be ignored are looked through.
Collider* PickCollider(Vec2 point);

/// The same, but forgiving: with nothing right at the point, the nearest part of a body within `radius`.
Collider* PickColliderNear(Vec2 point, float radius, LayerMask layers);

/// Takes hold of a body at a world point. The joint pulls that spot to its target.
TargetJoint& Grip(Object& body, Vec2 point);

}  // namespace kavit
