#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace kavit {

class AudioSource;

/// A keypad. It buzzes at a wrong code and starts over, and rests on the right one.
class Numpad final : public Component {
 public:
  Ref<AudioSource> audioSource, audioSourceError;
  std::string acceptedCode;  ///< Four digits.
  std::string code;          ///< Typed so far.

  void Press(int digit);
  bool IsAccepted() const { return code == acceptedCode; }

 private:
  void Update() override;
};

/// A Morse key that answers three messages. Each is a text of marks: 'p' for a short press, 'l' for a long one.
class MorzeReader final : public Component {
 public:
  static constexpr int kLongMarkSteps = 30;

  Ref<AudioSource> source;
  std::string sosPattern, updPattern;
  std::string code;  ///< The longest. Any other message of its length is answered with `iduClip`.
  ClipPtr sosClip, updClip, csaClip, iduClip;
  std::string localCode;  ///< Tapped so far.

  void OnDown() { pressed = true; }
  void OnUp() { pressed = false; }

 private:
  void Step() override;
  void Answer(const ClipPtr& clip);

  int ticker = 0;  ///< Steps for which the key has been held.
  bool pressed = false;
};

/// Sheds the children of its container once that has been shaken up and down for long enough.
class ShakeEasterEgg final : public Component {
 public:
  Ref<Object> container;
  Ref<AudioSource> breakSound;

  void Break();

 private:
  void OnStart() override { lastY = container->Position().y; }
  void Update() override;

  float shackes = 0;  ///< Turns of direction, which are slowly forgotten.
  float lastY = 0, lastVelocity = 0;
};

}  // namespace kavit
