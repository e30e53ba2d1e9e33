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
  // Read once here: the compiler cannot tell that adding corners leaves the settings alone.
  const int frames = std::max(settings.frames, 1);
  const Vec2 pivot = settings.sprite.pivot;
  const Curve* const sizeOverLife = settings.sizeOverLife.Empty() ? nullptr : &settings.sizeOverLife;
  const Keyframes<Color>* const colorOverLife = settings.colorOverLife.Empty() ? nullptr : &settings.colorOverLife;
  const bool alongVelocity = settings.alongVelocity, randomFrame = settings.randomFrame;
  const float stretch = settings.stretch, aspect = settings.aspect;

  list.Quads(particles.size(), [&](std::span<Vertex> corners) {
    Vertex* corner = corners.data();
    for (LiveParticle& particle : particles) {
      const float width = particle.size * (sizeOverLife ? sizeOverLife->At(particle.life) : 1);
      const Color32 color = colorOverLife ? Tinted(particle.color, colorOverLife->At(particle.life)) : particle.color;
      Vec2 right{1, 0}, trail{0};
      if (alongVelocity && LengthSquared(particle.velocity) > 1e-8f) {
        right = Normalized(particle.velocity);
        trail = particle.velocity * std::min(stretch, particle.life / particle.ageing);
      } else if (particle.rotation != 0) {
        if (particle.rotation != particle.facedRotation) {
          particle.facing = Direction(particle.rotation);
          particle.facedRotation = particle.rotation;
        }
        right = particle.facing;
      }
      const Vec2 along = right * width, across = Perpendicular(right) * (width * aspect);
      const Vec2 start = particle.position - along * pivot.x - across * pivot.y;
      const int frame = randomFrame ? int(particle.frame) : int(particle.life * float(frames));
      const float u0 = float(frame) / float(frames), u1 = float(frame + 1) / float(frames);
      *corner++ = {start - trail, {u0, 0}, color};
      *corner++ = {start + along, {u1, 0}, color};
      *corner++ = {start + along + across, {u1, 1}, color};
      *corner++ = {start + across - trail, {u0, 1}, color};
    }
  });
}

}  // namespace kavit
