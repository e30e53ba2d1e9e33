#include "mods/sound/audio_picker.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/file_picker.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/drawing/image.h"
#include "mods/sound/sound_editing.h"
#include "ui/log/logger.h"

namespace kavit {
namespace {

constexpr float kMeterFallPerSecond = 0.8f;

}  // namespace

void AudioPicker::OnStart() {
  meter->fillAmount = 0;
  if (thisClip) Show(thisClip);
}

void AudioPicker::Update() {
  const float volume = audioSource->volume = volumeSlider->value;
  float level = std::max(meter->fillAmount - kMeterFallPerSecond * Time::RealDelta(), 0.0f);
  if (audioSource->IsPlaying()) {
    const std::vector<float>& samples = thisClip->samples;
    const size_t at = std::min(size_t(PlayedShare() * float(samples.size())), samples.size() - 1);
    level = Clamp(std::abs(samples[at]) * volume / kUnchangedVolume, level, 1);
    if (PlayedShare() > endSlider->value) audioSource->Stop();
  }
  meter->fillAmount = level;
  meter->color = LevelColor(level * volume / kUnchangedVolume);
}

float AudioPicker::PlayedShare() const { return thisClip ? audioSource->PlayPosition() / thisClip->Length() : 0; }

void AudioPicker::GetFile() {
  Service<FilePicker>().Pick({"Choose a sound", {".mp3", ".wav"}},
                             [self = Ref<AudioPicker>(this)](const std::optional<Path>& file) {
                               if (self && file) self->Import(*file);
                             });
}

void AudioPicker::Import(const Path& file) {
  if (!FileExists(file)) return TellPlayer("No file");
  try {
    const ClipPtr clip = DecodeClip(ReadFile(file), file.filename());
    clip ? Show(clip) : TellPlayer("Can't open file :0");
  } catch (const FileError& error) {
    TellPlayer(error.what());
  }
}

void AudioPicker::Show(ClipPtr clip) {
  audioSource->Stop();
  audioSource->clip = thisClip = std::move(clip);
  waveform->sprite = Sprite(DrawWaveform(*thisClip));
  startSlider->value = 0;
  endSlider->value = 1;
}

void AudioPicker::Play() {
  if (thisClip) audioSource->Play(startSlider->value * thisClip->Length());
}

void AudioPicker::Select() {
  if (!thisClip) return;
  const float left = startSlider->value, right = 1 - endSlider->value, gain = volumeSlider->value / kUnchangedVolume;
  // The very same clip spares a stored sound another encoding.
  const bool isUntouched = left == 0 && right == 0 && gain == 1;
  onAudioSelect.Raise(isUntouched ? thisClip : TrimClip(*thisClip, left, right, gain));
}

void TrimSliderLimits::Between(Slider& start, Slider& end) {
  for (Slider* own : {&start, &end}) {
    auto& limits = own->Owner().Add<TrimSliderLimits>();
    limits.thisSlider = *own;
    limits.slider = own == &start ? end : start;
    limits.isStart = own == &start;
    own->onValueChanged.Subscribe(limits, [&limits](float value) { limits.OnValueChanged(value); });
  }
}

void TrimSliderLimits::OnValueChanged(float value) {
  thisSlider->value = isStart ? std::min(value, std::max(slider->value - kShortestShare, 0.0f))
                              : std::max(value, std::min(slider->value + kShortestShare, 1.0f));
}

}  // namespace kavit
