/*
 * Plays clips through one OpenAL context with a fixed set of sources, numbered as channels. Play
 * takes a channel from the free list, Adjust changes it while it sounds, and Stop hands it back.
 * EndFrame comes after these in a frame: it drops the buffers of clips that nothing else holds
 * and, when the output is memory, renders the frame into the recording.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <utility>

namespace kavit {
namespace {

constexpr int kRecordingRate = 44100;

/// OpenAL's filter is a shelf at 5 kHz. This is about what a two-pole low-pass would leave of the range above it.
float HighFrequencyGain(float cutoffHz) {
  constexpr float kMiddleOfShelfHz = 7000;
  // Squaring gives the 12 dB per octave of two poles: 3500 Hz leaves 0.25, 22000 Hz is clamped to
  // 1, and below about 383 Hz the floor of 0.003 holds.
  const float ratio = cutoffHz / kMiddleOfShelfHz;
  return Clamp(ratio * ratio, 0.003f, 1);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Output output) {
  constexpr ALCint kRecordingFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         kRecordingRate,
                                         0};
  constexpr ALCint kNoClipping[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  ALCdevice* device = output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, output == Output::Memory ? kRecordingFormat : kNoClipping);
  if (context) return std::unique_ptr<AudioDevice>(new AudioDevice(output, device, context));
  // No AudioDevice exists yet whose destructor would close it.
  alcCloseDevice(device);
  return nullptr;
}

AudioDevice::AudioDevice(Output output, ALCdevice* device, ALCcontext* context)
    : output(output), device(device), context(context) {
  alcMakeContextCurrent(context);
  alDistanceModel(AL_NONE);  // The mixer fades voices itself, as it must rank them by loudness.
  alGenSources(kChannels, sources.data());
  for (size_t i = 0; i < kChannels; ++i) freeChannels.push_back(int(i));
  alGenFilters(1, &filter);
  alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

AudioDevice::~AudioDevice() {
  // Sources go first, because OpenAL refuses to delete a buffer that a source still uses. All of
  // this needs the context to be current, and it must no longer be current when it is destroyed.
  alDeleteSources(kChannels, sources.data());
  alDeleteFilters(1, &filter);
  for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

// Uploads a clip when it is first played and finds it by pointer afterwards. The entry holds the
// clip, so its address cannot pass to another one while the buffer lives.
unsigned AudioDevice::BufferOf(const ClipPtr& clip) {
  for (const Buffer& buffer : buffers)
    if (buffer.clip == clip) return buffer.id;
  unsigned id = 0;
  alGenBuffers(1, &id);
  alBufferData(id, clip->channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, clip->samples.data(),
               ALsizei(clip->Frames() * clip->channels * sizeof(float)), clip->sampleRate);
  buffers.push_back({clip, id});
  return id;
}

int AudioDevice::Play(const ClipPtr& clip, float fromSecond, const Sound& sound) {
  const int channel = freeChannels.back();
  freeChannels.pop_back();
  alSourcei(sources[channel], AL_BUFFER, ALint(BufferOf(clip)));
  alSourcef(sources[channel], AL_SEC_OFFSET, fromSecond);
  // The source still has the settings of its last sound, so they are replaced before it starts.
  Adjust(channel, sound);
  alSourcePlay(sources[channel]);
  return channel;
}

void AudioDevice::Adjust(int channel, const Sound& sound) {
  const unsigned source = sources[channel];
  alSourcef(source, AL_GAIN, sound.gain);
  alSourcef(source, AL_PITCH, sound.pitch);
  alSource3f(source, AL_POSITION, sound.offset.x, sound.offset.y, sound.offset.z);
  alSourcei(source, AL_LOOPING, sound.loop);
  alFilterf(filter, AL_LOWPASS_GAINHF, HighFrequencyGain(sound.lowPassHz));
  // Attaching copies the filter's values into the source. That is why one filter serves every
  // channel, and why it must be attached again after each change.
  alSourcei(source, AL_DIRECT_FILTER, ALint(filter));
}

void AudioDevice::Stop(int channel) {
  alSourceStop(sources[channel]);
  // Lets go of the buffer, so that EndFrame can delete it.
  alSourcei(sources[channel], AL_BUFFER, 0);
  freeChannels.push_back(channel);
}

void AudioDevice::EndFrame(float seconds) {
  std::erase_if(buffers, [](const Buffer& buffer) {
    // A count of 1 is this list's own hold; a voice that still plays the clip has another.
    if (buffer.clip.use_count() > 1) return false;
    alDeleteBuffers(1, &buffer.id);
    return true;
  });
  if (output != Output::Memory) return;
  const auto frames = ALCsizei(std::lround(seconds * kRecordingRate));
  const size_t start = recording.size();
  // Two floats a frame, for stereo: a sixtieth of a second adds 735 frames, or 1470 floats.
  recording.resize(start + size_t(frames) * 2);
  alcRenderSamplesSOFT(device, recording.data() + start, frames);
}

AudioClip AudioDevice::TakeRecording() { return {"Recording", 2, kRecordingRate, std::exchange(recording, {})}; }

}  // namespace kavit
