#pragma once

#include "engine/math/color.h"
#include "engine/widgets/layout/rect_transform.h"

namespace kavit {

class Painter;

/// Something drawn in its object's rectangle. Several on one object are drawn in their order.
class Graphic : public WidgetPart {
 public:
  Watched<Color> color;
  bool catchesPointer = false;  ///< Its rectangle stops pointers, however transparent it is.

  /// Draws in local coordinates; `box` is the rectangle.
  virtual void Paint(Painter& painter, const Rect& box) = 0;
  /// Adds everything besides its rectangle that `Paint` reads, so that a canvas in which nothing changed is drawn as it
  /// was. False if it cannot tell, as it moves by itself: its canvas is then painted anew every frame. A kind that
  /// overrides `Paint` overrides this too. What it adds is `Watched`, or its changes are noted in `WidgetChanges`: the
  /// canvas asks again only once something changed.
  virtual bool AddLook(Fingerprint&) const { return false; }
};

}  // namespace kavit
