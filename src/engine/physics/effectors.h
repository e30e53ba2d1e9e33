#pragma once

#include "engine/math/vec.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace kavit {

class Body;
class Collider;

/// Acts each step on every solid collider of a dynamic body that overlaps a trigger of the effector's own object.
class Effector : public Component {
 public:
  LayerMask colliderMask = LayerMask::All();  ///< Narrows what the trigger's layer meets anyway.
  float drag = 0;                             ///< Share of the velocity lost per second inside.
  float angularDrag = 0;

 protected:
  /// Slows the body by `share` of the drags.
  void ApplyDrag(Body& body, float share) const;

 private:
  friend class Solver;

  virtual void Affect(Collider& zone, Collider& visitor, Body& body) const = 0;

  void OnEnable() final;
  void OnDisable() final;
};

/// Pushes in one direction, like wind.
class AreaEffector final : public Effector {
 public:
  float forceMagnitude = 0;
  float forceAngle = 0;         ///< In the object's local space, mirrored with it: 0 is its x axis.
  bool useGlobalAngle = false;  ///< Takes the angle in world space instead.

 private:
  void Affect(Collider& zone, Collider& visitor, Body& body) const override;
};

/// Pushes away from the centre of the trigger, or with a negative force pulls towards it.
class PointEffector final : public Effector {
 public:
  enum class Falloff { Constant, InverseLinear, InverseSquared };

  float forceMagnitude = 0;
  Falloff falloff = Falloff::Constant;
  float distanceScale = 1;  ///< Multiplies the distance that the falloff sees.

 private:
  void Affect(Collider& zone, Collider& visitor, Body& body) const override;
};

/// A fluid with a level surface. Lift, drag and flow grow with how much of a collider lies below it.
class BuoyancyEffector final : public Effector {
 public:
  BuoyancyEffector() { drag = angularDrag = 1; }

  float surfaceLevel = 0;  ///< Height in the object's local space.
  float density = 2;       ///< Mass per unit of area: what is lighter floats.
  float flowMagnitude = 0;
  float flowAngle = 0;  ///< In world space.

 private:
  void Affect(Collider& zone, Collider& visitor, Body& body) const override;
};

}  // namespace kavit
