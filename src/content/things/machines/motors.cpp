/*
 * Builds the powered machines of the scene, one template for each. Every builder makes an
 * activatable housing, adds the component that runs the machine, fills that component's handles
 * with the sounds, indicators, colliders and joints it creates, and returns the housing. Force
 * zones and jets start switched off, so a fresh machine is at rest. Order matters where a later
 * step reads an earlier one, as when the piston's ram is placed by a distance taken from its
 * component.
 */
#include "content/things/machines/machine_kit.h"
#include "content/things/machines/simple_machines.h"
#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "engine/physics/joints.h"
#include "machines/simple/gyroscope.h"
#include "machines/simple/motor_wheel.h"
#include "machines/simple/piston.h"
#include "machines/simple/propeller.h"
#include "machines/simple/thruster.h"

namespace kavit {
namespace {

// Puts the smoke on a child of the nozzle and the flame on the nozzle itself, and returns only the
// flame, so the caller gets no handle to the smoke. Neither plays when enabled. At 110 flames a
// second that last 0.22 seconds at most, about 24 are alive at once, against some 10 puffs of
// smoke.
ParticleSystem& AddJet(Object& nozzle) {
  auto& smoke = AddParticles(nozzle.AddChild("Smoke", {0, -30_px}), {.playOnEnable = false,
                                                                     .loop = true,
                                                                     .rate = 14,
                                                                     .shape = {.direction = -90, .arc = 24},
                                                                     .lifetime = {0.45f, 0.75f},
                                                                     .speed = {2, 4},
                                                                     .size = {0.25f, 0.4f},
                                                                     .rotation = {0, 360},
                                                                     .color = Color::Hex(0xdde3ec, 0.55f),
                                                                     .drag = 2.5f,
                                                                     .sizeOverLife = {{0, 0.5f}, {1, 2}},
                                                                     .colorOverLife = FadeOut(0.1f),
                                                                     .sprite = LoadSprite("effects/smoke")});
  smoke.sortingLayer = SortingLayer::BackGroundItem;  // So that the ground hides what is blown into it.
  return AddParticles(nozzle,
                      {.playOnEnable = false,
                       .loop = true,
                       .rate = 110,
                       .shape = {.direction = -90, .arc = 8, .box = {4_px, 0}},
                       .lifetime = {0.12f, 0.22f},
                       .speed = {4.5f, 6},
                       .size = {0.2f, 0.28f},
                       .aspect = 4 / 3.0f,
                       .rotation = 180,
                       .sizeOverLife = {{0, 0.8f}, {0.25f, 1}, {1, 0.25f}},
                       .colorOverLife = {{0, Color::Hex(0xa5e3f5)},
                                         {0.2f, Color::Hex(0xfff1a8)},
                                         {0.5f, Color::Hex(0xffc845)},
                                         {1, Color::Hex(0xf08c28, 0.5f)}},
                       .local = true,
                       .sprite = LoadSprite("effects/flame")},
                      Shine::Glowing, 1);
}

// Shared by the blade pictures, both sweeps and the slipstream, so that they stay in line when it
// changes.
constexpr float kBladesAt = 12_px;  ///< Along the propeller's shaft.

/// `side` is 1 above the shaft and -1 below it.
Propeller::Blade AddBladeSweep(Object& propeller, float side) {
  // The zone is 22 px tall and centred 17 px off the shaft, so it covers the band from 6 to 28 px
  // on its side and leaves the hub free.
  Object& sweep = AddForceZone(propeller, side > 0 ? "Upper sweep" : "Lower sweep", {kBladesAt, side * 17_px});
  auto& zone = sweep.Add<BoxCollider>(Vec2(6_px, 22_px));
  // As a trigger it lets things into the sweep instead of stopping them at its edge. It starts
  // disabled, so that a propeller fresh from its template pushes nothing.
  zone.SetTrigger(true);
  zone.SetEnabled(false);
  auto& effector = sweep.Add<AreaEffector>();
  // The sign mirrors the push about the shaft: 60 degrees for the upper sweep, -60 for the lower.
  // The direction of the sparks is mirrored in the same way.
  effector.forceAngle = side * 60;
  auto& sparks = AddParticles(sweep.AddChild("Sparks"),
                              {.playOnEnable = false,
                               .loop = true,
                               .rate = 120,
                               .shape = {.direction = side * 90, .arc = 140},
                               .lifetime = {0.15f, 0.4f},
                               .speed = {2, 6},
                               .size = 1.5_px,
                               .color = Color::Hex(0xfff1a8),
                               .otherColor = Color::Hex(0xf08c28),
                               .gravity = 1,
                               .alongVelocity = true,
                               .stretch = 0.02f},
                              Shine::Glowing);
  // These are matched by position, so their order has to follow that of `Propeller::Blade`.
  return {zone, effector, sparks};
}

/// Streaks of air behind the blades, while `object` is on.
void AddSlipstream(Object& object) {
  AddParticles(object, {.loop = true,
                        .rate = 30,
                        .shape = {.direction = 180, .arc = 4, .box = {0, 52_px}, .offset = {kBladesAt, 0}},
                        .lifetime = {0.15f, 0.3f},
                        .speed = {5, 8},
                        .size = 1_px,
                        .color = kWhite.WithAlpha(0.6f),
                        .inheritVelocity = 1,
                        .colorOverLife = FadeOut(),
                        .alongVelocity = true,
                        .stretch = 0.04f});
}

}  // namespace

// clang-format off
const Template kThruster{"Thruster", [](Scene& scene) -> Object& {
  Object& motor = MachineHousing(scene, {.sprite = "machines/thruster", .shape = Shape::Box, .extraMass = 4, .activatable = true});
  auto& thruster = motor.Add<Thruster>();
  motor.Require<Body>().SetDrag(0.6f);  // Or a hovering craft would bob ever higher.
  thruster.audioSource = AddSound(motor, "machines/thruster", {.volume = 0.5f, .loop = true});
  thruster.thrustEffect = AddJet(motor.AddChild("Nozzle", {0, -20_px}));

  Object& flame = AddForceZone(motor, "Flame", {0, -44_px});
  // At 52 px tall around -44 px, the zone reaches from 18 to 70 px below the motor's centre, so it
  // begins just above the nozzle at 20 px.
  thruster.forceCollider = flame.Add<BoxCollider>(Vec2(14_px, 52_px));
  // A solid box here would act as a pillar under the motor.
  thruster.forceCollider->SetTrigger(true);
  thruster.forceCollider->SetEnabled(false);
  thruster.effector = flame.Add<AreaEffector>();
  // Pushes what is in the flame downwards, the way the jet blows.
  thruster.effector->forceAngle = -90;
  return motor;
}};

const Template kMotorWheel{"Motor wheel", [](Scene& scene) -> Object& {
  Object& mount = MachineHousing(scene, {.sprite = "machines/motor_mount", .extraMass = 2, .activatable = true});
  // The wheel is a body of its own on the mount's centre, so that it can turn while the mount does
  // not.
  Body& wheel = AddMovingPart(mount, "Wheel", {0, 0}, {
      .sprite = "machines/motor_wheel", .material = material::kRubber, .shape = Shape::Circle, .extraMass = 4, .floats = false,
  });
  // The wheel's collider is a circle, which could not follow a stretch along one axis.
  mount.Require<Properties>().isProportionalResize = true;
  // The hinge holds the wheel to the mount and leaves it free to spin.
  mount.Add<HingeJoint>().Connect(wheel);

  auto& motor = mount.Add<MotorWheel>();
  motor.frictionJoint = mount.Add<FrictionJoint>();
  motor.frictionJoint->Connect(wheel);
  // With no force to give, this joint does not resist sliding, and keeping the wheel in place is
  // left to the hinge. What it can still resist is turning.
  motor.frictionJoint->SetMaxForce(0);
  motor.indicator = AddSoundingIndicator(mount, "machines/motor_mount_on", "machines/motor", {.volume = 0.35f, .loop = true});
  return mount;
}};

const Template kPiston{"Piston", [](Scene& scene) -> Object& {
  Object& cylinder = MachineHousing(scene, {.sprite = "machines/piston", .shape = Shape::Box, .activatable = true});
  auto& piston = cylinder.Add<Piston>();
  piston.maxDist = 30_px;
  piston.audioSource = AddSound(cylinder, "machines/piston", {.volume = 0.5f, .loop = true});
  piston.indicator = AddIndicator(cylinder, "machines/piston_on");
  // The ram's place is read from the component, which therefore has to be added first.
  Body& ram = AddMovingPart(cylinder, "Ram", {0, piston.startDist}, {.sprite = "machines/piston_ram"});

  // Its stop keeps a heavy blow from driving the ram through the origin, where it would then extend backwards.
  auto& guide = cylinder.Add<SliderJoint>();
  guide.Connect(ram);
  // Anchored at the ram's origin, so that the limits below apply to that point and not to an edge
  // of the ram.
  guide.SetConnectedAnchor({0, 0});
  // The axis points up, towards the side on which the ram was placed.
  guide.SetAngle(90);
  // The lower limit is the stop: just above zero, so the ram can't reach the origin. The upper one
  // is far beyond the stroke and in effect leaves that end open.
  guide.SetLimits(0.002f, 1000);
  // The slider fixes the line of travel and this joint the distance along it, so the component
  // needs a handle to this one only.
  piston.distJoint = cylinder.Add<DistanceJoint>();
  piston.distJoint->Connect(ram);
  return cylinder;
}};

const Template kPropeller{"Propeller", [](Scene& scene) -> Object& {
  Object& engine = MachineHousing(scene, {.sprite = "machines/propeller", .material = material::kArmour, .extraMass = 4, .activatable = true});
  auto& propeller = engine.Add<Propeller>();
  propeller.indicator = AddIndicator(engine, "machines/propeller_on");
  // The streaks sit on the indicator's object, so they come and go with it. The indicator has to
  // exist by now, as it is dereferenced here.
  AddSlipstream(*propeller.indicator);

  propeller.bladeContainer = engine.AddChild("Blades", {kBladesAt, 0});
  propeller.bladeContainer->SetLocalZ(0.001f);
  // Both pairs show the same sprite and hang from one container, so moving or hiding the container
  // takes them together.
  for (const char* pair : {"First pair", "Second pair"})
    AddSprite(propeller.bladeContainer->AddChild(pair), "machines/propeller_blades");
  propeller.upBlade = AddBladeSweep(engine, 1);
  propeller.downBlade = AddBladeSweep(engine, -1);

  propeller.audioSource = AddSound(engine, "machines/propeller", {.volume = 0.55f, .loop = true});
  // The grind loops for as long as it is played, while the cut below is a single sound with
  // several takes to choose from.
  propeller.cutAudioSource = AddSound(engine, "machines/propeller_grind", {.volume = 0.6f, .loop = true});
  propeller.cutShortAudioSource = AddSound(engine, "machines/propeller_cut");
  propeller.cutSounds = LoadTakes("machines/propeller_cut");
  return engine;
}};

const Template kGyroscope{"Gyroscope", [](Scene& scene) -> Object& {
  Object& casing = MachineHousing(scene, {.sprite = "machines/gyroscope", .activatable = true});
  casing.Require<Body>().SetMinTurningRadius(0.6f);  // Its flywheel, which calms a whole craft.
  auto& gyroscope = casing.Add<Gyroscope>();
  // The sound belongs to the indicator here, so the component gets one handle for both.
  gyroscope.indicator = AddSoundingIndicator(casing, "machines/gyroscope_on", "machines/gyroscope", {.volume = 0.2f, .loop = true});
  return casing;
}};

const Template kRotationLock{"Rotation lock", [](Scene& scene) -> Object& {
  Object& casing = MachineHousing(scene, {.sprite = "machines/rotation_lock", .activatable = true});
  // A different component from the `Gyroscope` of the template above, despite the likeness of the
  // names.
  auto& lock = casing.Add<Gyro>();
  lock.indicator = AddIndicator(casing, "machines/rotation_lock_on");
  lock.clickSource = AddSound(casing, "machines/lock");
  return casing;
}};
// clang-format on

}  // namespace kavit
