#pragma once

#include <span>

#include "engine/math/vec.h"

// A component hears of contacts by inheriting a listener. Events come after the step, once for each pair of colliders,
// as messages to the collider's object and to its body's object. A handler may change or destroy anything.

namespace kavit {

class Collider;
class Joint;

struct ContactPoint {
  Vec2 point{0, 0};
  Vec2 normal{0, 0};  ///< Points away from the other collider, towards the listener's own.
  float normalImpulse = 0;
  float tangentImpulse = 0;
};

/// Two solid colliders in touch, as one of them sees it. Valid during the call only.
struct Collision {
  Collider& own;
  Collider& other;
  Vec2 relativeVelocity;                   ///< Of the other against the own, from before they were pushed apart.
  std::span<const ContactPoint> contacts;  ///< At least one on enter and stay; none on exit.
};

class CollisionListener {
 public:
  virtual void OnCollisionEnter(const Collision&) {}
  /// Also when either collider is disabled or destroyed.
  virtual void OnCollisionExit(const Collision&) {}

 protected:
  ~CollisionListener() = default;
};

/// Apart from `CollisionListener`, so that lasting contacts cost nothing where nobody listens.
class CollisionStayListener {
 public:
  /// Every step after the first, unless the bodies sleep. The listener must be there when the contact begins.
  virtual void OnCollisionStay(const Collision& collision) = 0;

 protected:
  ~CollisionStayListener() = default;
};

/// Hears of overlaps in which either collider is a trigger. Without a body on either side, only triggers meet.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/, Collider& /*own*/) {}
  /// Also when either collider is disabled or destroyed.
  virtual void OnTriggerExit(Collider& /*other*/, Collider& /*own*/) {}

 protected:
  ~TriggerListener() = default;
};

class TriggerStayListener {
 public:
  /// Every step after the first, asleep or not.
  virtual void OnTriggerStay(Collider& other, Collider& own) = 0;

 protected:
  ~TriggerStayListener() = default;
};

class JointBreakListener {
 public:
  /// A joint of this object has given way. It is removed after the call.
  virtual void OnJointBreak(Joint& joint) = 0;

 protected:
  ~JointBreakListener() = default;
};

}  // namespace kavit
