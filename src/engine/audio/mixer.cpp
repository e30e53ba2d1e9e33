#include "engine/audio/mixer.h"

#include "engine/audio/audio_device.h"
#include "engine/log.h"
#include "engine/render/camera.h"

namespace kavit {
namespace {

constexpr float kListenerDepth = 10;
constexpr float kInaudible = 0.001f;
/// Slower than this is a rumble that is better held.
constexpr float kSlowest = 0.02f;
constexpr float kFastest = 8;
/// While paused nothing ends, so without a limit they could pile up.
constexpr size_t kMostVoices = 2048;

float GainOf(float decibels) { return decibels <= Mixer::kSilentDb ? 0 : std::pow(10.0f, decibels / 20); }

}  // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::OpenSpeakers() {
  device = AudioDevice::Open(AudioDevice::Output::Speakers);
  if (!device) Log::Warning("There is no sound device, so the game will be silent");
}

void Mixer::Record() {
  if (!device) device = AudioDevice::Open(AudioDevice::Output::Memory);
}

AudioClip Mixer::TakeRecording() { return device ? device->TakeRecording() : AudioClip(); }

std::vector<std::string> Mixer::Playing() const {
  std::vector<std::string> names;
  names.reserve(voices.size());
  for (const Voice& voice : voices)
    if (!voice.ended) names.push_back(voice.clip->name);
  return names;
}

void Mixer::Start(Voice voice) {
  if (!voice.clip || voice.position >= voice.clip->Length() || voices.size() - ended >= kMostVoices) return;
  voice.number = ++started;
  ++voice.source->voices;
  if (!voice.oneShot) voice.source->played = voice.number;
  voices.push_back(std::move(voice));
}

template <class Test>
void Mixer::EndVoices(Test ends) {
  const auto gone = std::remove_if(voices.begin(), voices.end(), [&](Voice& voice) {
    if (voice.ended) return true;
    if (!ends(voice)) return false;
    if (voice.source) --voice.source->voices;
    ReleaseChannel(voice);
    return true;
  });
  voices.erase(gone, voices.end());
}

void Mixer::Stop(AudioSource& source, bool oneShotsToo) {
  if (source.voices == 0) return;
  if (!oneShotsToo) {
    // Only the voice that Play started can be one, and it is found by its number: a knock sounds again while the
    // last one rings, and a blaze starts many voices a second, so it may lie far back.
    const auto found = std::ranges::lower_bound(voices, source.played, {}, &Voice::number);
    if (found != voices.end() && found->number == source.played && !found->oneShot) End(*found, source);
    return;
  }
  // Otherwise the newest ones, back to its oldest, are looked through.
  size_t oldest = voices.size();
  for (int left = source.voices; left > 0 && oldest > 0;)
    if (const Voice& voice = voices[--oldest]; voice.source == &source && !voice.ended) --left;
  for (size_t i = oldest; i < voices.size(); ++i) End(voices[i], source);
}

void Mixer::End(Voice& voice, AudioSource& source) {
  if (voice.source != &source || voice.ended) return;
  --source.voices;
  ReleaseChannel(voice);
  voice.ended = true;
  ++ended;
}

float Mixer::PositionOf(const AudioSource& source) const {
  for (const Voice& voice : voices)
    if (voice.source == &source && !voice.oneShot && !voice.ended) return float(voice.position);
  return 0;
}

void Mixer::Update() {
  // A voice has been sounding since the last frame at the speed that it had then; a new one has speed 0.
  EndVoices([seconds = Time::RealDelta()](Voice& voice) {
    if (!voice.source) return true;
    voice.position += voice.speed * seconds;
    if (voice.source->loop && !voice.oneShot) voice.position = std::fmod(voice.position, voice.clip->Length());
    return voice.position >= voice.clip->Length();
  });
  ended = 0;
  const Camera* camera = Camera::Main();
  Hearing hearing{.listener = camera ? camera->Owner().Position() : Vec2(0), .masterGain = GainOf(masterVolumeDb)};
  for (size_t group = 0; group < groups.size(); ++group) hearing.groupGains[group] = GainOf(groups[group].volumeDb);
  for (Voice& voice : voices) Measure(voice, hearing);
  if (device) FeedDevice();
}

void Mixer::Measure(Voice& voice, const Hearing& hearing) {
  const AudioSource& source = *voice.source;
  const float speed = source.pitch * (source.time == TimeBase::Game ? Time::Scale() : 1);
  voice.speed = speed > 0 ? std::min(speed, kFastest) : 0;

  const Vec3 offset(source.Owner().Position() - hearing.listener, -kListenerDepth - std::max(source.Owner().Z(), 0.0f));
  const float fade = source.minDistance / Clamp(glm::length(offset), source.minDistance, source.maxDistance);
  const float gain = source.volume * voice.volume * Lerp(1.0f, fade, source.spatialBlend) *
                     hearing.groupGains[size_t(source.group)] * hearing.masterGain;
  voice.gain = gain > 0 ? std::min(gain, 1.0f) : 0;
  voice.offset = {Vec2(offset) * Clamp01(source.spatialBlend), offset.z};
}

void Mixer::FeedDevice() {
  byLoudness.clear();
  for (Voice& voice : voices) {
    if (voice.gain > kInaudible && voice.speed > kSlowest)
      byLoudness.push_back(&voice);
    else
      ReleaseChannel(voice);
  }
  // Of equally loud ones the newer wins: the attack of a shot matters more than the tail of the last.
  std::sort(byLoudness.begin(), byLoudness.end(),
            [](const Voice* a, const Voice* b) { return std::tie(a->gain, a) > std::tie(b->gain, b); });
  for (; byLoudness.size() > AudioDevice::kChannels; byLoudness.pop_back()) ReleaseChannel(*byLoudness.back());

  for (Voice* voice : byLoudness) {
    const GroupSettings& group = Group(voice->source->group);
    const AudioDevice::Sound sound{voice->gain, voice->speed, voice->offset,
                                   std::min(group.lowPassHz, group.distanceLowPassHz),
                                   voice->source->loop && !voice->oneShot};
    if (voice->channel < 0)
      voice->channel = device->Play(voice->clip, float(voice->position), sound);
    else
      device->Adjust(voice->channel, sound);
  }
  device->EndFrame(Time::RealDelta());
}

void Mixer::ReleaseChannel(Voice& voice) {
  if (voice.channel >= 0) device->Stop(std::exchange(voice.channel, -1));
}

}  // namespace kavit
