#include "engine/particles/particle_system.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "engine/particles/particle_surroundings.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/nearby_shapes.h"
#include "engine/physics/physics.h"

namespace kavit {
namespace {

constexpr int kMostParticles = 50000;
/// Keeps a particle that has bounced from starting its next move inside the surface.
constexpr float kSkin = 0.004f;
/// Drops that lie about far outnumber those in flight, and each would cast a ray in every frame.
constexpr float kRestSeconds = 0.4f;

bool HasSettled(const LiveParticle& particle, const RayHit& hit) {
  constexpr float kSlow = 0.15f, kLevel = 0.8f;
  if (!(Length(particle.velocity) < kSlow && hit.normal.y > kLevel)) return false;
  // Looked up only now, as it is sought through the collider's parents.
  const Body* support = hit.collider->AttachedBody();
  return !support || Length(support->Velocity()) < kSlow;
}

/// A random visible texel, or nothing if several tries find none.
std::optional<Vec2> VisiblePixel(const Sprite& sprite, RandomStream& random) {
  for (int tries = 0; tries < 24; ++tries) {
    const Vec2 pixel = Vec2{random.Value(), random.Value()} * sprite.PixelSize();
    if (sprite.GetPixel(int(pixel.x), int(pixel.y)).a > 0) return pixel;
  }
  return std::nullopt;
}

/// Past this many shapes about them, it is cheaper for so many moving particles to ask the world each on its own than
/// to gather the shapes once and test every particle against each of them. Costs are in instructions.
size_t ShapesWorthGathering(size_t moving) {
  constexpr float kWorldCast = 1500, kGatherEach = 50, kTestEach = 8;
  return size_t(kWorldCast * float(moving) / (kGatherEach + kTestEach * float(moving)));
}

/// Borrowing the shapes about a patch spares the gathering, which costs about as much as a cast of the world, but then
/// each moving particle is tested against every shape of the patch and not only the few about its own system.
size_t ShapesWorthBorrowing(size_t moving) {
  constexpr float kGatherAlone = 1500, kTestEach = 8, kFewAbout = 5;
  return size_t(kGatherAlone / (kTestEach * float(moving)) + kFewAbout);
}

/// Four floats worked on at once, lane for lane, each taking just the steps that it would take on its own.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
/// Four whole numbers likewise, or what comparing four lanes gives.
using Whole = int32_t __attribute__((vector_size(4 * sizeof(int32_t))));

/// A cheap, smooth wave of period 1 between -1 and 1, for four values at once. It runs for each particle of a blaze.
__attribute__((always_inline)) inline Lanes Wave(Lanes x) {
  const Lanes size = std::bit_cast<Lanes>(std::bit_cast<Whole>(x) & 0x7fffffff);
  // Rounded down through a whole number where one holds it, which is cheaper than the library and gives the same.
  Lanes whole = __builtin_convertvector(__builtin_convertvector(x, Whole), Lanes);
  const Whole held = size < 1e6f;  // Which is also false for NaN.
  uint64_t halves[2];
  std::memcpy(halves, &held, sizeof halves);
  if ((halves[0] & halves[1]) != ~uint64_t(0))
    for (int lane = 0; lane < 4; ++lane)
      if (!held[lane]) whole[lane] = std::floor(x[lane]);
  const Lanes below = whole > x ? whole - 1 : whole;
  // Already within 0..1, where Smoothstep would clamp it.
  const Lanes off = x - below - 0.5f;
  const Lanes t = 2 * std::bit_cast<Lanes>(std::bit_cast<Whole>(off) & 0x7fffffff);
  return 2 * (t * t * (3 - 2 * t)) - 1;
}

/// The swirl's pull on a particle at `motion`'s position, twice over, as x beside y: for the lanes of its velocity.
__attribute__((always_inline)) inline Lanes Swirl(Lanes motion, float time) {
  const Lanes across = __builtin_shufflevector(motion, motion, 1, 0, 1, 0);
  const float along = time * 0.4f, back = time * 0.3f;
  return Wave(across * Lanes{0.7f, 0.9f, 0.7f, 0.9f} + Lanes{along, -back, along, -back});
}

/// A particle's position and velocity, which lie one after the other, as one set of lanes, so that a step of its flight
/// is worked out for both axes at once.
constexpr size_t kMotionAt = offsetof(LiveParticle, position);
static_assert(offsetof(LiveParticle, velocity) == kMotionAt + sizeof(Vec2));

Lanes MotionOf(const LiveParticle& particle) {
  Lanes motion;
  std::memcpy(&motion, reinterpret_cast<const char*>(&particle) + kMotionAt, sizeof motion);
  return motion;
}

void SetMotion(LiveParticle& particle, Lanes motion) {
  std::memcpy(reinterpret_cast<char*>(&particle) + kMotionAt, &motion, sizeof motion);
}

/// A box taken in point by point, as its near corner beside its far one negated, so that taking in a point is one
/// comparison of four lanes and not four. It gives just what the smaller and the larger of each side would give.
class Extent {
 public:
  explicit Extent(Rect start) : lanes{start.min.x, start.min.y, -start.max.x, -start.max.y} {}

