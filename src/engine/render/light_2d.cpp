#include "engine/render/light_2d.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_scene.h"

namespace kavit {
namespace {

// A lamp is a fan of rings whose vertex colours trace its falloff.
constexpr int kSpokes = 25, kRings = 10;

constexpr auto kFanTriangles = [] {
  std::array<uint32_t, (kSpokes - 1) * (kRings - 1) * 6> triangles{};
  auto next = triangles.begin();
  for (uint32_t spoke = 0; spoke + 1 < kSpokes; ++spoke) {
    for (uint32_t ring = 0; ring + 1 < kRings; ++ring) {
      const uint32_t a = spoke * kRings + ring, b = a + kRings;
      for (const uint32_t corner : {a, a + 1, b + 1, a, b + 1, b}) *next++ = corner;
    }
  }
  return triangles;
}();

/// 1 at the inner radius and 0 at the outer, with no visible rim at either.
float Falloff(float share) { return (1 - Smoothstep(share)) * (1 - 0.5f * share); }

}  // namespace

void Light2D::Draw(DrawList& lamps) const {
  const Vec2 centre = Owner().Position();
  if (intensity <= 0 || !Rect::Around(centre, Vec2(2 * outerRadius)).Overlaps(lamps.View())) return;

  const bool spot = kind == LightKind::Spot;
  const float halfAngle = spot ? Clamp(outerAngle, 0, 360) / 2 : 180;
  const Vec2 axis = Owner().Right() * Owner().Facing();
  std::array<Vertex, kSpokes * kRings> fan;
  for (int spoke = 0; spoke < kSpokes; ++spoke) {
    const float angle = Lerp(-halfAngle, halfAngle, float(spoke) / (kSpokes - 1));
    const float edge = spot ? InverseLerp(std::min(innerAngle / 2, halfAngle), halfAngle, std::abs(angle)) : 0;
    const float strength = intensity * color.a * RenderFrame::kLightMapScale * (1 - Smoothstep(edge));
    const Vec2 heading = Rotated(axis, angle);
    for (int ring = 0; ring < kRings; ++ring) {
      const float share = float(std::max(ring - 1, 0)) / (kRings - 2);
      const float radius = ring == 0 ? 0 : Lerp(std::min(innerRadius, outerRadius), outerRadius, share);
      const Color light = (color * (strength * Falloff(share))).WithAlpha(1);
      fan[spoke * kRings + ring] = {centre + heading * radius, {0, 0}, light.ToBytes()};
    }
  }
  lamps.Triangles(fan, kFanTriangles);
}

void Light2D::OnEnable() { Service<RenderScene>().lights.push_back(this); }

void Light2D::OnDisable() { std::erase(Service<RenderScene>().lights, this); }

}  // namespace kavit
