#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

namespace kavit {

class AudioSource;
class Body;
class FrictionJoint;
class Properties;
class SliderJoint;

/// Makes a knife, a sword or an arrow stab. Something soft that meets its trigger point first is impaled: it can only
/// slide along the blade, is wounded as it slides further on, and comes free when it leaves the trigger.
class BladeScript : public Component, public TriggerListener, public CollisionListener {
 public:
  /// A body on the blade.
  struct HitObject {
    Ref<Body> rigBody;
    Ref<SliderJoint> slider;
    Ref<FrictionJoint> friction;
    /// From the blade to a mark that moves with the body, so they fall as it goes in: at first, and at the last wound.
    float startDist = 0, lastDist = 0;
    std::optional<Vec2> hitPos;  ///< Where the edge last met it, in its own space.
    float entrySpeed = 0;        ///< How fast the two were closing. Spent when the point breaks the surface.
  };

  Ref<Object> hitPos;                 ///< The point.
  std::vector<Ref<Collider>> blades;  ///< The solid colliders that go in. Any other, such as a hilt, stops the stab.
  Ref<Collider> trigger;              ///< When set, only a thrust impales: what falls onto the point does not.
  Ref<AudioSource> source;
  float damage = 100;
  float rotation = 0;                    ///< Which way it stabs, in degrees anticlockwise from its own y axis.
  std::string materialFilter = "mcado";  ///< The letters of each `MaterialClass` that it goes into.

  std::vector<HitObject> hitObjects;  ///< Oldest first.

  /// Which way it stabs, in the world.
  Vec2 Axis() const;

 protected:
  /// The edge has met a body that is on the blade, at these points.
  virtual void OnPierce(Collider& other, std::span<const ContactPoint> contacts);
  /// Each step, for each body on the blade.
  virtual void OnSlide(HitObject& hit);

 private:
  void OnCreate() override;
  void Step() override;
  void OnTriggerEnter(Collider& other, Collider& own) override;
  void OnTriggerExit(Collider& other, Collider& own) override;
  void OnCollisionEnter(const Collision& collision) override;

  Body* BladeBody() const;
  HitObject* HitOf(const Body* body);
  bool CanCut(const Collider& other) const;
  bool IsArmoured(const Body& body, const Collider& ownTrigger) const;
  bool MeetsPointFirst(const Collider& other, Vec2 otherVelocity) const;
  HitObject& AddSlider(Body& body);
  void Pierce(HitObject& hit, Collider& other, std::span<const ContactPoint> contacts);
  void CarryOn(HitObject& hit);
  void PassThrough(Collider& other);
  void CollideAgain(Collider& other);

  Ref<Properties> propertiesBlade;
  Vec2 approach{0};  ///< Its velocity before this step's contacts slowed it.
};

}  // namespace kavit
