/*
 * Turns an object into a vehicle, one part at a time. MakeBody has to run first, since it sets the
 * BaseVehicleBody that Mount and the axles connect to. Panels and wheels share MakePart for their
 * strength and dents, and Mount then joins them to the body and lists them in its childParts.
 * Wheels and seats are also listed on the vehicle's controller, in the order in which they are
 * added.
 */
#include "content/things/vehicles/vehicle_kit.h"

#include "content/effects/effect_kit.h"
#include "content/things/people/figure.h"
#include "core/body/properties.h"
#include "core/spawn/preview_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "machines/deformation/deformable_object.h"
#include "machines/deformation/deformable_sprite.h"
#include "machines/deformation/density_polygon_collider.h"
#include "machines/vehicles/engine_vehicle.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

using namespace Deformation2D;

/// Rings like metal, but is hollow, and so far lighter for its size.
constexpr PhysicsMaterial kBodywork{"gG Bodywork", 0.4f, 0.05f};
constexpr PhysicsMaterial kTyreRubber{"jI Tyre", 1.3f, 0.1f};

// MakePanel picks one of these by its GUID, "sheet" or "armour", so a change here has to be made
// there too. Parts keep a pointer to the table, which therefore has to last as long as they do.
const DeformationPresets kMetals{{
    {.Name = "Sheet metal", .GUID = "sheet", .mass = 400},
    {.Name = "Armour plate", .GUID = "armour", .mass = 2200},
}};

constexpr float kDentReach = 0.9f;
constexpr float kWheelDrag = 2.5f;  ///< All that stops a coasting vehicle, and sets its top speed.
// The interior at -30 is far enough behind a body at 0 to leave room for the passengers between
// them.
constexpr int kSeatedOrderChange = 10, kInteriorOrder = -30;
// A finger finds the nearest first: a passenger, then a part, then the body.
constexpr float kBodyDepth = 0.02f, kPartDepth = -0.01f;

// The part's object needs its collider and body before this, as they are looked up and not made
// here. Wheels stop at this point, while MakePanel goes on to choose a metal and add dent areas.
void MakePart(VehicleDeformablePartController& part, Toughness toughness) {
  Object& object = part.Owner();
  part.thisCollider = object.Require<Collider>();
  part.thisRigidBody = object.Require<Body>();
  part.maxHP = toughness.health;
  part.minImpulseToCollect = toughness.weakestBlow;
  part.maxImpulseToCollect = toughness.strongestBlow;
  auto& dents = object.Add<DeformableObject>();
  dents.presets = &kMetals;
}

Object& AddSeatMark(Object& seat, std::string_view sprite) {
  Object& mark = seat.AddChild("Mark");
  auto& renderer = mark.Add<SpriteRenderer>();
  renderer.sprite = LoadSprite(sprite);
  renderer.sortingLayer = SortingLayer::Interface;
  renderer.material = MakeMaterial({.lit = false});
  // The search goes up through the parents, so the seat must already be a child of a vehicle that
  // has its Properties. Being on the list leaves the mark's unlit material alone when the
  // vehicle's materials are changed.
  seat.GetInParents<Properties>()->materialIgnoreList.push_back(renderer);
  mark.SetActive(false);
  return mark;
}

