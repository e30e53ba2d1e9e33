/*
 * Works out a body's mass from its colliders. Each area is taken in local units and multiplied by
 * a density chosen from the collider's material, and the scale of the object is applied once to
 * the whole sum. `CalculateMass` relies on the list of child colliders that `Properties::OnCreate`
 * fills, so that has to run first.
 */
#include "core/body/auto_mass.h"

#include "core/body/body_components.h"
#include "core/body/material_class.h"
#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace kavit {
namespace {

/// Gives a box back most of what `Properties::ResizeColliders` took from it.
constexpr float kBoxAllowance = 0.0191855f;

float Density(const Collider& collider) {
  using enum MaterialClass;
  // clang-format off
  switch (ClassOfMaterial(collider.MaterialName())) {
    case Plush: return 7.75f;
    case Cloth: case Armour: return 10.75f;
    case Glass: return 12.5f;
    case Wood: return 12.8f;
    case Fruit: case Hardwood: return 13.2f;
    case Paper: return 13.6f;
    case Rubber: return 16.8f;
    case Dishes: return 18;
    case Concrete: return 25;
    case Metal: return 31.2f;
    // Materials without a case of their own, such as `Ground`, `Flesh` or no material, weigh 1 per
    // unit of area.
    default: return 1;
  }
  // clang-format on
}

float StraightEdgedArea(const Collider& collider, Vec2 scale) {
  if (const auto* box = collider.As<BoxCollider>()) {
    // The allowance is in world units, so it is divided by the scale to suit the local size: at
    // scale 2 it adds about 0.0096. `scale` must come from `DivisibleScale`, which rules out a
    // division by zero.
    const Vec2 size = box->Size() + kBoxAllowance / scale;
    return size.x * size.y;
  }
  const auto* polygon = collider.As<PolygonCollider>();
  // Gives 0 for round shapes, as `RoundArea` does for straight ones, so their sum counts a
  // collider once.
  return polygon ? PolygonArea(polygon->Points()) : 0;
}

float RoundArea(const Collider& collider) {
  if (const auto* circle = collider.As<CircleCollider>()) return circle->Radius() * circle->Radius() * kPi;
  const auto* capsule = collider.As<CapsuleCollider>();
  if (!capsule) return 0;
  const Vec2 size = capsule->Size();
  const float width = capsule->Direction() == CapsuleDirection::Horizontal ? size.y : size.x;
  // The surrounding rectangle less its four corners. A capsule of 1 by 3 gives 3 - 0.215 = 2.785,
  // the same as a 1 by 2 box and a circle of diameter 1.
  return size.x * size.y - width * width * (1 - kPi / 4);
}

}  // namespace

void AutoMass::CalculateMass() {
  const Vec2 scale = DivisibleScale(Owner());
  mass = 0;
  Owner().ForEach<Collider>([&](const Collider& collider) {
    mass += (StraightEdgedArea(collider, scale) + RoundArea(collider)) * Density(collider);
  });
  if (const auto* properties = Get<Properties>())
    for (const Collider* collider : properties->collidersInChildrenWithoutProperties)
      if (collider) mass += StraightEdgedArea(*collider, scale) * Density(*collider);

  const Vec2 localScale = Owner().LocalScale();
  // A mirrored object has a negative scale, hence the absolute value: a sum of 5 at scale (-2, 1)
  // gives 10. `mass` itself stays unscaled.
  if (auto* body = Get<Body>()) body->SetMass(massAddition + std::abs(mass * localScale.x * localScale.y));
}

}  // namespace kavit
