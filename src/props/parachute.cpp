/*
 * In each step the parachute decides whether it is open, brakes its load and moves the cloth up or
 * down. The cloth's local height is the link to the drawing: in each frame the renderer builds the
 * curve, its thickness and the ropes from that height alone.
 */
#include "props/parachute.h"

#include "core/body/properties.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

// Units a second, downwards.
constexpr float kOpensAbove = 10, kClosesBelow = 0.1f;

constexpr int kStepsToBurnThrough = 200;
constexpr float kCanopyHeight = 2.5f;
constexpr float kRisePerStep = 0.1f, kUnfoldingPerStep = 0.04f;
constexpr float kLeanPerSpeed = 2.25f;  ///< Degrees.
constexpr Vec2 kPullsAt{0, 0.3f};

}  // namespace

void ParachuteRender::LateUpdate() {
  const float height = Owner().LocalPosition().y;
  // At a height of 2.5 the hem ends lie about 1.79 to either side and 0.83 below the top; at 0 all
  // shrinks to a point.
  const Vec2 left = Owner().TransformPoint({height / -1.4f, height / -3});
  const Vec2 right = Owner().TransformPoint({height / 1.4f, height / -3});
  const Vec2 top = Owner().Position();
  linerenderer->widthMultiplier = 0.1f * height;
  linerenderer->points.clear();
  for (int i = 0; i <= vertexCount; ++i) {
    // Always from the left of the screen, or a mirrored canopy would be upside down.
    const float share = float(i) / float(vertexCount);
    const float t = Owner().Facing() > 0 ? share : 1 - share;
    // A quadratic curve that `top` pulls on but that does not reach it: halfway, it is a quarter
    // left, half top and a quarter right.
    linerenderer->points.push_back(Lerp(Lerp(left, top, t), Lerp(top, right, t), t));
  }
  DrawRopes();
}

void ParachuteRender::DrawRopes() const {
  constexpr float kHem = 0.11f;
  const int last = vertexCount;
  // With 7 steps the seams are points 0, 2, 5 and 7. Fewer than 2 steps would give a negative
  // index.
  const std::array<int, 4> seams{0, 2, last - 2, last};
  for (size_t i = 0; i < ropes.size(); ++i) {
    const Vec2 knot = ropes[i]->Position();
    // A mirrored canopy lists its points the other way round, so counting from the far end keeps
    // each rope on its own side.
    const Vec2 seam = linerenderer->points[Owner().Facing() > 0 ? seams[i] : last - seams[i]];
    ropeRenderers[i]->points = {knot, MoveTowards(seam, knot, kHem)};
  }
}

void Parachute::OnStart() { clothRenderer->OwnMaterial().seed = Random::Range(0, 1000); }

void Parachute::Step() {
  const auto* load = Owner().GetInParents<Properties>();
  if (!load || !load->rb) return;
  Smoulder(*load);
  const bool isRuined = burntSteps >= kStepsToBurnThrough;
  if (isRuined || (load->splash && load->splash->isUnderWater)) {
    isOpenned = false;
  } else if (isOpenned) {
    // Opening above 10 and closing below 0.1 leaves a wide gap, so the braking itself does not
    // make it flap.
    Brake(*load->rb);
  } else if (load->rb->Velocity().y < -kOpensAbove) {
    isOpenned = true;
    openAudioSource->SetPlaying(true);
  }
  MoveCanopy();
}

/// Once it has caught, nothing puts it out.
void Parachute::Smoulder(const Properties& load) {
  isBurning |= load.isOnFire;
  if (!isBurning || burntSteps >= kStepsToBurnThrough) return;
  const float burnt = float(++burntSteps) / kStepsToBurnThrough;
  clothRenderer->material->burn = burnt;
  clothRenderer->material->appear = 1 - burnt * burnt;
}

void Parachute::Brake(Body& body) {
  const Vec2 velocity = body.Velocity();
  const float force = std::min(3 * Length(velocity), 10.0f);
  // The pull grows with the square of the speed, then levels off: falling at 2 gives 6 * 6 = 36
  // upwards, and no axis gets more than 8 * 10 = 80.
  body.AddForceAt(glm::clamp(-3.0f * velocity, -8.0f, 8.0f) * force, Owner().TransformPoint(kPullsAt));
  // The damping grows as the load slows, and must not fling one that has all but stopped.
  body.AddTorque(body.AngularVelocity() / (std::max(force, 1.0f) * -10));
  if (velocity.y > -kClosesBelow) isOpenned = false;
  part->SetAngle(velocity.x * kLeanPerSpeed);
  part2->SetAngle(part->Angle());
}

void Parachute::MoveCanopy() const {
  // A closed canopy keeps moving until it is folded, when the last line hides it and this test
  // ends the work.
  if (!isOpenned && !part->ActiveSelf()) return;
  const float height = MoveTowards(cloth->LocalPosition().y, isOpenned ? kCanopyHeight : 0, kRisePerStep);
  part->SetLocalScale({1, MoveTowards(part->LocalScale().y, isOpenned ? 1 : kUnfoldingPerStep, kUnfoldingPerStep)});
  cloth->SetLocalPosition({0, height});
  part->SetActive(height > 0);
}

}  // namespace kavit