/// A body of no shape of its own, held upright in the vehicle's body, which slides from where it is up as far as the
/// suspension lets it, on a spring that hangs from above its travel. Travel and spring grow and shrink with the
/// vehicle.
Body& AddAxle(BaseVehicleController& vehicle, std::string name, Vec2 position, const Suspension& suspension) {
  // The spring's rest length equals the height of its upper end, so it is slack where the axle
  // starts and pushes down harder the further the axle rises. The travel has to stay well below
  // this, or the axle would reach the spring's upper end and the push would turn over.
  constexpr float kSpringAbove = 0.4f;
  Body& hull = *vehicle.BaseVehicleBody->thisRigidBody;
  Object& object = vehicle.Owner().AddChild(std::move(name), position);
  auto& axle = object.Add<Body>();
  axle.SetMass(suspension.axleMass);
  // With no collider, the axle has no extent of its own to resist being turned, so it gets a least
  // radius of 0.4 / 4 = 0.1.
  axle.SetMinTurningRadius(kSpringAbove / 4);

  auto& guide = object.Add<SliderJoint>();
  guide.Connect(hull);
  guide.SetConnectedAnchor(position);
  guide.SetRestAngle(0);
  guide.SetAngle(90);
  // Up is negative here. For the armoured car the travel is 6 + 8 = 14 px: a wheel asked for at
  // -36 px starts at -42, rides near -36 and can be pushed up to -28.
  guide.SetLimits(-(suspension.sag + suspension.bump), 0);
  guide.SetFollowsScale(true);

  auto& spring = object.Add<SpringJoint>();
  spring.Connect(hull);
  spring.SetConnectedAnchor(position + Vec2(0, kSpringAbove));
  spring.SetDistance(kSpringAbove);
  spring.SetFollowsScale(true);
  spring.SetFrequency(suspension.frequency);
  spring.SetDampingRatio(suspension.dampingRatio);
  return axle;
}

}  // namespace

// The steps build on each other: the solid object gives the sprite renderer, collider and body,
// the outline shapes the collider, MakePart adds the dents, and the dent area needs the holder
// made just before it.
void MakePanel(VehicleDeformablePartController& part, const PanelOptions& options) {
  Object& object = MakeSolid(
      part.Owner(),
      {.sprite = options.sprite, .material = kBodywork, .extraMass = options.extraMass, .order = options.order});
  auto& sprite = object.Add<DeformableSprite>();
  sprite.picture = object.Require<SpriteRenderer>();
  sprite.meshRenderer = object.Add<MeshRenderer>();
  object.Add<SpawnObjectPreviewHelper>().spriteRendererToDisable = sprite.picture;
  const Vec2 size = sprite.picture->sprite.Size();
  // One for each full 10 px of the shorter side, less one: a sprite of 240 by 80 px gets 8 - 1 =
  // 7. A shorter side of at least 20 px is needed to reach 1.
  sprite.Density = int(std::min(size.x, size.y) / 10_px) - 1;

  Polygon outline = options.outline;
  for (Vec2& point : outline) point *= 1_px;
  auto& density = object.Add<DensityPolygonCollider2D>();
  // Without an outline the sprite's physical shape is used. The flag and the points both have to
  // be set before UpdateCollider, which builds the collider from them.
  density.UsePhysicalShape = outline.empty();
  density.ColliderDensityDistance = 0.5f;
  object.Require<PolygonCollider>().SetPoints(outline);
  density.UpdateCollider();

  MakePart(part, options.toughness);
  // Comes after MakePart, which adds the DeformableObject.
  object.Require<DeformableObject>().Parameters.GUID = options.armoured ? "armour" : "sheet";
  part.ignoreFirstImpulse = false;  // It is the wheels that it is set down on.
  part.VerticiesContextParentGO = object.AddChild("Dent areas");
  // The circle stops 1 px short of the corners, so that they stay put. For a sprite of 240 by 100
  // px the corners are 130 px from the centre, and the radius is 129.
  AddDentArea(part, {0, 0}, Length(size) / 2 - 1_px, options.deepestDent);
}

void AddDentArea(VehicleDeformablePartController& part, Vec2 center, float radius, float deepest) {
  Object& marker = part.VerticiesContextParentGO->AddChild("Area", center);
  marker.tag = tag::kVertexContext;
  // The scale is the area's diameter, so a radius of 44 px gives 88. The holder is at the part's
  // origin, which lets `center` be given in the part's own space.
  marker.SetLocalScale(Vec2(2 * radius));
  auto& area = marker.Add<VertexContextModel>();
  area.affectRadius = kDentReach;
  area.maxOffset = deepest;
}

