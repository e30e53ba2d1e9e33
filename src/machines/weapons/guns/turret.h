#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

namespace kavit {

class AudioSource;
class Body;
class Gun;
class HingeJoint;
class HumanController;

/// The head of a sentry gun. It finds a living person in sight, swings round to the head, and fires while it is on aim.
class Turret final : public Component {
 public:
  Ref<HingeJoint> hinge;  ///< On the mount.
  Clips breakClips;
  Ref<AudioSource> targetSound;
  const Template* explosionEffect = nullptr;
  Ref<Object> bulletPos;
  Ref<Gun> gun;
  float dist = 3;   ///< Its reach.
  float power = 5;  ///< The most degrees off aim that count towards turning it.

  void OnTurretBreak(const Joint& joint);

 private:
  void Step() override;

  void Scan();
  bool WouldSee(const Object& candidate) const;
  void Track(const Body& body);

  Ref<Object> target;
  Ref<HumanController> trgHumanController;  ///< The part by which it was found, and whose death ends the hunt.
  std::vector<Ref<Object>> lastTargets;     ///< People out of sight, who are passed over until nobody else is found.
  int targetTicker = 0;                     ///< Steps until the next scan.
  float thisAng = 0;                        ///< Half the motor's speed.
};

/// The mount of a turret.
class TurretMain final : public Component, public JointBreakListener {
 public:
  Ref<Turret> turret;

 private:
  void OnJointBreak(Joint& joint) override {
    if (turret) turret->OnTurretBreak(joint);
  }
};

}  // namespace kavit
