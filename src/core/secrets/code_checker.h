#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace kavit {

class Animator;
class AudioSource;
class Image;
class ParticleSystem;
class Plates;
class TextField;

/// A text field that waits for a secret code, and is silent about any other text.
class CodeEntry : public Component {
 public:
  Ref<TextField> inputField;
  std::string_view code;  ///< As `Scramble` gives it.
  bool unlocked = false;

  static std::string Scramble(const std::string& text);
  void CheckText();

 private:
  virtual void Unlock() = 0;
};

/// The entry that plays the cake show, and leaves the map dark and weightless.
class CodeChecker final : public CodeEntry {
 public:
  static constexpr Vec2 kStage{155.67f, 1};
  static constexpr float kLightAfterwards = 0.35f;

  Ref<Animator> animator;  ///< Plays the show on its trigger "Unlock".
  const Template* cake = nullptr;
  Ref<Image> backGround;
  Ref<Image> image;  ///< The panel that holds the field.
  Ref<Plates> plates;
  Ref<ParticleSystem> spark1, spark2;
  Ref<AudioSource> sparkAudio1, sparkAudio2, caker;
  // Held while the show lasts.
  float intensity = 1;
  float grayScale = 231 / 255.0f;

  // The show's events.
  void PlayFirstSparkle();
  void PlaySecondSparkle();
  void SpawnCake();
  void PlayCakerSound();
  void DropPlates();
  void DeactivateThisObject();
  void ResetColor();

 private:
  void Unlock() override;
  void LateUpdate() override;
  void Illuminate() const;
};

/// The entry that leads to the laboratory, through the `ChangeScene` on its object.
class CodeChecker2 final : public CodeEntry {
  void Unlock() override;
};

}  // namespace kavit
