/*
 * Small components that adjust a body or its colliders to the object's scale, or keep a body's
 * data. Most of the work is turning sizes meant in world units into local ones by dividing by the
 * scale.
 */
#include "core/body/body_components.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace kavit {

Vec2 DivisibleScale(const Object& object) { return glm::max(glm::abs(object.WorldScale()), Vec2(1e-4f)); }

void CustomMassCenter::OnStart() {
  if (auto* body = Get<Body>()) body->SetCenterOfMass(mass);
}

void BoundScaler::OnStart() {
  const Vec2 scale = Owner().WorldScale();
  // Takes 0.01 world units off: a side of 1 at scale 2 becomes 0.995. An axis with a zero or
  // negative scale is left as it is.
  const auto shrunk = [](float size, float by) { return by > 0 ? Clamp(size - 0.01f / by, 0.003f, size) : size; };
  Owner().ForEach<BoxCollider>([&](BoxCollider& box) {
    box.SetSize({shrunk(box.Size().x, scale.x), shrunk(box.Size().y, scale.y)});
  });
}

void ResizeFrames::Resize() {
  constexpr float kSide = 0.4f, kStripWidth = 0.02f;
  const Vec2 width = kStripWidth / DivisibleScale(Owner());
  // Puts the outer edge of each strip on the edge of the block. At scale 2 a strip is 0.01 wide
  // and its centre lies at 0.195, so it ends at 0.2.
  const Vec2 reach = (kSide - width) / 2.0f;
  const auto place = [](Object& strip, Vec2 position, Vec2 size) {
    strip.SetLocalPosition(position);
    strip.SetLocalScale(size);
  };
  place(*right, {reach.x, 0}, {width.x, kSide});
  place(*left, {-reach.x, 0}, {width.x, kSide});
  place(*top, {0, reach.y}, {kSide, width.y});
  place(*bottom, {0, -reach.y}, {kSide, width.y});
}

void RigidBodyData::Remember() {
  rigbody2D = Get<Body>();
  // Without a body, the mass and centre remembered earlier are kept.
  if (!rigbody2D) return;
  mass = rigbody2D->Mass();
  centerOfMass = rigbody2D->CenterOfMass();
}

}  // namespace kavit
