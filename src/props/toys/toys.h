#pragma once

#include <vector>

#include "core/messages.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

// Small components that give a prop its look or its voice.

namespace kavit {

class AudioSource;

/// Turns its object slowly, for ever.
class RotatingVentel final : public Component {
  void OnCreate() override { Owner().SetSmoothed(true); }
  void Step() override;
};

/// Gives its sprite some colour between red and blue.
class RandomColor final : public Component {
  void OnStart() override;
};

/// Makes one of its sounds when its object is knocked or activated.
class RandomSoundPlayer final : public Component, public IActive, public CollisionListener {
 public:
  Ref<AudioSource> source;
  Clips sounds;

  void Play();
  void Active() override { Play(); }

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

/// Keeps each vertex of its object's mesh on a point, so that one picture bends over several bodies.
class MeshRandomizer final : public Component {
 public:
  std::vector<Ref<Object>> points;  ///< One for each vertex. Where one is gone, the vertex stays.

 private:
  void OnStart() override;
  void LateUpdate() override;
};

/// For trying out meshes: sags where something tagged as a test body hits it.
class SpriteDeformController final : public Component, public CollisionListener {
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace kavit
