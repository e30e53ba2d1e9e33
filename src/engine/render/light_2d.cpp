#include "engine/render/light_2d.h"

#include <array>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_scene.h"

namespace kavit {
namespace {

/// A lamp is a fan of rings whose vertex colours trace its falloff.
struct Fan {
  Fan(uint32_t spokes, uint32_t rings) : spokes(spokes), rings(rings) {
    for (uint32_t spoke = 0; spoke + 1 < spokes; ++spoke) {
      for (uint32_t ring = 0; ring + 1 < rings; ++ring) {
        const uint32_t a = spoke * rings + ring, b = a + rings;
        triangles.insert(triangles.end(), {a, a + 1, b + 1, a, b + 1, b});
      }
    }
  }

  uint32_t spokes, rings;
  std::vector<uint32_t> triangles;
};

constexpr uint32_t kMostSpokes = 25, kMostRings = 10;
constexpr float kSmallOnScreen = 0.15f;  ///< A radius, as a share of the view's height.

/// A blaze has hundreds of lights, and a small one looks the same with under a third of the triangles.
const Fan& FanFor(bool small) {
  static const Fan fine(kMostSpokes, kMostRings), coarse(13, 6);
  return small ? coarse : fine;
}

/// 1 at the inner radius and 0 at the outer, with no visible rim at either.
float Falloff(float share) { return (1 - Smoothstep(share)) * (1 - 0.5f * share); }

}  // namespace

void Light2D::Draw(DrawList& lamps) const {
  const Vec2 centre = Owner().Position();
  if (intensity <= 0 || !Rect::Around(centre, Vec2(2 * outerRadius)).Overlaps(lamps.View())) return;

  const bool spot = kind == LightKind::Spot;
  const float halfAngle = spot ? Clamp(outerAngle, 0, 360) / 2 : 180;
  const Vec2 axis = Owner().Right() * Owner().Facing();
  const Fan& fan = FanFor(!spot && outerRadius < kSmallOnScreen * lamps.View().Height());
  std::array<Vertex, kMostSpokes * kMostRings> corners;
  for (uint32_t spoke = 0; spoke < fan.spokes; ++spoke) {
    const float angle = Lerp(-halfAngle, halfAngle, float(spoke) / float(fan.spokes - 1));
    const float edge = spot ? InverseLerp(std::min(innerAngle / 2, halfAngle), halfAngle, std::abs(angle)) : 0;
    const float strength = intensity * color.a * RenderFrame::kLightMapScale * (1 - Smoothstep(edge));
    const Vec2 heading = Rotated(axis, angle);
    for (uint32_t ring = 0; ring < fan.rings; ++ring) {
      const float share = float(std::max(ring, 1u) - 1) / float(fan.rings - 2);
      const float radius = ring == 0 ? 0 : Lerp(std::min(innerRadius, outerRadius), outerRadius, share);
      const Color light = (color * (strength * Falloff(share))).WithAlpha(1);
      corners[spoke * fan.rings + ring] = {centre + heading * radius, {0, 0}, light.ToBytes()};
    }
  }
  lamps.Triangles(std::span(corners).first(fan.spokes * fan.rings), fan.triangles);
}

void Light2D::OnEnable() { Service<RenderScene>().lights.push_back(this); }

void Light2D::OnDisable() { std::erase(Service<RenderScene>().lights, this); }

}  // namespace kavit
