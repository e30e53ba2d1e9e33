#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

/// A panel that slides, on real time, between where it was laid out (closed) and that place plus `targetPos` (open).
/// A new request takes over from wherever the panel is.
class UISmoothSlide final : public Component {
 public:
  Vec2 targetPos{0};
  bool customLerpSpeed = false;  ///< Use `lerpTime`, and not the scene's `menuLerpTime`.
  float lerpTime = 0.3f;
  bool deactivate = false;  ///< `deactivateList` is switched on by an opening, and off when a closing has ended.
  std::vector<Ref<Object>> deactivateList;
  bool hold = false;  ///< While set, requests move nothing.
  bool isMoving = false;

  Event<> OnStartOpen;
  Event<> OnStartClose;
  Event<> OnSlideEnd;

  /// What was last asked for.
  bool IsOpened() const { return opened; }
  /// Whether it stands at its closed place or is on its way there.
  bool HeadsForClosed() const { return NearlyEqual(target, startPos); }
  /// How far it is from its closed place just now.
  Vec2 Displacement() const;

  void Open();
  void Close();
  void Toggle();
  void DelayedClose(float gameSeconds);

 private:
  void OnCreate() override;
  void OnDisable() override { sliding = false; }
  void LateUpdate() override;
  void SlideTo(Vec2 destination, const Event<>& started);
  void FinishIfArrived();
  void SwitchList(bool on);

  Vec2 startPos{0};
  Vec2 start{0};
  Vec2 target{0};
  double timeStartedLerping = 0;
  bool opened = false;
  bool sliding = false;
};

}  // namespace kavit
