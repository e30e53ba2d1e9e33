#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

namespace kavit {

class AudioSource;
class ChangeScene;

/// Bursts when it is hit very hard: the alarm sounds, the light turns red, and the player is sent to the main menu.
class BioHazard final : public Component, public CollisionListener {
 public:
  Ref<AudioSource> alarmSource;
  ClipPtr explosionSound;
  const Template* explosion = nullptr;
  Ref<Object> text;  ///< A warning that goes when it bursts, if the scene has one.
  Ref<ChangeScene> ending;

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace kavit
