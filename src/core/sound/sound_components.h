#pragma once

#include "engine/audio/audio_source.h"

namespace kavit {

/// Makes the pitch of its object's sound follow the speed of the game.
class AudioAutoPitch : public Component {
 protected:
  void OnCreate() override {
    source = Owner().Require<AudioSource>();
    source->time = TimeBase::Game;
  }

  Ref<AudioSource> source;
};

/// An object that is there to make one sound.
class SoundEmmiter final : public AudioAutoPitch {
 public:
  float delay = 0;  ///< Above 0, it plays by itself after that many seconds. Otherwise its maker plays it.

 private:
  void OnStart() override {
    if (delay > 0) After(delay, [this] { source->Play(); });
  }
};

/// Removes its object once its sound is over.
class DestroyAfterSound final : public AudioAutoPitch {
  void Update() override {
    if (!source->IsPlaying()) Owner().Destroy();
  }
};

}  // namespace kavit
