#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

class RectTransform;

/// The resize cross. It keeps to a thing, or to the middle of the selection, and its first child turns with the thing.
class SetUIObjectPos final : public Component {
 public:
  Ref<Object> trgObject;
  /// In place of `trgObject`: the selection itself, so the cross follows changes to it.
  const std::vector<Ref<Object>>* trgObjects = nullptr;
  float lerpTime = 0.2f;
  float openScale = 1;  ///< Canvas units to each unit of its bars.

  /// Shrinks away.
  void Close();
  bool Closing() const { return isDetroying; }
  /// What it resizes, without those that are gone.
  std::vector<Object*> Targets() const;

 private:
  void OnStart() override;
  void LateUpdate() override;
  void GrowTo(float scale, std::function<void()> onDone = {});

  bool isDetroying = false;
};

/// A knob of the cross, which turns a drag into a change of scale. The further the view is zoomed out, the faster.
class SizerStretch final : public Component, public IDragListener {
 public:
  static constexpr float kRestLength = 70, kShortest = 25, kLongest = 115;

  Ref<SetUIObjectPos> setUIObjectPos;
  Ref<RectTransform> mainObjectRectTransform;  ///< The middle of the cross, which turns with the thing.
  Ref<RectTransform> mainRect;                 ///< The bar that ends in this knob. A corner knob has none.
  bool vertical = true;                        ///< It changes the height, and not the width.
  bool bothSides = false;                      ///< It is the corner knob, which changes both.
  float lerpTime = 0.2f;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { EndStretch(); }

 private:
  void OnDisable() override { EndStretch(); }
  Vec2 SizeByCorner(const PointerEvent& event) const;
  Vec2 SizeByBar(const PointerEvent& event);
  float BarLength() const;
  void SetBarLength(float length);
  void EndStretch();

  Ref<Object> stretched;  ///< The thing, or the container of a group.
  bool isGroup = false;
  Vec2 startSize{1};  ///< Its scale without the mirror.
};

}  // namespace kavit
