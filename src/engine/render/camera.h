#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace kavit {

class Renderer;

/// An upright, orthographic view centred on its object. Screen points are in pixels from the bottom left.
class Camera final : public Component {
 public:
  float orthographicSize = 5;  ///< Half the height of the view, in world units.
  Color backgroundColor{0.11f, 0.12f, 0.15f, 1};
  uint32_t cullingMask = ~0u;  ///< One bit for each object layer that it sees.
  /// Unless empty, it sees only these objects and what is below them, and sees them in full light.
  std::vector<Ref<Object>> subjects;
  /// While set, the camera keeps this texture up to date and does not draw on the screen.
  TexturePtr targetTexture;
  /// Of the enabled cameras without a target, the screen shows the one with the highest; of equals, the first enabled.
  int priority = 0;

  /// The camera that the screen shows, if there is one.
  static Camera* Main();

  /// Of the target texture, or else of the screen.
  Vec2 PixelSize() const;
  float Aspect() const;
  float PixelsPerUnit() const;
  /// The part of the world that it shows.
  Rect View() const;

  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec2 worldPoint) const;

  /// Draws the world now, without the screen's widgets; the camera need not be enabled. For a cut-out picture, make
  /// `backgroundColor` transparent. A caller that has already been through the `subjects` may hand over the renderers
  /// below them, in the order of a walk through them, so that thousands of objects are not walked again; those that
  /// are not running then are left out, as a walk would.
  TexturePtr Render(int width, int height, std::span<Renderer* const> subjectRenderers = {});

  /// `View` for a target of this size.
  Rect ViewFor(Vec2 pixelSize) const;

 private:
  float HalfHeight() const;
  void OnEnable() override;
  void OnDisable() override;
};

/// Effects on the finished picture of the camera on the same object.
class PostProcessing final : public Component {
 public:
  bool bloom = true;  ///< A halo round what is hot or has a material with `emission`.
  float bloomIntensity = 1;
  bool vignette = true;
  float vignetteIntensity = 0.3f;  ///< How much darker the corners are.
};

/// In pixels.
Vec2 ScreenSize();

}  // namespace kavit
