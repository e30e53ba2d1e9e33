#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace kavit {

class AudioDevice;

/// The app service that plays every AudioSource. Voices are virtual: all of them keep time, whether or not there is a
/// device, and the loudest are given the device's channels.
class Mixer {
 public:
  static constexpr float kOpenHz = 22000;
  static constexpr float kSilentDb = -80;

  struct GroupSettings {
    float volumeDb = 0;
    float lowPassHz = kOpenHz;
    float distanceLowPassHz = kOpenHz;  ///< A second filter, for how far the view is zoomed out.
  };

  float masterVolumeDb = 0;

  Mixer();
  ~Mixer();

  GroupSettings& Group(MixerGroup group) { return groups[size_t(group)]; }

  /// Without this, or when it finds no device, the game is silent.
  void OpenSpeakers();
  /// From now on frames render their sound into memory, for TakeRecording.
  void Record();
  /// Stereo at 44,100 frames a second.
  AudioClip TakeRecording();
  /// The names of the clips that are playing.
  std::vector<std::string> Playing() const;

  /// Once a frame.
  void Update();

 private:
  friend class AudioSource;

  static constexpr std::size_t kGroupCount = 3;

  struct Voice {
    Ref<AudioSource> source;
    uint64_t number = 0;  ///< Counts up as they start, so that they lie in its order.
    ClipPtr clip;
    bool oneShot = false;
    float volume = 1;
    double position = 0;  ///< Seconds into the clip.
    float speed = 0, gain = 0;
    Vec3 offset{0};  ///< From the listener.
    int channel = -1;
    /// Stopped, and no longer its source's, but left where it is until the next update removes it with the others:
    /// taking it out at once would move every newer voice, and a blaze has hundreds.
    bool ended = false;
  };

  void Start(Voice voice);
  void Stop(AudioSource& source, bool oneShotsToo);
  /// Ends a voice of the source, unless it has ended.
  void End(Voice& voice, AudioSource& source);
  float PositionOf(const AudioSource& source) const;
  /// Takes out those that have ended and those that pass the test, keeping the order of the others.
  template <class Test>
  void EndVoices(Test ends);
  /// What every voice is heard through in a frame, worked out once for them all.
  struct Hearing {
    Vec2 listener{0};
    std::array<float, kGroupCount> groupGains{};
    float masterGain = 1;
  };
  void Measure(Voice& voice, const Hearing& hearing);
  void FeedDevice();
  void ReleaseChannel(Voice& voice);

  std::array<GroupSettings, kGroupCount> groups;
  std::vector<Voice> voices;
  size_t ended = 0;      ///< How many of the voices have ended and wait for the update.
  uint64_t started = 0;  ///< Voices, counted to number them.
  std::vector<Voice*> byLoudness;
  std::unique_ptr<AudioDevice> device;
};

}  // namespace kavit
