/*
 * Assembles an armoured car: a hull, four sprung wheels, two seats, a diesel engine and a turret
 * with a gun. MakeBody has to come before the wheels and the turret, because it sets the
 * BaseVehicleBody that they are mounted on. The turret's animator is shared: the gun holds it as
 * its shooting animator, and the recoil controller is called back from its Shoot state. The action
 * helpers go last, since they are given to the parts mounted by then.
 */
#include "machines/vehicles/armoured_car.h"

#include "content/things/firearms/firearm_kit.h"
#include "content/things/vehicles/vehicle_kit.h"
#include "content/things/vehicles/vehicles.h"
#include "core/body/properties.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joints.h"
#include "machines/weapons/guns/gun.h"

namespace kavit {
namespace {

constexpr Toughness kWheel{.health = 4000, .weakestBlow = 120, .strongestBlow = 450};
// Soft enough that where the ground bends under its long body the middle wheels still reach down and drive, and
// damped so that it settles from a bump in about one swing.
constexpr Suspension kSprung{.sag = 6_px, .bump = 8_px, .frequency = 5.2f, .dampingRatio = 2.3f, .axleMass = 2};

void AddTurret(BTRVehicleController& car) {
  Object& turret = car.Owner().AddChild("Turret", {-8_px, 46_px});
  auto& tower = turret.Add<BTRTowerController>();
  MakePanel(tower, {.sprite = "vehicles/armoured_car/turret",
                    .order = -1,
                    .extraMass = 6,
                    .toughness = {2400, 40, 350},
                    .deepestDent = 0.08f,
                    .armoured = true});
  // It can be tipped by hand to aim, and a brake keeps it so.
  auto& mount = turret.Add<HingeJoint>();
  mount.SetLimits(-8, 8);
  // A target speed of 0 makes the motor a brake. It resists turning with at most 300, so a
  // stronger pull still tips the turret within its limits.
  mount.SetMotor(0, 300);
  // No anchor is passed, so the turret turns about its own origin, at (-8, 46) px on the hull.
  Mount(car, tower, mount);

  // The barrel's place, its animation and the muzzle all start from this, so they stay in line
  // when it changes. The muzzle comes to 58 + 32 = 90 px.
  constexpr float kRest = 58_px;
  Object& barrel = turret.AddChild("Barrel", {kRest, 0});
  AddSprite(barrel, "vehicles/armoured_car/barrel", -2);
  auto& recoil = turret.Add<BTRGunController>();
  Animator& animator = *(recoil.animator = turret.Add<Animator>());
  animator.AddState("Idle");
  // The barrel kicks back from 58 to 48 px in 0.04 s and is home again at 0.28 s, when
  // StopAnimation is called, shortly before the state ends at 0.3 s.
  animator.AddState("Shoot", 0.3f)
      .LocalX(barrel, {{0, kRest}, {0.04f, kRest - 10_px}, {0.28f, kRest}})
      .At(0.28f, recoil, &BTRGunController::StopAnimation)
      .Then("Idle");
  animator.AddTransition({.from = "Idle", .to = "Shoot", .when = {IsTrue(std::string(kShootParameter))}});

  car.gun = AddGun(turret, {.sound = "vehicles/cannon",
                            .muzzle = {kRest + 32_px, 0},
                            .shellPort = Vec2(0, 12_px),
                            .damage = 1400,
                            .penetration = 600,
                            .spread = 0.5f,
                            .shootingDelay = 0.35f,
                            .recoil = -2500,
                            .hitForce = 14,
                            .bullet = kRifleBullet,
                            .flash = kBrakeFlash,
                            .shell = kRifleShell});
  car.gun->shootingAnimator = animator;
}

}  // namespace

// clang-format off
const Template kArmouredCar{"Armoured car", [](Scene& scene) -> Object& {
  Object& hull = scene.Create();
  auto& car = hull.Add<BTRVehicleController>();
  MakeBody(car, {.sprite = "vehicles/armoured_car/hull",
                 .outline = {{-116, -33}, {100, -33}, {131, -4}, {131, 0}, {88, 12}, {72, 33}, {-108, 33}, {-126, 10}, {-126, -16}},
                 .extraMass = 25,
                 .toughness = {6000, 60, 400},
                 .deepestDent = 0.2f,
                 .armoured = true},
           {{-135_px, -40_px}, {135_px, 42_px}});
  hull.Require<Properties>().isMechanicManualActivated = true;
  car.ActivationUISprite = LoadSprite("vehicles/armoured_car/sight_icon");
  AddInterior(hull, "vehicles/armoured_car/interior", {-6_px, 19_px});
  AddSeat(car, {.hips = {56_px, -22_px}, .pose = kDriving, .exit = {155_px, 14_px}});
  AddSeat(car, {.hips = {-68_px, -22_px}, .pose = kDriving, .exit = {-185_px, 14_px}, .passenger = true});

  AddEngine(car, "diesel", {-130_px, 24_px}, Color::Hex(0x4a5466, 0.55f));
  car.loopDelay = 1.3f;
  AddEngineBay(hull, {-104_px, 10_px}).Add<BTRWaterListner>().vehicle = car;

  // AddWheel adds to car.wheels, so the count names them "Wheel 1" to "Wheel 4". Saves find parts
  // by name, so a change in this order would swap them.
  for (const float x : {-92_px, -44_px, 30_px, 78_px})
    AddWheel(car, "Wheel " + std::to_string(car.wheels.size() + 1), {x, -36_px}, "vehicles/armoured_car/wheel", 2, kWheel,
             &kSprung);
  AddTurret(car);
  AddActionHelpers<BTRObjectActionHelper>(car);
  return hull;
}};
// clang-format on

}  // namespace kavit
