#pragma once

#include "engine/render/sprite.h"
#include "mods/editor/pan_zoom_view.h"

namespace kavit {

/// The stage of the mod editor: it shows the edited thing, and a tap chooses a part of a figure.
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

  void OnClick(const PointerEvent& event) override;

 private:
  void PaintPlane(Painter& painter, const Rect& box) override;
  Rect YardstickPlace() const;

  const TexturePtr nowhere = MakeTexture(1, 1);  ///< Where a mod without a glow map glows.
};

}  // namespace kavit
