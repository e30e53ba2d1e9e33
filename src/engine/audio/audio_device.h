#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/vec.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace kavit {

/// OpenAL, as a fixed number of channels. Only the Mixer uses it.
class AudioDevice {
 public:
  static constexpr size_t kChannels = 48;

  enum class Output { Speakers, Memory };
  struct Sound {
    float gain, pitch;
    Vec3 offset;
    float lowPassHz;
    bool loop;
  };

  /// Null when it cannot be had.
  static std::unique_ptr<AudioDevice> Open(Output output);
  AudioDevice(const AudioDevice&) = delete;
  ~AudioDevice();

  /// Returns the channel; one must be free.
  int Play(const ClipPtr& clip, float fromSecond, const Sound& sound);
  void Adjust(int channel, const Sound& sound);
  void Stop(int channel);
  void EndFrame(float seconds);
  AudioClip TakeRecording();

 private:
  struct Buffer {
    ClipPtr clip;
    unsigned id;
  };

  AudioDevice(Output output, ALCdevice_struct* device, ALCcontext_struct* context);
  unsigned BufferOf(const ClipPtr& clip);

  Output output;
  ALCdevice_struct* device;
  ALCcontext_struct* context;
  std::array<unsigned, kChannels> sources{};
  std::vector<int> freeChannels;
  unsigned filter = 0;
  std::vector<Buffer> buffers;
  std::vector<float> recording;
};

}  // namespace kavit