  void Include(Vec2 point) {
    // Times one or minus one, which is exact.
    const Lanes lanesOf = Lanes{point.x, point.y, point.x, point.y} * Lanes{1, 1, -1, -1};
    lanes = lanesOf < lanes ? lanesOf : lanes;
  }
  Rect Box() const { return {{lanes[0], lanes[1]}, {-lanes[2], -lanes[3]}}; }

 private:
  Lanes lanes;
};

/// Each particle that collides costs a query a frame, so a scene makes fewer of them as their number grows.
class CollisionBudget {
 public:
  static CollisionBudget& Instance() {
    auto* budget = FindService<CollisionBudget>();
    auto& found = budget ? *budget : SceneServices().Add<CollisionBudget>();
    if (const int64_t now = Time::Frame(); now != found.frame) {
      found.lastFrame = now == found.frame + 1 ? found.thisFrame : 0;
      found.thisFrame = 0;
      found.frame = now;
    }
    return found;
  }

  void Count(size_t particles) { thisFrame += particles; }
  /// The share of the new ones that are made.
  float Share() const { return InverseLerp(kFull, kCrowded, float(lastFrame)); }

 private:
  static constexpr float kCrowded = 1500, kFull = 3000;

  int64_t frame = 0;
  size_t thisFrame = 0, lastFrame = 0;
};

}  // namespace

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  random = RandomStream(Random::Stream().Bits());
  if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  particles.clear();
  lastPosition.reset();
  emitting = played = false;
}

void ParticleSystem::Begin() {
  if (emitting) return;
  emitting = burstDue = played = true;
  roundTime = -settings.delay;
  owed = 1;  // The first particle of a stream comes at once.
}

void ParticleSystem::Play() {
  std::vector<const ParticleSystem*> subEmitters;
  Owner().ForEachInChildren<ParticleSystem>([&](ParticleSystem& system) {
    if (system.onDeath) subEmitters.push_back(system.onDeath);
    if (system.onHit) subEmitters.push_back(system.onHit);
    if (!Contains(subEmitters, &system)) system.Begin();
  });
}

void ParticleSystem::Stop() {
  Owner().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
  Stop();
  Owner().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.particles.clear(); });
}

bool ParticleSystem::IsPlaying() const {
  bool playing = emitting || !particles.empty();
  if (!playing)
    Owner().ForEachInChildren<ParticleSystem>(
        [&](const ParticleSystem& system) { playing |= system.emitting || !system.particles.empty(); });
  return playing;
}

void ParticleSystem::Emit(int count) { EmitAt(Owner().Position(), count); }

void ParticleSystem::EmitAt(Vec2 worldPoint, int count) {
  Pose emitter = Owner().WorldPose();
  emitter.position = worldPoint;
  for (int i = 0; i < std::min(count, kMostParticles); ++i) Spawn(emitter, 0);
}

void ParticleSystem::LateUpdate() {
  if (!emitting && !played && particles.empty()) return lastPosition.reset();
  const float seconds = Time::Delta(settings.time);
  const Vec2 position = Owner().Position();
  if (seconds > 0) {
    velocity = (position - lastPosition.value_or(position)) / seconds;
    Move(seconds);
  }
  if (emitting) EmitOverTime(seconds);
  lastPosition = position;
  if (!hits.empty()) ReportHits();
  if (played && !IsPlaying()) Finish();
}

