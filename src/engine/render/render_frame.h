#pragma once

#include "engine/render/draw_list.h"

namespace kavit {

/// All that one camera's picture is drawn from, ready for GL.
struct RenderFrame {
  /// The light map holds lamps at this share of their strength, so that they can reach above 1.
  static constexpr float kLightMapScale = 0.5f;

  explicit RenderFrame(Atlas& atlas) : lamps(atlas), world(atlas), screen(atlas) {}

  /// In the order that they are drawn. Bloom and vignette come between the last two.
  DrawList lamps, world, screen;

  Color background;
  Color ambient;
  float bloom = 0, vignette = 0;

  bool HasLamps() const { return !lamps.Batches().empty(); }
  bool HasBloom() const { return bloom > 0 && world.Blooms(); }
};

}  // namespace kavit
