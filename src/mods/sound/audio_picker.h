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

}  // namespace kavit
