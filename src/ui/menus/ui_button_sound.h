#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// Makes every button, toggle and dropdown click. A scene has one.
class UIButtonSound final : public Component {
 public:
  /// Plays the click, at most once in a frame.
  static void Play();

 private:
  void OnCreate() override;

  int64_t lastFrame = -1;
};

class AudioSource;

/// Lets a slider sound its volume while it is dragged, without a rattle.
class PlayPreviewSound final : public Component {
 public:
  Ref<AudioSource> source;

  /// At most ten times a second.
  void Play();

 private:
  double quietUntil = 0;
};

}  // namespace kavit
