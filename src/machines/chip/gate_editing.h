#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/widgets/pointer/pointer_event.h"

// What the player's hands do in the chip editor.

namespace kavit {

class RectTransform;
class Template;

inline constexpr float kSheetReach = 5000;  ///< From the middle of the diagram's sheet to its edges.
inline constexpr float kGateGrid = 20;

/// The bin.
class GateDelete final : public Component {
 public:
  bool CanDelete(Vec2 screenPoint) const;
};

/// Moves its gate over the grid, and throws it away if it is let go over the bin. The pivot is the top left corner.
class GateDrag final : public Component, public IDragListener {
 public:
  /// Puts the pivot on the nearest point of the grid.
  void MoveTo(Vec2 screenPoint);
  /// Takes hold of it by the middle.
  void HoldByMiddle();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Vec2 shift{0};  ///< From the pointer to the pivot, on the screen.
};

/// An entry of the gate menu. A drag pulls a new gate out of it, and a click puts one in the middle of the view.
class GateSpawner final : public Component, public IDragListener {
 public:
  const Template* gate = nullptr;

  void SpawnInView();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  GateDrag* Spawn() const;

  Ref<GateDrag> held;
};

/// The window on the sheet: one finger or the middle button pans it, and two fingers or the wheel zoom it.
class GateContainerMove final : public Component, public IDragListener, public IScrollListener {
 public:
  Ref<RectTransform> sheet;

  void OnDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 private:
  void Update() override;
  void Pan(Vec2 screenShift);
  void ZoomAbout(Vec2 screenPoint, float scale);
  float Zoom() const;

  std::optional<float> pinchSpan;  ///< Between the two fingers in the last frame.
};

}  // namespace kavit