void ParticleSystem::Foresee(Phase phase, int depth) const {
  if (phase != Phase::LateUpdate || depth != 0) return;
  Prefetch(particles.data(), kParticleLines);
  // What a frame reads of the settings from the swirl on, which lies past the lines that the scene's loop asks for.
  Prefetch(&settings.turbulence, 3);
}

void ParticleSystem::EmitOverTime(float seconds) {
  roundTime += seconds;
  if (roundTime < 0) return;
  if (std::exchange(burstDue, false)) Emit(BurstCount());

  if (const float perSecond = settings.rate + settings.ratePerUnit * Length(velocity); perSecond > 0 && seconds > 0) {
    // Each is born at its own moment of the frame, so that a fast emitter leaves a line and not clumps.
    Pose emitter = Owner().WorldPose();
    for (owed = std::min(owed + perSecond * seconds, float(settings.maxParticles) + 1); owed >= 1; owed -= 1) {
      const float age = std::min((owed - 1) / perSecond, seconds);
      emitter.position = Owner().Position() - (settings.local ? Vec2(0) : velocity * age);
      Spawn(emitter, settings.collision.enabled ? 0 : age);
    }
  }

  if (roundTime < settings.duration) return;
  emitting = settings.loop;
  if (settings.loop && settings.duration > 0) {
    roundTime = Repeat(roundTime, settings.duration);
    burstDue = true;
  }
}

/// Particles that report their hits act on the world, and a lone one, such as a shell, would be missed.
bool ParticleSystem::IsThinnedOut() {
  if (!settings.collision.enabled || settings.collision.report || settings.burst.max == 1) return false;
  const float share = CollisionBudget::Instance().Share();
  return share < 1 && random.Value() >= share;
}

void ParticleSystem::Spawn(const Pose& emitter, float age) {
  if (int(particles.size()) >= std::min(settings.maxParticles, kMostParticles) || IsThinnedOut()) return;
  const ParticleShape& shape = settings.shape;
  Color color = settings.otherColor ? Lerp(settings.color, *settings.otherColor, random.Value()) : settings.color;
  Vec2 start = shape.offset;
  if (shape.radius != 0) start += random.InCircle() * shape.radius;
  if (shape.box != Vec2(0))
    start += Rotated(Vec2{random.Value() - 0.5f, random.Value() - 0.5f} * shape.box, shape.boxAngle);
  if (shape.sprite) {
    const std::optional<Vec2> pixel = VisiblePixel(shape.sprite, random);
    if (!pixel) return;
    start += shape.sprite.PixelToLocal(*pixel);
    if (shape.colorOfSprite) color = color * Color::From(shape.sprite.GetPixel(int(pixel->x), int(pixel->y)));
  }
  const Vec2 heading = Direction(shape.direction + (random.Value() - 0.5f) * shape.arc);

  LiveParticle particle{.position = start,
                        .velocity = heading * Pick(settings.speed),
                        .life = 0,
                        .ageing = 1 / std::max(Pick(settings.lifetime), 0.001f),
                        .size = Pick(settings.size),
                        .rotation = Pick(settings.rotation),
                        .spin = Pick(settings.spin),
                        .color = color.ToBytes(),
                        .frame = uint32_t(random.Int(0, settings.frames))};
  if (settings.local) {
    particle.position += Owner().InverseTransformPoint(emitter.position);
  } else {
    particle.position = emitter.TransformPoint(start);
    particle.velocity = emitter.TransformVector(particle.velocity) + velocity * settings.inheritVelocity;
    particle.size *= std::sqrt(std::abs(emitter.scale.x * emitter.scale.y));
  }
  particle.position += particle.velocity * age;
  if (!IsFinite(particle.position) || !IsFinite(particle.size)) return;
  if (particles.empty()) reach = {particle.position, particle.position};
  Include(particle);
  particles.push_back(particle);
}

void ParticleSystem::Include(const LiveParticle& particle) {
  // Without a trail its end is the particle itself, or not a number, which bounds nothing.
  reach = reach.Including(particle.position);
  if (settings.stretch != 0) reach = reach.Including(particle.position - particle.velocity * settings.stretch);
  largest = std::max(largest, particle.size);
}

