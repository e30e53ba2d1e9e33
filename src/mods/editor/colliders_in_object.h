#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/physics/polygon.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "mods/format/mod_records.h"

namespace kavit {

class Collider;
class PolygonCollider;
struct Sprite;

ColliderKind KindOf(const Collider& collider);
/// The box around a collider, in its object's space.
Rect ColliderBox(const Collider& collider);
/// For all kinds but the polygon. A circle takes the width, and a capsule lies along the longer side.
void SetColliderBox(Collider& collider, Vec2 center, Vec2 size);
/// Drags a corner or a side (see `WithSideAt`). A circle grows evenly across the drag.
void DragColliderSide(Collider& collider, Vec2i side, Vec2 point);
/// About its object's origin.
void ScaleCollider(Collider& collider, float factor);
/// Wraps it round what can be seen of the picture.
void FitCollider(Collider& collider, const Sprite& picture);
/// The line to draw for it, in its object's space.
Polygon ColliderOutline(const Collider& collider);

/// Where a new point goes for a finger at `point`: there if that is inside, else to the nearest place on the outline.
Vec2 PlaceForPoint(const Polygon& outline, Vec2 point);
/// Puts it into the edge whose line passes nearest.
void AddPoint(PolygonCollider& polygon, Vec2 point);
/// Three points always stay.
void RemovePoint(PolygonCollider& polygon, int index);
void MovePoint(PolygonCollider& polygon, int index, Vec2 point);

/// The list of the selected part's colliders.
class CollidersInObject final : public Component {
 public:
  std::vector<Ref<Collider>> colliders;  ///< One that changes its kind keeps its place.
  Event<> onChanged;                     ///< It has started, or a collider came, went or was replaced.

  void AddCollider();
  void RemoveCollider(Collider& collider);
  /// The new one keeps only the material.
  void ChangeColliderType(Collider& collider, ColliderKind kind);

 private:
  void OnCreate() override;
  void OnStart() override { onChanged.Raise(); }
  Collider& Make(ColliderKind kind) const;

  Ref<Object> selectedObject;
};

/// One row of the collider list. Its handles stand on the stage for as long as it is there.
class SelectColliderSettingsByDropdown final : public Component {
 public:
  Ref<CollidersInObject> collidersInObject;
  Ref<Collider> coll;
  int index = 0;                      ///< Of `coll` in the list, which also gives the row its colour.
  bool lockToggle = false;            ///< Hides the handles, so that only typed numbers change the shape.
  Ref<Object> thisColliderSelectBox;  ///< The outline and the handles, on the stage.

  /// The new one keeps only the material.
  void ChangeColliderType(ColliderKind kind) { collidersInObject->ChangeColliderType(*coll, kind); }
  void RemoveCollider() { collidersInObject->RemoveCollider(*coll); }

 private:
  void OnDisable() override {
    if (thisColliderSelectBox) thisColliderSelectBox->Destroy();
  }
};

/// Shows, in the text on its object, the mass that the game will give the selected part.
class MassInfo final : public Component {
 public:
  static constexpr float kHeavy = 3.5f;  ///< From here on it is shown in orange.

 private:
  void Update() override { UpdateMass(); }
  void UpdateMass();
};

}  // namespace kavit
