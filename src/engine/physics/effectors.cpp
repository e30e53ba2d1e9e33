#include "engine/physics/effectors.h"

#include "engine/physics/solver/solver.h"

namespace kavit {
namespace {

/// Lift is capped at this many times a body's weight, or something very light would be shot out of the water.
constexpr float kMostLift = 4;

/// How much of a collider lies below a level.
struct Immersion {
  void Add(const b2Shape& shape, const b2Transform& transform, float level);

  float wholeArea = 0, area = 0;
  Vec2 moment{0};  ///< The immersed area times its centre.
};

void Immersion::Add(const b2Shape& shape, const b2Transform& transform, float level) {
  constexpr int kCircleCorners = 12;
  constexpr float kSameArea = 1.0233f;  // Gives the twelve-cornered stand-in the area of its circle.
  std::array<Vec2, kCircleCorners> corners;
  std::size_t count = 0;
  if (shape.GetType() == b2Shape::e_circle) {
    const Vec2 center = FromSolver(b2Mul(transform, static_cast<const b2CircleShape&>(shape).m_p));
    for (; count < kCircleCorners; ++count)
      corners[count] = center + Direction(360.0f / kCircleCorners * float(count)) * shape.m_radius * kSameArea;
  } else if (shape.GetType() == b2Shape::e_polygon) {
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    for (b2Vec2 corner : std::span(polygon.m_vertices, polygon.m_count))
      corners[count++] = FromSolver(b2Mul(transform, corner));
  }

  std::array<Vec2, 2 * kCircleCorners> below;
  std::size_t belowCount = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 from = corners[i], to = corners[(i + 1) % count];
    if (from.y < level) below[belowCount++] = from;
    if ((from.y < level) != (to.y < level)) below[belowCount++] = Lerp(from, to, InverseLerp(from.y, to.y, level));
  }
  const std::span immersed(below.data(), belowCount);
  const float immersedArea = PolygonArea(immersed);
  wholeArea += PolygonArea({corners.data(), count});
  area += immersedArea;
  moment += immersedArea * PolygonCentroid(immersed);
}

}  // namespace

void Effector::ApplyDrag(Body& body, float share) const {
  // As forces, which unlike a new velocity let the body fall asleep; and never more than stops it in one step.
  const auto rate = [&](float perSecond) { return Clamp(perSecond * share, 0, 1 / Time::kStep); };
  if (drag > 0) body.AddForce(-body.Velocity() * body.Mass() * rate(drag));
  if (angularDrag > 0) body.AddTorque(-Radians(body.AngularVelocity()) * body.Inertia() * rate(angularDrag));
}

void Effector::OnEnable() { Solver::Current().effectors.push_back(this); }
void Effector::OnDisable() { std::erase(Solver::Current().effectors, this); }

void AreaEffector::Affect(Collider&, Collider&, Body& body) const {
  Vec2 direction = Direction(forceAngle);
  if (!useGlobalAngle) direction = Owner().WorldPose().TransformDirection(direction * glm::sign(Owner().WorldScale()));
  body.AddForce(direction * forceMagnitude);
  ApplyDrag(body, 1);
}

void PointEffector::Affect(Collider& zone, Collider&, Body& body) const {
  constexpr float kNearest = 0.1f;  // Keeps the falloffs finite at the centre.
  const Vec2 away = body.WorldCenterOfMass() - Owner().TransformPoint(zone.Offset());
  const float distance = std::max(Length(away) * distanceScale, kNearest);
  const float weakening = falloff == Falloff::Constant        ? 1
                          : falloff == Falloff::InverseLinear ? distance
                                                              : distance * distance;
  body.AddForce(Normalized(away) * forceMagnitude / weakening);
  ApplyDrag(body, 1);
}

void BuoyancyEffector::Affect(Collider&, Collider& visitor, Body& body) const {
  if (!body.IsAwake() && flowMagnitude == 0) return;
  const float level = Owner().TransformPoint({0, surfaceLevel}).y;
  Immersion immersion;
  ForEachShape(visitor,
               [&](const b2Shape& shape, const b2Transform& transform) { immersion.Add(shape, transform, level); });
  if (immersion.area <= 0) return;

  // A body of several colliders is slowed no more than a body of one.
  const float bodyArea = std::max(BodyState::Of(body).area, immersion.wholeArea);
  const float share = immersion.area / bodyArea;
  const float displaced = std::min(density * bodyArea, kMostLift * body.Mass()) * share;
  const Vec2 lift = -Service<Physics>().Gravity() * body.GravityScale() * displaced;
  body.AddForceAt(lift + Direction(flowAngle) * flowMagnitude * share, immersion.moment / immersion.area);
  ApplyDrag(body, share);
}

}  // namespace kavit
