#pragma once

#include "mods/editor/pan_zoom_view.h"
#include "mods/editor/textures.h"

namespace kavit {

/// The view of the cutter: a sheet, measured in its pixels, under one frame for each part. A tap chooses a frame.
class MultipleTextureSelect final : public PanZoomView, public IClickListener {
 public:
  const MultipleTextureSelectMode mode;
  int selected = 0;

  explicit MultipleTextureSelect(MultipleTextureSelectMode mode);

  PixelRect& SelectedFrame() const { return Textures::Instance().frames.at(selected); }
  Rect SelectedArea() const;
  /// These two keep the frame on whole pixels.
  void MoveFrame(Vec2 center);
  void DragCorner(Vec2i corner, Vec2 point);

  void OnClick(const PointerEvent& event) override;

 private:
  void PaintPlane(Painter& painter, const Rect& box) override;
  void SetArea(const Rect& area);
};

}  // namespace kavit
