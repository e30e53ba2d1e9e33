#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/platform/files.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

class AudioSource;
class Image;
class Slider;

/// Where a gun gets its sound: pick a file, trim its ends, set its volume, listen, and confirm.
class AudioPicker final : public Component {
 public:
  static constexpr float kUnchangedVolume = 0.5f;

  ClipPtr thisClip;  ///< May be set beforehand.
  Ref<AudioSource> audioSource;
  Ref<Image> waveform;
  Ref<Image> meter;
  Ref<Slider> volumeSlider;
  Ref<Slider> startSlider, endSlider;  ///< What lies between them is kept.
  Event<ClipPtr> onAudioSelect;

  void GetFile();
  /// Without a clip, these two do nothing.
  void Play();
  void Select();
  /// As a share of the whole clip. 0 while it is silent.
  float PlayedShare() const;

 private:
  void OnStart() override;
  void Update() override;
  void Import(const Path& file);
  void Show(ClipPtr clip);
};

/// Keeps a trim slider from passing the other one, so that a hundredth of the sound is always kept.
class TrimSliderLimits final : public Component {
 public:
  static constexpr float kShortestShare = 0.01f;

  Ref<Slider> thisSlider, slider;  ///< Its own, and the other one.
  bool isStart = true;             ///< It cuts off the beginning, so it stays before the other one.

  /// Gives each of the two its limits.
  static void Between(Slider& start, Slider& end);
  void OnValueChanged(float value);
};

}  // namespace kavit
