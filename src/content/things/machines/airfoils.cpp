/*
 * Builds a wing that flies by its own lift and a rotor whose paddle turns on a heavy stand. Both
 * are solid things with ready-made behaviours added, and the rotor also needs a joint between its
 * two bodies.
 */
#include "content/things/machines/airfoils.h"

#include "content/effects/effect_kit.h"
#include "content/things/thing_kit.h"
#include "core/body/body_components.h"
#include "core/body/flight.h"
#include "core/body/spinning.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"

namespace kavit {

// clang-format off
const Template kWing{"Wing", [](Scene& scene) -> Object& {
  Object& wing = SolidThing(scene, {.sprite = "machines/wing", .material = material::kToughPlastic, .extraMass = 2});
  // A little less than its own weight, so that by itself it glides. Larger, it carries more.
  wing.Add<Aerodynamic>().muliplier = 2;
  wing.Add<FlyControl>();
  wing.Require<Body>().SetDrag(0.3f);
  return wing;
}};

const Template kRotor{"Rotor", [](Scene& scene) -> Object& {
  Object& stand = SolidThing(scene, {.sprite = "machines/rotor_stand", .tag = tag::kMechanic, .extraMass = 60, .order = -1});
  // With the extra mass of 60, a centre 20 px below the origin keeps the stand upright under the
  // paddle.
  stand.Add<CustomMassCenter>().mass = {0, -20_px};
  AddSound(stand, "machines/rotor", {.volume = 0.15f, .loop = true, .autoplay = true});
  Object& paddle = SolidPart(stand, "Paddle", {0, 23_px}, {.sprite = "machines/rotor", .shape = Shape::Box});
  paddle.Add<Spinning>();
  // The hinge holds the paddle to the stand and leaves it free only to turn.
  paddle.Add<HingeJoint>().Connect(stand.Require<Body>());
  return stand;
}};
// clang-format on

}  // namespace kavit
