/*
 * Holds what renderers share: entering and leaving the scene's list, bounds, and a material of
 * their own.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_scene.h"

namespace kavit {

Material& Renderer::OwnMaterial() {
  // A count of 0 means no material and above 1 a shared one; both get a new one here.
  if (material.use_count() != 1) material = material ? MakeMaterial(*material) : MakeMaterial();
  return *material;
}

Rect Renderer::Bounds() const {
  constexpr float kBeyondAnyView = 1e30f;
  return {Vec2(-kBeyondAnyView), Vec2(kBeyondAnyView)};
}

void Renderer::OnEnable() { Service<RenderScene>().Add(*this); }

void Renderer::OnDisable() { Service<RenderScene>().Remove(*this); }

Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Rect bounds{points[0], points[0]};
  for (const Vec2 point : points) bounds = bounds.Including(point);
  return bounds;
}

}  // namespace kavit
