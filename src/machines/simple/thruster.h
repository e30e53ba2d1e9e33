#pragma once

#include "engine/physics/contacts.h"
#include "machines/wiring/mechanic.h"

namespace kavit {

class AreaEffector;
class AudioSource;
class ParticleSystem;
class Properties;

/// A rocket motor that pushes along its own y axis. Its flame blows away and scorches what is behind it.
class Thruster final : public Mechanic, public TriggerStayListener {
 public:
  Ref<ParticleSystem> thrustEffect;
  Ref<AudioSource> audioSource;
  Ref<Collider> forceCollider;  ///< The flame's reach.
  Ref<AreaEffector> effector;

 private:
  enum Input { Force = 1 };

  void AddInputData() override;
  void GetOutputData() override;
  void OnTriggerStay(Collider& other, Collider& own) override;

  Ref<Properties> localProperties;
};

}  // namespace kavit
