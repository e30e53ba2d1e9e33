#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/random.h"
#include "engine/particles/particle_settings.h"
#include "engine/physics/nearby_shapes.h"
#include "engine/render/renderer.h"
#include "engine/scene/prefetch.h"

namespace kavit {

class Collider;
class Physics;
struct ParticleLook;

struct LiveParticle {
  Vec2 position, velocity;  ///< In the world, or in the emitter's space when `local`.
  float life;               ///< 0 at birth, 1 at death.
  float ageing;             ///< Life per second.
  float size;
  float rotation, spin;
  Color32 color;
  uint32_t frame;
  float rest = 0;  ///< Seconds for which it lies still before it feels for its support again.
  /// The direction of `rotation` as last drawn, worked out again only when it turns: most particles never do.
  Vec2 facing{1, 0};
  float facedRotation = 0;
};

struct ParticleHit {
  Ref<Collider> collider;
  Object* object;  ///< The collider's.
  Vec2 point, normal, velocity;
};

struct IParticleCollisionListener {
  /// Once a frame for each object that was hit.
  virtual void OnParticleCollision(Object& other, std::span<const ParticleHit> hits) = 0;
};

struct IParticlesStoppedListener {
  /// The system on this object has stopped, and its last particle, and its children's, has gone.
  virtual void OnParticleSystemStopped() = 0;
};

/// Emits, moves and draws particles: `object.Add<ParticleSystem>(ParticleSettings{.burst = 12, .speed = {1, 3}})`.
class ParticleSystem final : public Renderer {
 public:
  explicit ParticleSystem(ParticleSettings settings = {});
  ~ParticleSystem() override;

  const ParticleSettings& Settings() const { return settings; }
  /// Any of them may be changed at any time, through this, and the next frame draws the change.
  ParticleSettings& ChangeSettings() {
    lookDue = true;
    return settings;
  }
  /// What a fire changes in every frame as it grows and dies down, which leaves its look as it was.
  void SetRate(float rate) { settings.rate = rate; }
  void SetSize(Spread size) { settings.size = size; }

  /// Sub-emitters: other systems, usually children with `playOnEnable` off, that emit their burst where a particle of
  /// this one dies or hits something.
  Ref<ParticleSystem> onDeath, onHit;

  /// These three also act on the systems below this object, sub-emitters aside. Play does nothing while emitting.
  void Play();
  /// Ends the emission; what is in the air lives on.
  void Stop();
  /// Stops, and removes every particle.
  void Clear();
  /// Emits at once, whether playing or not.
  void Emit(int count);
  void EmitAt(Vec2 worldPoint, int count);

  bool IsEmitting() const { return emitting; }
  /// Emitting, or with particles still in the air, here or below.
  bool IsPlaying() const;
  /// Oldest first.
  std::span<LiveParticle> Particles() { return particles; }

  Rect Bounds() const override;
  void Draw(DrawList& list) override;
  void PrefetchDrawn() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Foresee(Phase phase, int depth) const override;

  void Begin();
  float Pick(Spread spread) { return random.Range(spread.min, spread.max); }
  int BurstCount() { return int(std::lround(Pick(settings.burst))); }
  void EmitOverTime(float seconds);
  bool IsThinnedOut();
  void Spawn(const Pose& emitter, float age);
  void Include(const LiveParticle& particle);
  void Move(float seconds);
  /// Emits the burst of `mourner` where the particle died.
  void Mourn(ParticleSystem& mourner, const LiveParticle& particle);
  /// For one that moved since `from`. What it passes through is left out of the shapes, or else passed over among them.
  void Collide(LiveParticle& particle, Vec2 from, const NearbyShapes& nearby, const Object* passedThrough);
  void ReportHits();
  void Finish();
  const ParticleLook& LaidOutLook() const;
  void LayOutLook() const;
  /// The cache lines of particles worth asking for ahead: most systems of a blaze have a few.
  static constexpr int kParticleLines = 4;

  // What every frame reads comes first, within the lines that the scene's loops ask memory for ahead of each system: a
  // blaze moves, bounds and draws thousands of them, and would otherwise wait for each.
  std::vector<LiveParticle> particles;
  Rect reach;  ///< Around the particles' centres.
  float largest = 0;
  /// What bounding reads of the look and the settings, kept with it when the look is laid out.
  mutable float growth = 1, widthToBounds = 1;
  mutable bool lookDue = true, drawnLocal = false;
  bool emitting = false, burstDue = false, played = false;
  /// Worked out from the settings when first drawn after they change.
  mutable std::unique_ptr<ParticleLook> look;
  std::optional<Vec2> lastPosition;
  Vec2 velocity{0};
  /// The share of speed that drag leaves over a frame, kept while the drag and the frame's length stay as they were.
  float keptDrag = 0, keptSeconds = 0, kept = 1;
  float roundTime = 0, owed = 0;
  ParticleSettings settings;
  std::vector<ParticleHit> hits;
  std::vector<Vec2> starts;  ///< Where each particle was before this frame's move.
  NearbyShapes nearby;       ///< Unless it borrows those about its patch of the world.
  RandomStream random;
};

}  // namespace kavit
