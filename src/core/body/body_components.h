#pragma once

#include "engine/scene/object.h"

namespace kavit {

class Body;

/// The size of an object's world scale on each axis, kept far enough from zero to divide by.
Vec2 DivisibleScale(const Object& object);

/// Marks colliders that the joint tool looks past.
class NonInteractive final : public Component {
 public:
  bool isNonInteractive = true;
};

/// Places the body's centre of mass when it starts.
class CustomMassCenter final : public Component {
 public:
  Vec2 mass{0};  ///< In the body's own axes.

 private:
  void OnStart() override;
};

/// Shrinks the object's boxes a little when it starts, for scenery that has no `Properties` to do so.
class BoundScaler final : public Component {
  void OnStart() override;
};

/// Keeps the four strips around a block of 0.4 units equally thin, however it is stretched. Each strip shows a sprite
/// of one unit.
class ResizeFrames final : public Component {
 public:
  Ref<Object> right, left, top, bottom;

  void Resize();

 private:
  void OnStart() override { Resize(); }
};

/// Stands in for the body of an object that has been made a part of another, until it gets its own back.
class RigidBodyData final : public Component {
 public:
  Ref<Body> rigbody2D;
  float mass = 0;
  Vec2 centerOfMass{0};

  /// Call it before the body is removed.
  void Remember();
};

}  // namespace kavit
