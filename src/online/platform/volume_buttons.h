#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

enum class VolumeButtonsEventType { VolumeDown = -1, VolumeMute = 0, VolumeUp = 1 };

/// The keys [ and ], which stand in for a phone's volume buttons until the game ends. The app has one.
class VolumeButtons final : public Component {
 public:
  Event<VolumeButtonsEventType> OnVolumeButtonEvent;

  /// 0..1
  float SystemVolumeLevel() const { return float(notch) / kNotches; }
  float Decibels() const;

 private:
  static constexpr int kNotches = 10;

  void OnCreate() override;
  void Update() override;
  void Press(VolumeButtonsEventType button);

  int notch = kNotches;
};

}  // namespace kavit