void ParticleSystem::Move(float seconds) {
  if (particles.empty()) return;
  // Most of a blaze, its flames and smoke, feels no gravity, and need not look for the world's.
  const Vec2 gravity = settings.gravity == 0 ? Vec2(0) : Service<Physics>().Gravity() * settings.gravity;
  Vec2 pull = (gravity + settings.force) * seconds;
  if (settings.local) pull = Owner().WorldPose().InverseTransformVector(pull);
  // Thousands of systems move in a blaze: those without drag or swirl need not work them out, and the rest need not
  // work out the same drag again in every frame.
  if (settings.drag != keptDrag || seconds != keptSeconds) {
    keptDrag = settings.drag, keptSeconds = seconds;
    kept = settings.drag == 0 ? 1 : std::exp(-settings.drag * seconds);
  }
  const float kept = this->kept;
  const Lanes pulls{pull.x, pull.y, pull.x, pull.y};
  const float swirl = settings.turbulence * seconds;
  const float now = swirl == 0 ? 0 : float(std::fmod(Time::Now(settings.time), 1000));
  const bool collides = settings.collision.enabled && !settings.local;
  if (collides) CollisionBudget::Instance().Count(particles.size());
  ParticleSystem* mourner = onDeath == this ? nullptr : onDeath.Ptr();

  // Kept here, and not in the members while the particles are written, which the compiler cannot tell apart from them.
  Extent bounds(Rect{particles[0].position, particles[0].position});
  float biggest = largest;
  const float stretch = settings.stretch;
  // Through a plain pointer, as the vector's own bounds would be read again for every particle.
  LiveParticle* const all = particles.data();
  const size_t count = particles.size();
  size_t alive = 0;
  // Each step is written once and made twice over, with and without the swirl or the trail, as the compiler would
  // otherwise test for them again at every particle.
  const auto fly = [&](LiveParticle & particle, auto swirls) __attribute__((always_inline)) {
    particle.life += particle.ageing * seconds;
    if (particle.rest > 0) {
      particle.rest -= seconds;
      return;
    }
    // Position and velocity, and the velocity again in the lanes of the position.
    const Lanes motion = MotionOf(particle);
    Lanes velocity = (__builtin_shufflevector(motion, motion, 2, 3, 2, 3) + pulls) * kept;
    if constexpr (swirls) velocity += Swirl(motion, now + particle.ageing) * swirl;
    SetMotion(particle, __builtin_shufflevector(motion + velocity * seconds, velocity, 0, 1, 4, 5));
    particle.rotation += particle.spin * seconds;
  };
  const auto keepOrMourn = [&](size_t i, auto trails) __attribute__((always_inline)) {
    const LiveParticle& particle = all[i];
    if (particle.life >= 1) {
      if (mourner) Mourn(*mourner, particle);
      return;
    }
    // Without a trail its end is the particle itself, or not a number, which bounds nothing.
    bounds.Include(particle.position);
    if constexpr (trails) bounds.Include(particle.position - particle.velocity * stretch);
    biggest = std::max(biggest, particle.size);
    if (alive != i) all[alive] = particle;
    ++alive;
  };
  const auto eitherWay = [](bool test, auto&& step) { test ? step(std::true_type{}) : step(std::false_type{}); };

  if (!collides) {
    eitherWay(swirl != 0, [&](auto swirls) {
      eitherWay(stretch != 0, [&](auto trails) {
        for (size_t i = 0; i < count; ++i) {
          fly(all[i], swirls);
          keepOrMourn(i, trails);
        }
      });
    });
  } else {
    // Those that collide all fly first, so that one query of the world finds whatever any of them may meet.
    starts.resize(count);
    Extent swept(Rect{Vec2(kUnlimited), Vec2(-kUnlimited)});
    size_t moving = 0;
    eitherWay(swirl != 0, [&](auto swirls) {
      for (size_t i = 0; i < count; ++i) {
        LiveParticle& particle = all[i];
        const Vec2 from = starts[i] = particle.position;
        fly(particle, swirls);
        if (particle.position != from) {
          swept.Include(from);
          swept.Include(particle.position);
          ++moving;
        }
      }
    });

    // Its own tree only ever lets particles through, and is most of what is about them as they fly out of it. Unless
    // such a pass is reported, its shapes need not be met at all.
    const ParticleCollision& rules = settings.collision;
    const Object* passedThrough = rules.ignoreOwnTree && !rules.report ? &Owner().Root() : nullptr;
    const NearbyShapes* met = nullptr;
    if (moving > 0) {
      const QueryFilter filter = QueryFilter::SolidOnly(rules.layers);
      const NearbyShapes* patch = ParticleSurroundings::Instance().About(swept.Box(), filter);
      if (patch && !patch->Crowded() && patch->Count() <= ShapesWorthBorrowing(moving)) {
        met = patch;
      } else {
        // Where the patch holds too many to test each particle against, its own few are found among them.
        const size_t most = ShapesWorthGathering(moving);
        patch ? nearby.GatherAmong(*patch, swept.Box(), most, passedThrough)
              : nearby.Gather(swept.Box(), filter, most, passedThrough);
        met = &nearby;
      }
    }
    const bool anyMet = met && !met->Empty();
    eitherWay(stretch != 0, [&](auto trails) {
      for (size_t i = 0; i < count; ++i) {
        // Those that lie still, most of a spill, have nothing to meet, nor have most of those in flight.
        if (anyMet && all[i].position - starts[i] != Vec2(0) && met->MayMeet(starts[i], all[i].position))
          Collide(all[i], starts[i], *met, passedThrough);
        keepOrMourn(i, trails);
      }
    });
  }
  particles.resize(alive);
  reach = bounds.Box();
  largest = biggest;
}

