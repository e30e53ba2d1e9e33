/*
 * Converts between pixels and world units for a view centred on its owner, and enters enabled
 * cameras in the scene's list. All the conversions rest on HalfHeight, so they share its limits.
 */
#include "engine/render/camera.h"

#include "engine/render/graphics.h"
#include "engine/render/render_scene.h"

namespace kavit {
namespace {

constexpr float kSmallestSize = 1e-3f, kLargestSize = 1e7f;

}  // namespace

Camera* Camera::Main() { return Service<RenderScene>().MainCamera(); }

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : ScreenSize(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

float Camera::PixelsPerUnit() const { return PixelSize().y / (2 * HalfHeight()); }

float Camera::HalfHeight() const {
  // Zero, negative and NaN sizes all fail the comparison and give the smallest size, so no
  // division by zero follows.
  return orthographicSize > kSmallestSize ? std::min(orthographicSize, kLargestSize) : kSmallestSize;
}

Rect Camera::View() const { return ViewFor(PixelSize()); }

Rect Camera::ViewFor(Vec2 pixelSize) const {
  // Size 5 at 1600 by 900 pixels shows about 17.8 by 10 units, or 90 pixels for each unit.
  return Rect::Around(Owner().Position(), Vec2(pixelSize.x / pixelSize.y, 1) * (2 * HalfHeight()));
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
  return Owner().Position() + (screenPoint - PixelSize() / 2.f) / PixelsPerUnit();
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
  return PixelSize() / 2.f + (worldPoint - Owner().Position()) * PixelsPerUnit();
}

TexturePtr Camera::Render(int width, int height, std::span<Renderer* const> subjectRenderers) {
  TexturePtr picture = MakeTexture(width, height);
  Service<Graphics>().Render(*this, *picture, subjectRenderers);
  return picture;
}

void Camera::OnEnable() { Service<RenderScene>().cameras.push_back(this); }

// The list holds bare pointers. Erasing keeps the others in the order in which they were enabled.
void Camera::OnDisable() { std::erase(Service<RenderScene>().cameras, this); }

Vec2 ScreenSize() { return Service<Graphics>().ScreenSize(); }

}  // namespace kavit
