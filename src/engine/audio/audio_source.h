#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace kavit {

enum class MixerGroup { Effects, Ambient, Interface };

/// Plays sounds at its object's place. One that is silent costs nothing; one that is disabled falls silent.
class AudioSource final : public Component {
 public:
  ClipPtr clip;
  float volume = 1;
  float pitch = 1;  ///< The speed. At 0 the sound holds, and still counts as playing.
  /// On game time, `pitch` is multiplied by the time scale, so slow motion lowers it and a pause holds it.
  TimeBase time = TimeBase::Real;
  bool loop = false;
  bool playOnEnable = false;
  MixerGroup group = MixerGroup::Effects;
  float spatialBlend = 1;   ///< 0 is heard alike everywhere; 1 is panned, and fades with distance from the camera.
  float minDistance = 10;   ///< Full volume up to here. The camera listens from 10 units in front of the scene.
  float maxDistance = 500;  ///< It fades no further beyond this.

  /// Starts `clip` anew, that many seconds in. A later change of `clip` waits for the next Play.
  void Play(float fromSecond = 0);
  /// Plays a sound once, on top of whatever else this source plays.
  void PlayOneShot(ClipPtr sound, float volumeScale = 1);
  /// One-shots too.
  void Stop();
  /// Starts or stops it, unless it is that way already: for a loop that follows a state.
  void SetPlaying(bool playing) {
    if (playing != IsPlaying()) playing ? Play() : Stop();
  }
  /// One-shots count.
  bool IsPlaying() const { return voices > 0; }
  /// How far into `clip` it is, in seconds; 0 when stopped.
  float PlayPosition() const;

 private:
  friend class Mixer;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  int voices = 0;
  uint64_t played = 0;  ///< The number of the voice that Play started last, which may have ended since.
  bool playWhenEnabled = false;
};

}  // namespace kavit
