#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

namespace kavit {

class AudioSource;
class Body;

/// Makes a thing sound like what it is made of when it is knocked, shot or slid along.
class HitSoundController final : public Component, public CollisionListener, public CollisionStayListener {
  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  AudioSource& AddSource();
  void StopScraping();
  /// The body on its own object, found once: the feet of a standing crowd touch the floor at every step.
  const Body* OwnBody();

  Ref<AudioSource> source, frictionSource;
  Ref<Body> ownBody;
};

}  // namespace kavit
