#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"

namespace kavit {
namespace {

/// Far outside any view.
constexpr Rect kNowhere{{1e30f, 1e30f}, {1e30f, 1e30f}};

Color32 Tinted(Color32 color, Color tint) { return (Color::From(color) * tint).ToBytes(); }

}  // namespace

Rect ParticleSystem::Bounds() const {
  if (particles.empty()) return kNowhere;
  float growth = 1;
  for (const auto& key : settings.sizeOverLife.keys) growth = std::max(growth, key.value);
  const Rect box = reach.Grown(Vec2(largest * growth * (1 + settings.aspect)));
  return settings.local ? BoundsOf(box, Owner().WorldPose()) : box;
}

void ParticleSystem::Draw(DrawList& list) {
  list.Use(settings.sprite, material.get());
  if (settings.local) list.SetTransform(Owner().WorldPose());
  const int frames = std::max(settings.frames, 1);
  const Vec2 pivot = settings.sprite.pivot;

  for (LiveParticle& particle : particles) {
    const float width = particle.size * (settings.sizeOverLife.Empty() ? 1 : settings.sizeOverLife.At(particle.life));
    const Color32 color = settings.colorOverLife.Empty()
                              ? particle.color
                              : Tinted(particle.color, settings.colorOverLife.At(particle.life));
    Vec2 right{1, 0}, trail{0};
    if (settings.alongVelocity && LengthSquared(particle.velocity) > 1e-8f) {
      right = Normalized(particle.velocity);
      trail = particle.velocity * std::min(settings.stretch, particle.life / particle.ageing);
    } else if (particle.rotation != 0) {
      if (particle.rotation != particle.facedRotation) {
        particle.facing = Direction(particle.rotation);
        particle.facedRotation = particle.rotation;
      }
      right = particle.facing;
    }
    const Vec2 along = right * width, across = Perpendicular(right) * (width * settings.aspect);
    const Vec2 corner = particle.position - along * pivot.x - across * pivot.y;
    const int frame = settings.randomFrame ? int(particle.frame) : int(particle.life * float(frames));
    const float u0 = float(frame) / float(frames), u1 = float(frame + 1) / float(frames);
    list.Quad({{corner - trail, {u0, 0}, color},
               {corner + along, {u1, 0}, color},
               {corner + along + across, {u1, 1}, color},
               {corner + across - trail, {u0, 1}, color}});
  }
}

}  // namespace kavit
