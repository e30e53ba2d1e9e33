#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"

namespace kavit {
namespace {

/// Far outside any view.
constexpr Rect kNowhere{{1e30f, 1e30f}, {1e30f, 1e30f}};

/// Four floats, or four whole numbers, worked on at once, lane for lane, each taking just the steps that it would take
/// on its own: four particles are laid out side by side.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
using Whole = int32_t __attribute__((vector_size(4 * sizeof(int32_t))));

constexpr Lanes Each(float value) { return Lanes{value, value, value, value}; }

/// What Clamp01 gives for each lane.
Lanes Clamp01Each(Lanes value) { return value < 0 ? Each(0) : value > 1 ? Each(1) : value; }

/// A colour's four bytes as one number, red lowest, and back.
static_assert(std::endian::native == std::endian::little);
int32_t Packed(Color32 color) { return std::bit_cast<int32_t>(color); }
Color32 Unpacked(int32_t color) { return std::bit_cast<Color32>(color); }

/// Channels of 0..1 as bytes, each as a colour's own conversion gives it.
Whole Bytes(Lanes channels) {
  const Whole rounded = __builtin_convertvector(channels * 255 + 0.5f, Whole);
  return channels >= 1 ? Whole{255, 255, 255, 255} : channels > 0 ? rounded : Whole{};
}

/// A colour under a tint, its four channels side by side: what the colour's own conversions give.
Color32 Tinted(Color32 color, Color tint) {
  const Whole bytes{color.r, color.g, color.b, color.a};
  const Whole tinted = Bytes(__builtin_convertvector(bytes, Lanes) / 255.0f * Lanes{tint.r, tint.g, tint.b, tint.a});
  return {uint8_t(tinted[0]), uint8_t(tinted[1]), uint8_t(tinted[2]), uint8_t(tinted[3])};
}

/// Four colours under a tint of white with these alphas, which leaves the other channels their bytes: what the
/// colour's own conversions give, for four at once.
Whole Faded(Whole colors, Lanes alpha) {
  const Whole bytes = Bytes(__builtin_convertvector((colors >> 24) & 0xff, Lanes) / 255.0f * alpha);
  return (colors & 0xffffff) | (bytes << 24);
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
  /// At for four times at once, of a curve of numbers. A time lies past a key where it is at or past that key and
  /// every one before it, as At counts them.
  Lanes At(Lanes time) const requires std::same_as<T, float> {
    Whole reached = Each(times[0]) <= time;
    Lanes value = Each(values[0]);
    for (size_t from = 0; from + 1 < count; ++from) {
      const Whole next = reached & (Each(times[from + 1]) <= time);
      const Lanes share = flat[from] ? Each(0) : Clamp01Each((time - times[from]) / spans[from]);
      value = (reached & ~next) ? values[from] + steps[from] * share : value;
      reached = next;
    }
    return reached ? Each(values[count - 1]) : value;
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

}  // namespace

/// What drawing takes from the settings, worked out again only after they change: thousands of systems are drawn in
/// every frame of a blaze, and their settings seldom change.
struct ParticleLook {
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
  void (*layOut)(std::span<LiveParticle> particles, const ParticleLook& look, Vertex* corner);
};

namespace {

/// The way a particle's quad points, and how far it trails.
struct Heading {
  Vec2 right{1, 0}, trail{0};
};

/// Along its flight, or turned by its rotation, whose direction is kept while it stays as it was, as most particles
/// never turn.
template <bool kAlongVelocity>
__attribute__((always_inline)) inline Heading HeadingOf(LiveParticle& particle, float stretch) {
  if (kAlongVelocity && LengthSquared(particle.velocity) > 1e-8f)
    return {Normalized(particle.velocity), particle.velocity * std::min(stretch, particle.life / particle.ageing)};
  if (particle.rotation == 0) return {};
  if (particle.rotation != particle.facedRotation) {
    particle.facing = Direction(particle.rotation);
    particle.facedRotation = particle.rotation;
  }
  return {particle.facing};
}

/// A particle's four corners, from the pairs of points that hold its x and y beside those of another, first or
/// `second`: where each lies and its place in the picture are written at once.
template <bool kSecond>
__attribute__((always_inline)) inline void PutQuad(Vertex* corner, const Lanes (&points)[4], Lanes nearUvs,
                                                   Lanes farUvs, Color32 color) {
  static_assert(offsetof(Vertex, uv) == sizeof(Vec2) && sizeof(Vec2) == 2 * sizeof(float));
  constexpr int x = kSecond ? 2 : 0;
  const Lanes written[4] = {__builtin_shufflevector(points[0], nearUvs, x, x + 1, 4, 5),
                            __builtin_shufflevector(points[1], nearUvs, x, x + 1, 6, 7),
                            __builtin_shufflevector(points[2], farUvs, x, x + 1, 4, 5),
                            __builtin_shufflevector(points[3], farUvs, x, x + 1, 6, 7)};
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    std::memcpy(reinterpret_cast<char*>(corner + i), &written[i], sizeof written[i]);
    corner[i].color = color;
  }
}

/// The strip frame that a particle shows, as the left and right of its part of the picture.
template <bool kAnimated>
__attribute__((always_inline)) inline std::pair<float, float> FrameOf(const LiveParticle& particle,
                                                                      const ParticleLook& look) {
  if constexpr (!kAnimated) return {0, 1};
  const int frame = look.frames < 0 ? int(particle.frame) : int(particle.life * float(look.frames));
  const float frames = float(std::abs(look.frames));
  return {float(frame) / frames, float(frame + 1) / frames};
}

/// One particle on its own, for those that are left over from the fours: most effects are only a few particles.
template <bool kAlongVelocity, bool kAnimated>
Vertex* LayOutOne(LiveParticle& particle, const ParticleLook& look, Vertex* corner) {
  const float growth = look.hasSize        ? look.size.At(particle.life)
                       : look.sizeOverLife ? look.sizeOverLife->At(particle.life)
                                           : 1;
  const float width = particle.size * growth;
  Color32 color = particle.color;
  if (look.fades)
    color.a = Color{0, 0, 0, Color::From(color).a * look.fading.At(particle.life)}.ToBytes().a;
  else if (look.hasColor)
    color = Tinted(color, look.color.At(particle.life));
  else if (look.colorOverLife)
    color = Tinted(color, look.colorOverLife->At(particle.life));
  const auto [right, trail] = HeadingOf<kAlongVelocity>(particle, look.stretch);
  const Vec2 along = right * width, across = Perpendicular(right) * (width * look.aspect);
  const Vec2 start = particle.position - along * look.pivot.x - across * look.pivot.y;
  const auto [u0, u1] = FrameOf<kAnimated>(particle, look);
  // Without a trail, its end is the particle itself: taking off no trail leaves each point as it was.
  *corner++ = {start - trail, {u0, 0}, color};
  *corner++ = {start + along, {u1, 0}, color};
  *corner++ = {start + along + across, {u1, 1}, color};
  *corner++ = {start + across - trail, {u0, 1}, color};
  return corner;
}

/// Four particles side by side, a lane for each, with x apart from y: through the curves that they share, and then
/// through their quads. Each gives just what it would give on its own.
template <bool kAlongVelocity, bool kAnimated>
Vertex* LayOutFour(LiveParticle* const four, const ParticleLook& look, Vertex* corner) {
  const auto each = [&](auto value) { return Lanes{value(four[0]), value(four[1]), value(four[2]), value(four[3])}; };
  const Lanes life = each([](const LiveParticle& particle) { return particle.life; });

  Lanes growth = Each(1);
  if (look.hasSize)
    growth = look.size.At(life);
  else if (look.sizeOverLife)
    growth = each([&](const LiveParticle& particle) { return look.sizeOverLife->At(particle.life); });
  const Whole packed{Packed(four[0].color), Packed(four[1].color), Packed(four[2].color), Packed(four[3].color)};
  // Faded already where its curve is all white.
  Whole colors = look.fades ? Faded(packed, look.fading.At(life)) : packed;
  if (look.hasColor || (!look.fades && look.colorOverLife)) {
    for (int lane = 0; lane < 4; ++lane) {
      const Color tint = look.hasColor ? look.color.At(life[lane]) : look.colorOverLife->At(life[lane]);
      colors[lane] = Packed(Tinted(four[lane].color, tint));
    }
  }
  Lanes rightX, rightY, trailX, trailY, u0, u1;
#pragma GCC unroll 4
  for (int lane = 0; lane < 4; ++lane) {
    const auto [right, trail] = HeadingOf<kAlongVelocity>(four[lane], look.stretch);
    rightX[lane] = right.x, rightY[lane] = right.y, trailX[lane] = trail.x, trailY[lane] = trail.y;
    const auto [from, to] = FrameOf<kAnimated>(four[lane], look);
    u0[lane] = from, u1[lane] = to;
  }

  // The quad's sides, along and across, and its start, where the pivot is taken off the position.
  const Lanes width = each([](const LiveParticle& particle) { return particle.size; }) * growth;
  const Lanes height = width * look.aspect;
  const Lanes alongX = rightX * width, alongY = rightY * width, acrossX = -rightY * height, acrossY = rightX * height;
  const Lanes startX =
      (each([](const LiveParticle& particle) { return particle.position.x; }) - alongX * look.pivot.x) -
      acrossX * look.pivot.y;
  const Lanes startY =
      (each([](const LiveParticle& particle) { return particle.position.y; }) - alongY * look.pivot.x) -
      acrossY * look.pivot.y;
  const Lanes nearX = startX + alongX, nearY = startY + alongY;
  const Lanes points[4][2] = {{startX - trailX, startY - trailY},
                              {nearX, nearY},
                              {nearX + acrossX, nearY + acrossY},
                              {(startX + acrossX) - trailX, (startY + acrossY) - trailY}};
  // Each point's x beside its y, for the first two particles and for the last two.
  Lanes pairs[2][4];
#pragma GCC unroll 4
  for (int point = 0; point < 4; ++point) {
    pairs[0][point] = __builtin_shufflevector(points[point][0], points[point][1], 0, 4, 1, 5);
    pairs[1][point] = __builtin_shufflevector(points[point][0], points[point][1], 2, 6, 3, 7);
  }
  const auto put = [&](int lane, auto second) {
    Lanes nearUvs{0, 0, 1, 0}, farUvs{1, 1, 0, 1};
    if constexpr (kAnimated) nearUvs = Lanes{u0[lane], 0, u1[lane], 0}, farUvs = Lanes{u1[lane], 1, u0[lane], 1};
    PutQuad<second>(corner, pairs[lane / 2], nearUvs, farUvs, Unpacked(colors[lane]));
    corner += 4;
  };
  put(0, std::false_type{}), put(1, std::true_type{}), put(2, std::false_type{}), put(3, std::true_type{});
  return corner;
}

/// Most particles neither point the way they fly nor play a strip of frames, and need not ask for each. They go four at
/// a time, and those left over one by one.
template <bool kAlongVelocity, bool kAnimated>
void LayOut(std::span<LiveParticle> particles, const ParticleLook& look, Vertex* corner) {
  const size_t fours = particles.size() / 4 * 4;
  for (size_t first = 0; first < fours; first += 4)
    corner = LayOutFour<kAlongVelocity, kAnimated>(&particles[first], look, corner);
  for (LiveParticle& particle : particles.subspan(fours))
    corner = LayOutOne<kAlongVelocity, kAnimated>(particle, look, corner);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

ParticleSystem::~ParticleSystem() = default;

const ParticleLook& ParticleSystem::LaidOutLook() const {
  // Apart from the laying out, which is seldom due, so that this stays small enough to be inlined into each use.
  if (lookDue) LayOutLook();
  return *look;
}

void ParticleSystem::LayOutLook() const {
  if (!look) look = std::make_unique<ParticleLook>();
  lookDue = false;
  // A strip of one frame, unless each particle keeps a frame of its own, which it may have drawn from a longer strip.
  const int frames = std::max(settings.frames, 1);
  const bool animated = frames > 1 || settings.randomFrame;
  ParticleLook& laid = *look;
  laid.sizeOverLife = settings.sizeOverLife.Empty() ? nullptr : &settings.sizeOverLife;
  laid.colorOverLife = settings.colorOverLife.Empty() ? nullptr : &settings.colorOverLife;
  laid.pivot = settings.sprite.pivot;
  laid.stretch = settings.stretch;
  laid.aspect = settings.aspect;
  laid.frames = settings.randomFrame ? -frames : frames;
  const auto& colors = settings.colorOverLife.keys;
  laid.hasSize = laid.size.Set(settings.sizeOverLife.keys);
  laid.fades = AllWhite(settings.colorOverLife) && laid.fading.Set(colors, [](Color color) { return color.a; });
  laid.hasColor = !laid.fades && laid.color.Set(colors);
  // The largest that `sizeOverLife` makes a particle, or its own size where it makes none larger.
  growth = 1;
  for (const auto& key : settings.sizeOverLife.keys) growth = std::max(growth, key.value);
  widthToBounds = 1 + settings.aspect;
  drawnLocal = settings.local;
  laid.layOut = settings.alongVelocity ? (animated ? LayOut<true, true> : LayOut<true, false>)
                                       : (animated ? LayOut<false, true> : LayOut<false, false>);
}

Rect ParticleSystem::Bounds() const {
  if (particles.empty()) return kNowhere;
  if (lookDue) LayOutLook();
  const Rect box = reach.Grown(Vec2(largest * growth * widthToBounds));
  return drawnLocal ? BoundsOf(box, Owner().WorldPose()) : box;
}

void ParticleSystem::PrefetchDrawn() const {
  Prefetch(particles.data(), kParticleLines);
  // All of it: what each particle reads of it lies throughout, and the drawing starts by calling through its end.
  constexpr int kLookLines = int((sizeof(ParticleLook) + kCacheLine - 1) / kCacheLine);
  Prefetch(look.get(), kLookLines);
  Prefetch(&settings.sprite, 1);
}

void ParticleSystem::Draw(DrawList& list) {
  list.Use(settings.sprite, material.get());
  const ParticleLook& look = LaidOutLook();
  if (drawnLocal) list.SetTransform(Owner().WorldPose());
  list.Quads(particles.size(), [&](std::span<Vertex> corners) { look.layOut(particles, look, corners.data()); });
}

}  // namespace kavit
