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
    for (uint32_t spoke = 0; spoke < spokes; ++spoke) allRound.push_back(Direction(SpokeAngle(spoke, 180)));
  }

  float SpokeAngle(uint32_t spoke, float halfAngle) const {
    return Lerp(-halfAngle, halfAngle, float(spoke) / float(spokes - 1));
  }

  uint32_t spokes, rings;
  std::vector<uint32_t> triangles;
  std::vector<Vec2> allRound;  ///< The directions of the spokes of a point light, from its axis.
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

/// The falloff of a point light without an inner radius, from its centre to its rim: a blaze has hundreds of small
/// lights, and one quad of this costs a fiftieth of a fan.
const Texture& FalloffDisc() {
  constexpr int kSide = 64;
  static const TexturePtr disc = [] {
    TexturePtr texture = MakeTexture(kSide, kSide, {}, TextureFilter::Linear);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const float share = Length((Vec2(x, y) + 0.5f) * (2.f / kSide) - 1.f);
        const float shade = share < 1 ? Falloff(share) : 0;
        texture->SetPixel(x, y, {255, 255, 255, uint8_t(std::lround(255 * shade))});
      }
    }
    return texture;
  }();
  return *disc;
}

const Material kAdding{.additive = true};

}  // namespace

void Light2D::Draw(DrawList& lamps) const {
  const Vec2 centre = Owner().Position();
  if (intensity <= 0 || !Rect::Around(centre, Vec2(2 * outerRadius)).Overlaps(lamps.View())) return;

  const bool spot = kind == LightKind::Spot;
  const bool small = !spot && outerRadius < kSmallOnScreen * lamps.View().Height();
  const float fullStrength = intensity * color.a * RenderFrame::kLightMapScale;
  if (small && innerRadius <= 0) {
    lamps.Use(FalloffDisc(), &kAdding);
    return lamps.Quad(Rect::Around(centre, Vec2(2 * outerRadius)), (color * fullStrength).WithAlpha(1).ToBytes());
  }

  lamps.UseWhite(&kAdding);
  const float halfAngle = spot ? Clamp(outerAngle, 0, 360) / 2 : 180;
  const Vec2 axis = Owner().Right() * Owner().Facing();
  const Fan& fan = FanFor(small);
  // A fire has hundreds of lights. Each ring is as wide all round, and a point light as bright, so that is worked out
  // once for the ring.
  std::array<float, kMostRings> radii, falloffs;
  std::array<Color32, kMostRings> shades;
  for (uint32_t ring = 0; ring < fan.rings; ++ring) {
    const float share = float(std::max(ring, 1u) - 1) / float(fan.rings - 2);
    radii[ring] = ring == 0 ? 0 : Lerp(std::min(innerRadius, outerRadius), outerRadius, share);
    falloffs[ring] = Falloff(share);
    shades[ring] = (color * (fullStrength * falloffs[ring])).WithAlpha(1).ToBytes();
  }
  std::array<Vertex, kMostSpokes * kMostRings> corners;
  for (uint32_t spoke = 0; spoke < fan.spokes; ++spoke) {
    Vec2 heading;
    float strength = fullStrength;
    if (spot) {
      const float angle = fan.SpokeAngle(spoke, halfAngle);
      strength *= 1 - Smoothstep(InverseLerp(std::min(innerAngle / 2, halfAngle), halfAngle, std::abs(angle)));
      heading = Rotated(axis, angle);
    } else {
      const Vec2 right = fan.allRound[spoke];
      heading = right * axis.x + Perpendicular(right) * axis.y;
    }
    for (uint32_t ring = 0; ring < fan.rings; ++ring) {
      const Color32 shade = spot ? (color * (strength * falloffs[ring])).WithAlpha(1).ToBytes() : shades[ring];
      corners[spoke * fan.rings + ring] = {centre + heading * radii[ring], {0, 0}, shade};
    }
  }
  // The fan's triangles are whole by making, and tile the polygon of its outer ring.
  const float between = Radians(2 * halfAngle / float(fan.spokes - 1));
  const float area = 0.5f * outerRadius * outerRadius * float(fan.spokes - 1) * std::abs(std::sin(between));
  lamps.CheckedTriangles(std::span(corners).first(fan.spokes * fan.rings), fan.triangles, area);
}

void Light2D::OnEnable() { Service<RenderScene>().lights.push_back(this); }

void Light2D::OnDisable() { std::erase(Service<RenderScene>().lights, this); }

}  // namespace kavit
