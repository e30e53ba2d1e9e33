/*
 * Assembles a jeep from the vehicle kit: a body of sheet metal, two wheels without suspension, a
 * door, a bonnet, two seats and an engine with smoke and bubbles. MakeBody comes first, because
 * the later steps read the body's part, mesh renderer or properties. Wheels, door and bonnet are
 * mounted as parts that can be torn off, while the spare wheel is just a picture pinned to the
 * dented body. The action helpers come after the last mounted part, or that part would go without
 * one.
 */
#include "machines/vehicles/jeep.h"

#include "content/effects/effect_kit.h"
#include "content/things/vehicles/vehicle_kit.h"
#include "content/things/vehicles/vehicles.h"
#include "engine/physics/joints.h"
#include "engine/render/mesh_renderer.h"
#include "machines/deformation/anchor.h"

namespace kavit {
namespace {

constexpr Toughness kWheel{.health = 2000, .weakestBlow = 90, .strongestBlow = 300};

/// The point of the object stays where it is on the body, however that is dented.
void PinToBody(Object& object, Vec2 point) {
  // The anchor follows the mesh of the object's parent, which MakePanel gives to the body. The
  // object therefore has to be a direct child of a body that is already made.
  auto& anchor = object.Add<Deformation2D::Anchor>();
  anchor.meshRenderer = object.Parent()->Require<MeshRenderer>();
  anchor.AttachPoint = point;
  anchor.UseOffset = true;
}

void AddDoor(JeepVehicleController& jeep) {
  Object& object = jeep.Owner().AddChild("Door", {2_px, 2_px});
  auto& door = object.Add<JeepDoorController>();
  MakePanel(door, {.sprite = "vehicles/jeep/door", .order = 1, .toughness = {270, 15, 100}, .deepestDent = 0.08f});
  // A fixed joint holds the door still, with no swing, until it is torn off. Mount also lists the
  // joint among those to remove, so the joint has to exist by this call.
  Mount(jeep, door, object.Add<FixedJoint>());
  door.destructedDoorSprite = LoadSprite("vehicles/jeep/door_broken");
  door.glassBreakSound = AddSound(object, "bullet_hits/glass");
  // The glass is set up here but stays quiet: with playOnEnable off, its one burst of 40 pieces
  // waits until the door's controller plays it.
  door.glassBreakPS = AddParticles(object.AddChild("Glass", {-2_px, 14_px}), {.playOnEnable = false,
                                                                              .burst = 40,
                                                                              .shape = {.box = {34_px, 24_px}},
                                                                              .lifetime = {0.8f, 1.6f},
                                                                              .speed = {0.5f, 3},
                                                                              .size = {0.03f, 0.08f},
                                                                              .spin = {-500, 500},
                                                                              .color = Color::Hex(0xa5e3f5),
                                                                              .otherColor = kWhite,
                                                                              .gravity = 1,
                                                                              .colorOverLife = FadeOut(0.7f),
                                                                              .collision = {.enabled = true}});
}

void AddBonnet(JeepVehicleController& jeep) {
  // Measured from the bonnet's own origin. Mount adds the bonnet's position to it, so on the body
  // the hinge is at (66 - 29, -3 + 4) = (37, 1) px.
  constexpr Vec2 kHinge{-29_px, 4_px};
  Object& object = jeep.Owner().AddChild("Bonnet", {66_px, -3_px});
  auto& bonnet = object.Add<JeepMotorcaseController>();
  MakePanel(bonnet, {.sprite = "vehicles/jeep/bonnet", .order = 1, .extraMass = 2, .toughness = {250, 15, 110}});
  // The bonnet's controller keeps the same joint that Mount lists for removal, so both speak of
  // one hinge.
  bonnet.joint = object.Add<HingeJoint>();
  Mount(jeep, bonnet, *bonnet.joint, kHinge);
  // Pinned at the hinge itself, so that the bonnet goes on turning about the right spot when the
  // metal under it is pushed in.
  PinToBody(object, kHinge);
}

// Makes a looping cloud over the engine that waits to be played. A particle's size runs from 1 to
// `swelling` times its first size: with 7, smoke born at 0.1 ends at 0.7, while with 1 a bubble
// keeps its size. The slightly negative gravity makes both rise.
ParticleSystem& AddEngineFumes(Object& jeep, std::string name, Color color, float swelling) {
  return AddParticles(jeep.AddChild(std::move(name), {64_px, 0}), {.playOnEnable = false,
                                                                   .loop = true,
                                                                   .rate = 16,
                                                                   .shape = {.arc = 30, .box = {24_px, 0}},
                                                                   .lifetime = {1, 1.8f},
                                                                   .speed = {0.6f, 1.1f},
                                                                   .size = {0.08f, 0.14f},
                                                                   .rotation = {0, 360},
                                                                   .color = color,
                                                                   .gravity = -0.06f,
                                                                   .turbulence = 1,
                                                                   .sizeOverLife = {{0, 1}, {1, swelling}},
                                                                   .colorOverLife = FadeOut(0.3f),
                                                                   .sprite = LoadSprite("effects/smoke")});
}

}  // namespace

// clang-format off
const Template kJeep{"Jeep", [](Scene& scene) -> Object& {
  Object& body = scene.Create();
  auto& jeep = body.Add<JeepVehicleController>();
  MakeBody(jeep, {.sprite = "vehicles/jeep/body",
                  .outline = {{-104, -38}, {105, -38}, {104, -10}, {96, -5}, {38, -5}, {26, 43}, {-35, 43}, {-35, -1}, {-104, -1}},
                  .toughness = {2000, 25, 160},
                  .deepestDent = 0.36f},
           {{-110_px, -44_px}, {110_px, 48_px}});
  // MakeBody has already allowed dents of 0.36 over the whole body. Where areas overlap the
  // shallowest limit holds, so within 44 px of this point, around the seats, the body gives way by
  // 0.06 at most.
  AddDentArea(*jeep.BaseVehicleBody, {0, -14_px}, 44_px, 0.06f);
  AddInterior(body, "vehicles/jeep/interior", {-26_px, -6_px});
  // The exits are beyond the ends of the outline, which runs from -104 to 105 px: one at 125 in
  // front, the other at -165 behind. Move them along if the body grows, or people would be let out
  // inside it.
  AddSeat(jeep, {.hips = {-2_px, -22_px}, .pose = kDriving, .exit = {125_px, 8_px}});
  AddSeat(jeep, {.hips = {-64_px, -19_px}, .pose = kRidingAlong, .exit = {-165_px, 8_px}, .passenger = true});

  AddEngine(jeep, "jeep", {-103_px, -40_px}, Color::Hex(0xa3aebf, 0.5f));
  AddEngineBay(body, {64_px, -10_px}).Add<JeepWaterListner>().vehicle = jeep;
  jeep.engineSmokePS = AddEngineFumes(body, "Engine smoke", Color::Hex(0x2e3542, 0.7f), 7);
  jeep.underwaterEngineSmokePS = AddEngineFumes(body, "Engine bubbles", Color::Hex(0xdde3ec, 0.7f), 1);
  // It has no collider, joint or part of its own, so it can't be torn off and is not counted among
  // jeep.wheels. Pinning lets it move with the metal behind it.
  Object& spare = body.AddChild("Spare wheel", {-104_px, -8_px});
  AddSprite(spare, "vehicles/jeep/spare", -1);
  PinToBody(spare, {6_px, 0});

  AddWheel(jeep, "Rear wheel", {-62_px, -42_px}, "vehicles/jeep/wheel", 2, kWheel);
  AddWheel(jeep, "Front wheel", {64_px, -42_px}, "vehicles/jeep/wheel", 2, kWheel);
  AddDoor(jeep);
  AddBonnet(jeep);
  AddActionHelpers<JeepObjectActionHelper>(jeep);
  return body;
}};
// clang-format on

}  // namespace kavit