void ParticleSystem::Mourn(ParticleSystem& mourner, const LiveParticle& particle) {
  mourner.EmitAt(settings.local ? Owner().TransformPoint(particle.position) : particle.position, mourner.BurstCount());
}

void ParticleSystem::Collide(LiveParticle& particle, Vec2 from, const NearbyShapes& nearby,
                             const Object* passedThrough) {
  const ParticleCollision& rules = settings.collision;
  const Vec2 move = particle.position - from;
  const Object* ownTree = rules.ignoreOwnTree ? &Owner().Root() : nullptr;
  const auto report = [&](const RayHit& hit) {
    if (rules.report) hits.push_back({hit.collider, &hit.collider->Owner(), hit.point, hit.normal, particle.velocity});
  };
  // It flies out of whatever it was born in, but not through the floor on which that stands.
  const NearbyShapes::Passage passage = nearby.RaycastThrough(from, move, Length(move), passedThrough, ownTree);
  if (const auto& first = passage.first; first && first->distance == 0 && &first->collider->Owner().Root() != ownTree)
    report(*first);
  if (!passage.stop) return;
  const RayHit& hit = *passage.stop;
  report(hit);

  const Vec2 into = hit.normal * Dot(particle.velocity, hit.normal);
  particle.velocity = (particle.velocity - into) * (1 - rules.friction) - into * rules.bounce;
  particle.position = hit.point + hit.normal * kSkin;
  particle.spin *= 1 - rules.friction;
  particle.life += rules.lifetimeLoss;
  if (onHit && onHit != this) onHit->EmitAt(particle.position, onHit->BurstCount());
  const bool hitsMatter = rules.report || onHit || rules.lifetimeLoss > 0;
  if (!hitsMatter && HasSettled(particle, hit)) particle.rest = kRestSeconds;
}

void ParticleSystem::ReportHits() {
  // Grouped by object in the order first hit, not by address, so that a run can be repeated.
  for (auto first = hits.begin(); first != hits.end();) {
    auto end = std::next(first);
    for (auto hit = end; hit != hits.end(); ++hit)
      if (hit->object == first->object) std::iter_swap(hit, end++);
    if (first->object->Active())
      Owner().Send(&IParticleCollisionListener::OnParticleCollision, *first->object,
                   std::span<const ParticleHit>(first, end));
    first = end;
  }
  hits.clear();
}

void ParticleSystem::Finish() {
  played = false;
  Owner().Send(&IParticlesStoppedListener::OnParticleSystemStopped);
  if (settings.whenDone == WhenDone::Deactivate) Owner().SetActive(false);
  if (settings.whenDone == WhenDone::Destroy) Owner().Destroy();
}

}  // namespace kavit
