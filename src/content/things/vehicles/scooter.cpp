/*
 * Assembles a scooter from the vehicle kit: a thin body, one open seat, a bell and two wheels
 * hinged straight to the body, with no engine. As in any use of the kit, the body is made before
 * the wheels that hang on it, and the action helpers are added after them.
 */
#include "machines/vehicles/scooter.h"

#include "content/effects/effect_kit.h"
#include "content/things/vehicles/vehicle_kit.h"
#include "content/things/vehicles/vehicles.h"
#include "core/body/properties.h"

namespace kavit {
namespace {

constexpr FigurePose kRiding{-2, -9, -8, -2, 78, 12, 0, 82, 20, 0, 55, 95, 60, 98};
constexpr Toughness kWheel{.health = 900, .weakestBlow = 45, .strongestBlow = 140};
// A rider on an open seat keeps the figure's own drawing order, so the body's order has to fit in
// with the figure's. The wheels take one less, -8, and are drawn behind the body.
constexpr int kBetweenTheLegs = -7;

}  // namespace

// clang-format off
const Template kScooter{"Scooter", [](Scene& scene) -> Object& {
  Object& body = scene.Create();
  auto& scooter = body.Add<ScooterVehicleController>();
  // The outline leaves the space above the footboard open: between the seat and the column it is
  // only 6 px thick, from -32 to -26.
  MakeBody(scooter, {.sprite = "vehicles/scooter/body",
                     .order = kBetweenTheLegs,
                     .outline = {{-56, -29}, {-8, -32}, {23, -32}, {57, -25}, {50, -16}, {34, -12}, {33, 32}, {18, 32}, {23, -14},
                                 {16, -26}, {-8, -26}, {-8, 1}, {-44, 2}, {-55, -12}},
                     .extraMass = 5,
                     .toughness = {800, 15, 70},
                     .deepestDent = 0.14f},
           {{-60_px, -34_px}, {60_px, 42_px}});
  body.Require<Properties>().isMechanicManualActivated = true;
  scooter.ActivationUISprite = LoadSprite("vehicles/scooter/bell_icon");
  scooter.RingAS = AddSound(body, "vehicles/bell", {.volume = 0.6f});
  AddSeat(scooter, {.hips = {-20_px, 6_px}, .pose = kRiding, .exit = {-105_px, 38_px}, .enclosed = false});

  AddWheel(scooter, "Rear wheel", {-36_px, -32_px}, "vehicles/scooter/wheel", kBetweenTheLegs - 1, kWheel);
  AddWheel(scooter, "Front wheel", {40_px, -32_px}, "vehicles/scooter/wheel", kBetweenTheLegs - 1, kWheel);
  AddActionHelpers<ScooterObjectActionHelper>(scooter);
  return body;
}};
// clang-format on

}  // namespace kavit
