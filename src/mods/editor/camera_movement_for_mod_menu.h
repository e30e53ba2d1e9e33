#pragma once

#include "engine/render/sprite.h"
#include "mods/editor/pan_zoom_view.h"

namespace kavit {

/// The stage of the mod editor: it shows the edited thing, and a tap chooses a part of a figure. While the finger is
/// down, the part that it would choose stands out; moving it or a second finger calls that off.
class CameraMovementForModMenu final : public PanZoomView, public IClickListener {
 public:
  Sprite yardstick;        ///< Stands faintly beside a prop or a gun, for scale.
  bool showsGlow = false;  ///< The selected part is shown as if it were hot.

  CameraMovementForModMenu();

  static CameraMovementForModMenu& Instance() { return Service<CameraMovementForModMenu>(); }

  void ShowAll();
  void ShowSelected();
  /// Everything and the yardstick.
  void ShowScale();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;

  /// What a tap would choose now, if the finger were lifted.
  const Object* PendingPart() const { return selectedObject; }

 private:
  void PaintPlane(Painter& painter, const Rect& box) override;
  Rect YardstickPlace() const;
  /// The part of a figure that a tap at this point chooses, if any.
  Object* PartAt(Vec2 point) const;

  Ref<Object> selectedObject;  ///< The part under a finger that is down and has not moved.

  const TexturePtr nowhere = MakeTexture(1, 1);  ///< Where a mod without a glow map glows.
};

}  // namespace kavit
