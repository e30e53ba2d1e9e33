#pragma once

#include "engine/render/draw_order.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/object.h"

namespace kavit {

/// Makes the renderers and groups on and below its object sort as one, so that nothing else comes between them.
class SortingGroup final : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

 private:
  friend class DrawOrder;

  void OnEnable() override;
  void OnDisable() override;

  mutable DrawPlace drawPlace;  ///< Which makes the next frame's sort cheap.
};

}  // namespace kavit
