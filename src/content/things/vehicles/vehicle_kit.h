#pragma once

#include "content/things/people/anatomy.h"
#include "content/things/thing_kit.h"
#include "engine/physics/polygon.h"
#include "machines/vehicles/base_vehicle_controller.h"
#include "machines/vehicles/slot_controller.h"
#include "machines/vehicles/vehicle_part.h"

// What vehicles are assembled from. The root is the vehicle's body, and every other part is a child of it with a name
// of its own, by which saves find it.

namespace kavit {

class EngineVehicle;

/// The blows that a part feels, as impulses, and how many it stands. A jeep that meets a wall at speed takes some 400.
struct Toughness {
  float health;
  float weakestBlow, strongestBlow;
};

struct PanelOptions {
  std::string_view sprite;  ///< Needs a clear margin: corners that stay put keep the dented picture in place.
  int order = 0;
  Polygon outline;  ///< In pixels. The sprite's own unless given.
  float extraMass = 0;
  Toughness toughness;
  float deepestDent = 0.15f;
  bool armoured = false;
};

/// Makes the object, which has the part, a body of sheet metal that dents all over.
void MakePanel(VehicleDeformablePartController& part, const PanelOptions& options);
/// Limits how deep a round area of a panel dents. The shallowest limit holds.
void AddDentArea(VehicleDeformablePartController& part, Vec2 center, float radius, float deepest);

/// Makes the vehicle's object its body. `cabin` is where passengers are.
void MakeBody(BaseVehicleController& vehicle, const PanelOptions& options, Rect cabin);
/// Hangs a part on the body by a joint on the part's object, until it is torn off.
void Mount(BaseVehicleController& vehicle, VehicleDeformablePartController& part, Joint& joint, Vec2 anchor = {0, 0});
/// A wheel on an axle that slides up and down in the body, on a spring. It hangs `sag` below where it is put, and the
/// weight of the body presses it up to there, so that on uneven ground it reaches down as far to keep its grip.
struct Suspension {
  float sag;   ///< In units, at size 1.
  float bump;  ///< How much further up than where it rides a blow may push it.
  /// Of the spring with the axle alone on it, which sets how hard the wheel presses on the ground as it reaches down.
  float frequency;
  float dampingRatio;
  float axleMass;
};

void AddWheel(BaseVehicleController& vehicle, std::string name, Vec2 position, std::string_view sprite, int order,
              Toughness toughness, const Suspension* suspension = nullptr);
/// Last of all: lets each part speak for the vehicle.
template <class Helper>
void AddActionHelpers(BaseVehicleController& vehicle) {
  for (VehicleDeformablePartController* part : vehicle.BaseVehicleBody->childParts) part->Owner().Add<Helper>();
}

struct SeatOptions {
  Vec2 hips;
  const FigurePose& pose;
  Vec2 exit;               ///< Where the head of someone who is let out goes.
  bool enclosed = true;    ///< The passenger is drawn behind the body, and is not thrown off by a crash.
  bool passenger = false;  ///< Takes people who face backwards, and the dead.
};
void AddSeat(BaseVehicleController& vehicle, const SeatOptions& options);
/// What is seen behind the passengers.
void AddInterior(Object& body, std::string_view sprite, Vec2 position);

/// `sounds` names the pair "..._start" and "..._engine".
void AddEngine(EngineVehicle& vehicle, std::string_view sounds, Vec2 tailpipe, Color smoke);
/// An object where the engine is, which feels water, for the vehicle's kind of listener.
Object& AddEngineBay(Object& body, Vec2 position);

// clang-format off
//                                      head  trunk       front leg    back leg     front arm  back arm
inline constexpr FigurePose kDriving   {0,    4, 8, 12,   95, 55, 50,  98, 62, 55,  35, 95,    45, 105};
inline constexpr FigurePose kRidingAlong{0,   4, 8, 12,   94, 50, 45,  97, 56, 50,  12, 70,    20, 78};
// clang-format on

}  // namespace kavit
