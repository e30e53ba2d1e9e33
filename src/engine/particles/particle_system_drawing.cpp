#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"

namespace kavit {
namespace {

/// Far outside any view.
constexpr Rect kNowhere{{1e30f, 1e30f}, {1e30f, 1e30f}};

Color32 Tinted(Color32 color, Color tint) { return (Color::From(color) * tint).ToBytes(); }

/// The same for a tint of white, which gives each other channel back its byte as it was.
Color32 Faded(Color32 color, float alpha) {
  color.a = Color{0, 0, 0, Color::From(color).a * alpha}.ToBytes().a;
  return color;
}

bool AllWhite(const Keyframes<Color>& curve) {
  return std::ranges::all_of(curve.keys, [](const auto& key) { return key.value.WithAlpha(1) == kWhite; });
}

/// A short curve laid out for the loop over the particles, with the steps between its keys worked out once a frame. It
/// gives just what the curve's own At gives.
template <class T>
class Ramp {
 public:
  /// False, keeping nothing, when there is no curve or it is too long for the room here. `read` gives the value of a
  /// key.
  template <class Key, class Read = std::identity>
  bool Set(const std::vector<Key>& keys, Read read = {}) {
    count = keys.size() <= kMost ? keys.size() : 0;
    for (size_t i = 0; i < count; ++i) {
      times[i] = keys[i].time, values[i] = read(keys[i].value);
      if (i == 0) continue;
      flat[i - 1] = times[i - 1] == times[i];
      spans[i - 1] = times[i] - times[i - 1];
      steps[i - 1] = values[i] - values[i - 1];
    }
    return count > 0;
  }
  T At(float time) const {
    size_t next = 0;
    while (next < count && times[next] <= time) ++next;
    if (next == 0) return values[0];
    if (next == count) return values[count - 1];
    const size_t from = next - 1;
    return values[from] + steps[from] * (flat[from] ? 0 : Clamp01((time - times[from]) / spans[from]));
  }

 private:
  static constexpr size_t kMost = 4;
  size_t count = 0;
  float times[kMost], spans[kMost];
  bool flat[kMost];
  T values[kMost], steps[kMost];
};

/// Read once a frame from the settings, which the compiler cannot tell that adding corners leaves alone.
struct Look {
  /// A curve that is too long is read where it is.
  const Curve* sizeOverLife;
  const Keyframes<Color>* colorOverLife;
  Ramp<float> size;
  Ramp<Color> color;
  /// The alpha of `colorOverLife` alone, when every key is white, as most fading is.
  Ramp<float> fading;
  bool hasSize = false, hasColor = false, fades = false;
  Vec2 pivot;
  float stretch, aspect;
  int frames;
};

/// Most particles neither point the way they fly nor play a strip of frames, and need not ask for each.
template <bool kAlongVelocity, bool kAnimated>
void LayOut(std::span<LiveParticle> particles, const Look& look, Vertex* corner) {
  for (LiveParticle& particle : particles) {
    const float growth = look.hasSize        ? look.size.At(particle.life)
                         : look.sizeOverLife ? look.sizeOverLife->At(particle.life)
                                             : 1;
    const float width = particle.size * growth;
    Color32 color = particle.color;
    if (look.fades)
      color = Faded(color, look.fading.At(particle.life));
    else if (look.hasColor)
      color = Tinted(color, look.color.At(particle.life));
    else if (look.colorOverLife)
      color = Tinted(color, look.colorOverLife->At(particle.life));
    Vec2 right{1, 0}, trail{0};
    if (kAlongVelocity && LengthSquared(particle.velocity) > 1e-8f) {
      right = Normalized(particle.velocity);
      trail = particle.velocity * std::min(look.stretch, particle.life / particle.ageing);
    } else if (particle.rotation != 0) {
      if (particle.rotation != particle.facedRotation) {
        particle.facing = Direction(particle.rotation);
        particle.facedRotation = particle.rotation;
      }
      right = particle.facing;
    }
    const Vec2 along = right * width, across = Perpendicular(right) * (width * look.aspect);
    const Vec2 start = particle.position - along * look.pivot.x - across * look.pivot.y;
    float u0 = 0, u1 = 1;
    if constexpr (kAnimated) {
      const int frame = look.frames < 0 ? int(particle.frame) : int(particle.life * float(look.frames));
      const float frames = float(std::abs(look.frames));
      u0 = float(frame) / frames, u1 = float(frame + 1) / frames;
    }
    // Without a trail, its end is the particle itself.
    const Vec2 back = kAlongVelocity ? start - trail : start;
    *corner++ = {back, {u0, 0}, color};
    *corner++ = {start + along, {u1, 0}, color};
    *corner++ = {start + along + across, {u1, 1}, color};
    *corner++ = {kAlongVelocity ? start + across - trail : start + across, {u0, 1}, color};
  }
}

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
  // A strip of one frame, unless each particle keeps a frame of its own, which it may have drawn from a longer strip.
  const int frames = std::max(settings.frames, 1);
  const bool animated = frames > 1 || settings.randomFrame;
  Look look{.sizeOverLife = settings.sizeOverLife.Empty() ? nullptr : &settings.sizeOverLife,
            .colorOverLife = settings.colorOverLife.Empty() ? nullptr : &settings.colorOverLife,
            .pivot = settings.sprite.pivot,
            .stretch = settings.stretch,
            .aspect = settings.aspect,
            .frames = settings.randomFrame ? -frames : frames};
  const auto& colors = settings.colorOverLife.keys;
  look.hasSize = look.size.Set(settings.sizeOverLife.keys);
  look.fades = AllWhite(settings.colorOverLife) && look.fading.Set(colors, [](Color color) { return color.a; });
  look.hasColor = !look.fades && look.color.Set(colors);
  list.Quads(particles.size(), [&](std::span<Vertex> corners) {
    const auto layOut = settings.alongVelocity ? (animated ? LayOut<true, true> : LayOut<true, false>)
                                               : (animated ? LayOut<false, true> : LayOut<false, false>);
    layOut(particles, look, corners.data());
  });
}

}  // namespace kavit
