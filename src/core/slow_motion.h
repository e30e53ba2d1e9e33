#pragma once

#include "engine/scene/object.h"

namespace kavit {

class Slider;

enum class TimeState { Play, Pause, SlowMotion };

/// Owns the time scale, and slides it to each new speed. It sits on the main camera.
class SlowMotion final : public Component {
 public:
  float fastMotionScale = 2;
  float lerpTime = 1;     ///< How long a change of speed takes, in real seconds.
  Ref<Slider> slider;     ///< Shows the time scale, if set.
  bool stopTime = false;  ///< Holds the time scale at 0, whatever the target.
  TimeState timeState = TimeState::Play;

  void Play();
  void Pause();
  /// Pauses, or plays when paused.
  void Toggle();
  /// Slows down to the speed in the settings, or plays when at that speed.
  void ToggleSlow();
  /// Speeds up, unless paused.
  void Fast();
  /// Heads for that speed, and leaves the state as it is.
  void SetScale(float scale);
  /// Stops without changing the state, from which the speed can be restored later.
  void SetParametersForPause() { SetScale(0); }

  /// The time scale that it is heading for.
  float Target() const { return target; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  float start = 1, target = 1;
  double timeStartedLerping = 0;
};

/// Stops and starts time at once, for editors that cover the scene.
class StopTime final : public Component {
 public:
  void StopTimeF() { Time::SetScale(0); }
  void StartTime() { Time::SetScale(1); }
};

}  // namespace kavit