void MakeBody(BaseVehicleController& vehicle, const PanelOptions& options, Rect cabin) {
  Object& object = vehicle.Owner();
  object.SetLocalZ(kBodyDepth);
  auto& body = object.Add<VehicleDeformablePartController>();
  MakePanel(body, options);
  body.baseVehicleController = vehicle;
  body.passengerBox = cabin;
  // From here on parts can be mounted, and axles and action helpers added, as they all read this.
  vehicle.BaseVehicleBody = body;

  auto& properties = object.Require<Properties>();
  properties.canBeActivated = properties.isProportionalResize = true;
  properties.ignoreDecals = true;  // They would sort the whole vehicle as one, with no room for passengers in it.

  AudioSource& crunch = AddSound(object, "vehicles/crunch");
  object.Require<DeformableObject>().OnDeformation.Subscribe(
      crunch, [&crunch, strongest = options.toughness.strongestBlow](Vec2, Vec2, float impulse) {
        // A blow grows louder in proportion to its impulse: with a strongest blow of 160, an
        // impulse of 40 plays at 0.25. The limit is copied into the handler because `options` is
        // gone by the time a blow lands.
        crunch.volume = impulse / strongest;
        // A blow that comes while the sound is still playing changes its volume but doesn't start
        // it again, so a long scrape doesn't stutter.
        if (!crunch.IsPlaying()) crunch.Play();
      });
}

void Mount(BaseVehicleController& vehicle, VehicleDeformablePartController& part, Joint& joint, Vec2 anchor) {
  VehicleDeformablePartController& body = *vehicle.BaseVehicleBody;
  Object& object = part.Owner();
  object.SetLocalZ(kPartDepth);
  object.Require<Properties>().mainObject = vehicle.Owner();
  joint.Connect(*body.thisRigidBody, anchor);
  // The part's local position is also its place in the body's space, because it is a direct child
  // of the body. A part nested deeper would be joined at the wrong spot.
  joint.SetConnectedAnchor(object.LocalPosition() + anchor);
  joint.SetRestAngle(0);
  part.baseVehicleController = vehicle;
  part.canBeDeattached = true;
  // These are the joints that go when the part is torn off, so a part that hangs by more than this
  // one needs the others added.
  part.jointsToRemove = {joint};
  for (const VehicleDeformablePartController* sibling : body.childParts)
    part.forcesIgnoredColliders.push_back(sibling->thisCollider);
  // Comes after the loop, so that a part doesn't list itself. A part ignores those mounted before
  // it: on the jeep the rear wheel lists none, the front wheel one, the door two and the bonnet
  // three.
  body.childParts.push_back(part);
}

// Without a suspension the wheel is hinged to the body at `position`. With one, it is hinged to an
// axle of its own that slides in the body.
void AddWheel(BaseVehicleController& vehicle, std::string name, Vec2 position, std::string_view sprite, int order,
              Toughness toughness, const Suspension* suspension) {
  if (suspension) position.y -= suspension->sag;
  // The axle's name is made here, before `name` is moved into the wheel. The axle is not a part,
  // so it stays with the vehicle when its wheel is torn off.
  Body* axle = suspension ? &AddAxle(vehicle, name + " axle", position, *suspension) : nullptr;
  Object& object =
      SolidPart(vehicle.Owner(), std::move(name), position,
                {.sprite = sprite, .material = kTyreRubber, .shape = Shape::Circle, .floats = false, .order = order});
  auto& part = object.Add<VehicleDeformablePartController>();
  MakePart(part, toughness);
  part.thisRigidBody->SetAngularDrag(kWheelDrag);
  // The wheel's hinge stays its first joint, where saves find it, on the axle or on the body.
  auto& hinge = object.Add<HingeJoint>();
  Mount(vehicle, part, hinge);
  // Has to follow Mount, which connects the hinge to the body and would undo this. The axle and
  // the wheel start at the same place, hence the anchor of zero.
  if (axle) {
    hinge.Connect(*axle);
    hinge.SetConnectedAnchor({0, 0});
  }

  auto& wheel = object.Add<VehicleWheel>();
  wheel.thisRigidBody = part.thisRigidBody;
  vehicle.wheels.push_back(wheel);
}

