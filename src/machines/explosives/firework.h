#pragma once

#include <vector>

#include "core/messages.h"
#include "engine/scene/object.h"

namespace kavit {

class AudioSource;
class Detonator;
class ParticleSystem;
class Properties;

/// A rocket that heat, or the arming of its detonator, lights. It flies along its own y axis until its fuel is spent,
/// and then arms the detonator. Without fuel, it is a charge that heat sets off.
class Firework final : public Component, public IActivate {
 public:
  float fuel = 2;  ///< Seconds.
  float activationTemperature = 100;
  std::vector<const Template*> effects;  ///< It bursts with one of these, if there are any.
  Ref<ParticleSystem> fuseParticle;
  Ref<AudioSource> fuse;

  void Activate() override;

 private:
  void OnCreate() override;
  void Update() override;
  void Step() override;

  Ref<Detonator> detonator;
  Ref<Properties> properties;
  float thrust = 0;
  bool isOn = false;
};

}  // namespace kavit
