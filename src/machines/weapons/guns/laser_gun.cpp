/*
 * Traces a beam afresh in each frame that the gun fires, and draws it as a chain of reused line
 * segments with an effect where it strikes. Each cast finds the next thing; striking it turns lost
 * light into heat, and deflecting sets the next start and direction. This goes on until no light
 * is left, nothing is hit or the segments run out. The strike has to come first, because it needs
 * the medium that the beam arrived through, which deflecting may change.
 */
#include "machines/weapons/guns/laser_gun.h"

#include "core/body/properties.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"

namespace kavit {
namespace {

constexpr float kPauseHoldOff = 0.005f;
constexpr float kSoundOverlap = 0.2f;
constexpr float kThroughSurface = 0.9f;  ///< The share of the light that gets into or out of water.

// From inside, the surface is where the air begins.
constexpr LayerMask kSeenInAir = LayerMask::Default().Without(layer::kAir);
constexpr LayerMask kSeenUnderWater = LayerMask::Default().Without(layer::kWater);

bool IsSurface(const Object& object) { return object.tag == tag::kWater || object.tag == tag::kAir; }

/// Empty where the surface throws all of it back.
std::optional<Vec2> Refracted(Vec2 incident, Vec2 normal, float ratio) {
  // Both vectors must have length 1, and the normal must point against the light. At a ratio of
  // 1.2 and 60 degrees from the normal, 1.44 * 0.75 = 1.08 is above 1, so no light gets out.
  const float cosine = Dot(incident, normal);
  const float sineSquared = ratio * ratio * (1 - cosine * cosine);
  if (sineSquared > 1) return {};
  return ratio * incident - (ratio * cosine + std::sqrt(1 - sineSquared)) * normal;
}

}  // namespace

void LaserEffect::SetColor(Color color) {
  if (currentState == State::Steam)
    steamEffect->ChangeSettings().color = color;
  else
    defaultParticleEffect->ChangeSettings().color = defaultDotEffect->ChangeSettings().color = color;
}

void LaserEffect::SetScale(float scale) {
  (currentState == State::Steam ? steamEffect : defaultParticleEffect)->Owner().SetLocalScale(Vec2(scale));
}

void LaserEffect::PlayEffect() {
  for (ParticleSystem* system : {steamEffect, defaultParticleEffect, defaultDotEffect})
    (system == steamEffect) == (currentState == State::Steam) ? system->Play() : system->Stop();
}

void LaserEffect::StopEffect() {
  for (ParticleSystem* system : {steamEffect, defaultParticleEffect, defaultDotEffect}) system->Stop();
}

/// The light, as far as it has been followed.
struct LaserGun::Beam {
  Vec2 start, direction;
  Color color;
  float share = 1;
  bool underWater = false;
};

// The effects were made without a parent, so they would stay behind in the scene. The lines hang
// below `rayStartPosition`.
void LaserGun::OnDestroy() {
  for (const Segment& segment : segments)
    if (segment.effect) segment.effect->Owner().Destroy();
}

void LaserGun::LateUpdate() {
  if (MayFire() && IsOn()) {
    Hum();
    PerformRayCasting();
  } else if (shownSegments > 0) {
    // With the timer at 0, the next beam is heard from its first frame.
    ticker = 0;
    shootSound->Stop();
    HideSegmentsFrom(0);
  }
}

bool LaserGun::MayFire() {
  // Each paused frame refills the hold-off. After the pause it still has to run out, which at 60
  // frames a second costs one more frame without a beam.
  if (Time::Paused()) afterPauseDelay = kPauseHoldOff;
  if (afterPauseDelay <= 0) return !laserUnderWater;
  afterPauseDelay -= Time::Delta();
  return false;
}

void LaserGun::Hum() {
  if (ticker <= 0) {
    shootSound->PlayOneShot(shootSound->clip);
    // A clip of 2 seconds starts again after 1.8, so the copies overlap and leave no gap.
    ticker = shootSound->clip->Length() - kSoundOverlap;
  }
  ticker -= Time::Delta();
}

void LaserGun::PerformRayCasting() {
  Beam beam{.start = rayStartPosition->Position(),
            .direction = Direction(AimOf(*rayStartPosition)),
            .color = Prototype(*rayTemplate).Require<LineRenderer>().endColor};
  int count = 0;
  while (count < maxReflectionCount && beam.share > 0) {
    // Starting a little past the last hit keeps the cast from finding the same surface again. The
    // line is still drawn from the hit itself.
    const Vec2 from = beam.start + beam.direction * (count > 0 ? stepSize : 0);
    const std::optional<RayHit> hit = Service<Physics>().CircleCast(
        from, circleCastRadius, beam.direction, maxLaserDistance, beam.underWater ? kSeenUnderWater : kSeenInAir);
    const Segment& segment = SegmentAt(count++);
    segment.ray->points = {beam.start, hit ? hit->point : beam.start + beam.direction * maxLaserDistance};
    segment.ray->SetColor(beam.color);
    // The last segment allowed is only drawn: with a limit of 20, the 20th heats nothing and shows
    // no effect, even if it hits.
    if (!hit || count == maxReflectionCount) {
      segment.effect->StopEffect();
      break;
    }
    Strike(beam, *hit, *segment.effect);
    Deflect(beam, *hit);
  }
  HideSegmentsFrom(count);
}

const LaserGun::Segment& LaserGun::SegmentAt(int index) {
  // Indices must rise by one from 0, as only the next missing segment is made. Growing the vector
  // may move the others, so a returned reference holds only until the next call.
  if (index == int(segments.size()))
    segments.push_back({Instantiate(*rayTemplate, {.parent = rayStartPosition}).Require<LineRenderer>(),
                        Instantiate(*laserEffectTemplate).Require<LaserEffect>()});
  return segments[index];
}

void LaserGun::HideSegmentsFrom(int index) {
  for (int i = index; i < shownSegments; ++i) {
    if (segments[i].ray) segments[i].ray->points.clear();
    if (segments[i].effect) segments[i].effect->StopEffect();
  }
  // Also records a beam that has grown: from 3 segments to 5, the loop hides nothing and only the
  // count changes.
  shownSegments = index;
}

void LaserGun::Strike(Beam& beam, const RayHit& hit, LaserEffect& effect) const {
  const bool isSurface = IsSurface(hit.collider->Owner());
  auto* thing = hit.collider->Get<Properties>();
  const bool steams = isSurface || beam.underWater || (thing && thing->temperature < 0);
  effect.currentState = steams ? LaserEffect::State::Steam : LaserEffect::State::Default;
  effect.Owner().SetPosition(hit.point);
  effect.SetScale(beam.share);
  effect.SetColor(beam.color);
  effect.PlayEffect();

  // A full beam on something that reflects 0.5 keeps half and heats it by 0.5 * 800 = 400 degrees
  // a second. Without `Properties` nothing is left, and the beam ends there.
  const float left = beam.share * (isSurface ? kThroughSurface : thing ? thing->Reflection() : 0);
  if (thing) thing->temperature += (beam.share - left) * heatingIntensity * Time::Delta();
  beam.share = left;
  beam.color.a *= left;
}

void LaserGun::Deflect(Beam& beam, const RayHit& hit) const {
  const Object& struck = hit.collider->Owner();
  const bool intoWater = struck.tag == tag::kWater;
  std::optional<Vec2> bent;
  if (IsSurface(struck))
    bent = Refracted(beam.direction, hit.normal, intoWater ? reflectionIndexInAir : reflectionIndexUnderWater);
  // Light that is thrown back stays in the medium it was in, so only a bent beam changes the mask
  // of the next cast.
  if (bent) beam.underWater = intoWater;
  beam.direction = bent.value_or(Reflect(beam.direction, hit.normal));
  beam.start = hit.point;
}

}  // namespace kavit