void AddSeat(BaseVehicleController& vehicle, const SeatOptions& options) {
  Object& body = vehicle.Owner();
  // The seat is 26 px above the hips, and what hangs on it is placed relative to it. On the
  // scooter, hips at (-20, 6) put the seat at (-20, 32), so an exit at (-105, 38) becomes (-85,
  // 6).
  Object& object = body.AddChild("Seat", options.hips + Vec2(0, 26_px));
  object.tag = tag::kVehicleSlot;
  auto& seat = object.Add<SlotController>();
  seat.baseVehicleController = vehicle;
  seat.activationDistance = 1.2f;
  seat.slotFreeImage = AddSeatMark(object, "vehicles/seat_free");
  seat.slotOccupyImage = AddSeatMark(object, "vehicles/seat_taken");
  seat.releasePoint = object.AddChild("Exit", options.exit - object.LocalPosition());
  seat.flipedAllowed = seat.canDeadBodyAttached = options.passenger;
  seat.humanOrderChange = options.enclosed ? kSeatedOrderChange : 0;
  seat.HumanDummy = AddDummy(object, options.hips - object.LocalPosition(), options.pose);
  vehicle.slots.push_back(seat);

  // The lower body and feet are held fast, while the upper body and forearms give on springs. In
  // an open seat it is the springy ties that can break, which lets a crash throw the rider off.
  auto& ties = seat.HumanDummy->Add<HumanDummyHelper>();
  ties.fixedConnections = {kLowerBody, kFootFront, kFootBack};
  ties.springConnections = {kUpperBody, kForearmFront, kForearmBack};
  if (!options.enclosed) ties.toMakeJointBreakable = ties.springConnections;
}

void AddInterior(Object& body, std::string_view sprite, Vec2 position) {
  AddSprite(body.AddChild("Interior", position), sprite, kInteriorOrder);
}

// The sounds of starting and running are the vehicle's own: "jeep" gives "vehicles/jeep_start" and
// "vehicles/jeep_engine". Those of stopping and failing are shared by all engines.
void AddEngine(EngineVehicle& vehicle, std::string_view sounds, Vec2 tailpipe, Color smoke) {
  Object& engine = vehicle.Owner().AddChild("Engine");
  const std::string prefix = "vehicles/" + std::string(sounds);
  vehicle.startAudioSource = AddSound(engine, prefix + "_start", {.volume = 0.6f});
  vehicle.loopAudioSource = AddSound(engine, prefix + "_engine", {.volume = 0.45f, .loop = true});
  vehicle.endAudioSource = AddSound(engine, "vehicles/engine_stop", {.volume = 0.5f});
  vehicle.failAudioSource = AddSound(engine, "vehicles/engine_fail", {.volume = 0.6f});

  Object& pipe = vehicle.Owner().AddChild("Tailpipe", tailpipe);
  vehicle.exhaust = pipe.Add<Exhaust>();
  // The smoke leaves towards the back, at 175 degrees, and is pushed further that way as it goes.
  // It swells from half its size to 2.2 times, so a puff of 0.2 goes from 0.1 to 0.44.
  vehicle.exhaust->exhaustParticleSystem = AddParticles(pipe, {.playOnEnable = false,
                                                               .loop = true,
                                                               .rate = 22,
                                                               .ratePerUnit = 2,
                                                               .shape = {.direction = 175, .arc = 24},
                                                               .lifetime = {0.6f, 1.1f},
                                                               .speed = {0.8f, 1.4f},
                                                               .size = {0.16f, 0.26f},
                                                               .rotation = {0, 360},
                                                               .color = smoke,
                                                               .gravity = -0.1f,
                                                               .force = {-3, 0},
                                                               .drag = 1.5f,
                                                               .sizeOverLife = {{0, 0.5f}, {1, 2.2f}},
                                                               .colorOverLife = FadeOut(0.1f),
                                                               .sprite = LoadSprite("effects/smoke")});
}

Object& AddEngineBay(Object& body, Vec2 position) {
  // A grandchild, so that its trigger adds nothing to the body's mass.
  Object& bay = body.AddChild("Engine bay mount", position).AddChild("Engine bay");
  bay.Add<CircleCollider>(4_px).SetTrigger(true);
  // The Splash is here to feel the water and not to show it. The inner object is returned so that
  // the caller's listener ends up beside it.
  bay.Add<Splash>().effect = false;
  return bay;
}

}  // namespace kavit
