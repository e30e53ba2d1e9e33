#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavit {

/// A sound in memory, mono or stereo.
struct AudioClip {
  std::string name;
  int channels = 1;
  int sampleRate = 44100;
  std::vector<float> samples;  ///< -1..1, with the channels interleaved.

  int64_t Frames() const { return int64_t(samples.size()) / channels; }
  /// In seconds.
  float Length() const { return float(Frames()) / float(sampleRate); }
};

using ClipPtr = std::shared_ptr<const AudioClip>;
using Clips = std::vector<ClipPtr>;

/// The sound made from `assets/sounds/<name>.sox`. One that is missing is logged once and null, which plays nothing.
ClipPtr LoadClip(std::string_view name);
/// All its takes; choose with Random::Pick.
Clips LoadTakes(std::string_view name);

/// Reads a stranger's WAV or MP3 of up to ten minutes. What does not decode is logged as a warning, and null.
ClipPtr DecodeClip(std::span<const uint8_t> file, std::string name);
/// Empty when the encoder refuses the clip.
std::vector<uint8_t> EncodeMp3(const AudioClip& clip, int kilobitsPerSecond);

/// The app service that keeps loaded sounds.
struct ClipLibrary {
  std::map<std::string, Clips, std::less<>> takes;
};

}  // namespace kavit
