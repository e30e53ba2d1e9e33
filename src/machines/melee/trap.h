#pragma once

#include "core/messages.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/contacts.h"
#include "engine/scene/object.h"
#include "input/fireable.h"

namespace kavit {

class Animator;
class FixedJoint;

/// A bear trap. It snaps shut on the first thing that steps into it, and holds on until it is activated.
class Trap final : public Component, public IActive, public IFireable, public TriggerListener {
 public:
  Ref<Object> part1, part2;  ///< The jaws, each with a collider. They are open at a local angle of 0.
  Ref<Animator> animator;    ///< Has the triggers "Close" and "Activate".
  Ref<Collider> thisCollider;
  float damage = 130;
  ClipPtr closeSound;

  bool trapped = false;  ///< Something is caught.

  bool IsArmed() const { return !trapped && part1->LocalAngle() == 0; }
  /// Opens the jaws and lets go.
  void Active() override;
  void PullTrigger() override { Active(); }

 private:
  static constexpr float kCoolDown = 2;

  void Update() override;
  void OnTriggerEnter(Collider& other, Collider& own) override;

  void Catch(Collider& victim);
  void SetIgnored(const std::vector<Ref<Collider>>& colliders, bool ignored);

  Ref<FixedJoint> fixedJoint;
  std::vector<Ref<Collider>> victimColliders;
  float ticker = kCoolDown;  ///< Seconds until it can be activated.
};

}  // namespace kavit
