/*
 * Drives, seats, saves, crashes and sinks vehicles in a running scene and checks what becomes of
 * them and the people in them. The fixture leaves time running; seating works only in a pause, so
 * helpers pause, drag a person by the head to a seat and resume. Orders such as Drive go through a
 * wheel's menu, after which keys and the driving panel act on that vehicle. Whether someone sits
 * is read from the slot kept on the head. Damage comes either from real collisions or straight
 * through CollectImpulse, which needs no time to pass.
 */
#include "core/body/properties.h"
#include "core/objects_helper.h"
#include "engine/audio/mixer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "machines/vehicles/armoured_car.h"
#include "machines/vehicles/jeep.h"
#include "machines/vehicles/slot_controller.h"
#include "machines/weapons/guns/gun.h"
#include "people/gear/wear.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "play/editing.h"
#include "ui/log/logger.h"

namespace kavit {
namespace {

class Vehicles : public Editing {
 protected:
  Vehicles() { TogglePause(); }

  Thing Park(std::string_view label, float x) {
    const Thing vehicle = player.Spawn(label, {x, 1.3f});
    player.Wait(0.5s);
    return vehicle;
  }
  static SlotController& Seat(const Thing& vehicle, int index = 0) {
    return *vehicle.Get<BaseVehicleController>().slots.at(index);
  }
  // The slot is kept on the head, so a null here means that the person sits nowhere.
  static SlotController* SeatOf(const Thing& person) { return person.Part("Head").properties->attachetToSlot; }
  static Collider& ColliderOf(const Thing& thing) { return thing->Require<Collider>(); }

  // Flips the pause instead of setting it, so it must be called while time runs. Called in a pause
  // it would drag with time running, when seats refuse people, and leave the game paused.
  void DragHeadWhilePaused(const Thing& person, const Spot& to) {
    TogglePause();
    player.Drag(person.Part("Head"), to);
    TogglePause();
  }
  Thing Board(const Thing& vehicle, int seat = 0) {
    const Thing person = player.Spawn("Human", {vehicle.Position().x - 4.5f, 1.05f});
    DragHeadWhilePaused(person, Seat(vehicle, seat));
    return person;
  }
  /// Through the menu of a wheel, which stands for the vehicle.
  void Order(std::string_view action, const Thing& vehicle) {
    if (player.CanTap("Stop following")) player.Tap("Stop following");  // The view follows what is driven.
    // Following has to stop before this, or the view would go on after the driven vehicle and not
    // stay here.
    player.Look(vehicle.Position(), 5);
    Do(action, *vehicle.Get<BaseVehicleController>().wheels.front());
    player.Wait(0.5s);
  }
  void Drive(const Thing& vehicle) { Order("Drive", vehicle); }
  void ResizeVehicle(const Thing& vehicle, float size) {
    if (player.CanTap("Stop following")) player.Tap("Stop following");
    player.Look(vehicle.Position(), 5);
    Resize(*vehicle.Get<BaseVehicleController>().wheels.front(), size);
    player.Wait(0.5s);
  }
  void Mirror(const Thing& vehicle) { Order("Flip", vehicle); }
  void Launch(const Thing& vehicle, float speed) {
    // Every body gets the speed, so wheels and doors set off with the hull instead of being pulled
    // along by their joints.
    for (Body* body : vehicle->GetAllInChildren<Body>()) body->SetVelocity({speed, 0});
  }
  void BuildWall(float x) {
    Object& wall = CurrentScene().Create("Wall");
    wall.SetPosition({x, 1});
    wall.Add<BoxCollider>(Vec2(1, 4));
  }
  // Compares with seat 0 only. The head of the seat's HumanDummy marks where a seated head
  // belongs, and the rider must face the way the vehicle does.
  static void ExpectSeated(const Thing& person, const Thing& vehicle) {
    const Object& head = person.Part("Head").Owner();
    EXPECT_EQ(SeatOf(person), &Seat(vehicle));
    EXPECT_EQ(head.Facing(), vehicle->Facing());
    EXPECT_LT(Distance(head.Position(), Seat(vehicle).HumanDummy->Find("Head")->Position()), 0.15f);
    ExpectUnhurt(person);
  }
  static void ExpectUnhurt(const Thing& person) {
    // Every part is checked on its own: health of 95 or less fails, and so does a broken bone at
    // full health.
    for (const HumanController* part : person->GetAllInChildren<HumanController>())
      EXPECT_TRUE(part->health > 95 && !part->isBoneBreak) << part->Owner().name << " has " << part->health;
  }
};

TEST_F(Vehicles, SeatingIsExplainedToWhoeverTriesItWithoutPausing) {
  // Any message in the scene counts, so the drag that must stay silent has to come before the one
  // that gets explained.
  const auto told = [] { return !CurrentScene().FindAll<LogMessage>().empty(); };
  const Thing scooter = Park("Scooter", 12);
  const Thing person = player.Spawn("Human", {7.5f, 1.05f});
  player.Drag(person.Part("Head"), Vec2(9, 2));
  EXPECT_FALSE(told()) << "far from any seat";
  player.Drag(person.Part("Head"), Seat(scooter).Owner().Position() + Vec2(0, 0.5f));
  EXPECT_TRUE(told());
  EXPECT_EQ(SeatOf(person), nullptr);
}

class EachVehicle : public Vehicles, public testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(EachVehicle, DrivesThirtyUnitsBothWaysWithARider) {
  const auto [label, mirrored] = GetParam();
  const Thing vehicle = Park(label, 25), rider = Board(vehicle);
  const size_t parts = vehicle->GetAllInChildren<Body>().size();
  if (mirrored) Mirror(vehicle);
  Drive(vehicle);

  player.Press("D");
  ASSERT_TRUE(player.WaitUntil([&] { return vehicle.Position().x > 55; }, 10s));
  player.Press("A");
  player.Release("D");
  // The whole way is 25 to 55 and back to 25; the return is given more time because the vehicle
  // first has to lose its speed to the right.
  ASSERT_TRUE(player.WaitUntil([&] { return vehicle.Position().x < 25; }, 15s));
  player.Release("A");

  EXPECT_NEAR(WrapAngle(vehicle->Angle()), 0, 3);
  EXPECT_EQ(vehicle->GetAllInChildren<Body>().size(), parts);
  ExpectSeated(rider, vehicle);
}

TEST_P(EachVehicle, ComesBackFromASaveWithItsDriverSeated) {
  const auto [label, mirrored] = GetParam();
  const Thing vehicle = Park(label, 10);
  Select({vehicle, Board(vehicle)});
  ASSERT_TRUE(Saves().Save("Outing"));
  // The scene is emptied before loading, so entry 1 of Things() further down can only be the
  // person who came with the copy.
  RemoveThings();

  if (mirrored) player.Tap("Mirror");
  const Thing copy = player.Spawn("Outing", {30, 1.5f});
  player.Wait(1s);
  copy.Get<Mechanic>().Active();
  player.Wait(3s);
  // The sign makes forward positive both ways: a mirrored copy going from 30 to 24 gives -6 times
  // -1, that is 6, which passes.
  EXPECT_GT((copy.Position().x - 30) * (mirrored ? -1 : 1), 5);
  ExpectSeated(Things().at(1), copy);
}
// Three labels times two directions, so each EachVehicle test runs six times.
INSTANTIATE_TEST_SUITE_P(, EachVehicle,
                         testing::Combine(testing::Values("Jeep", "Armoured car", "Scooter"), testing::Bool()));

TEST_F(Vehicles, TheViewFollowsWhatIsDrivenUntilTheDrivingStops) {
  const Thing jeep = Park("Jeep", 25);
  Drive(jeep);
  player.Press("D");
  ASSERT_TRUE(player.WaitUntil([&] { return jeep.Position().x > 50; }, 10s));
  player.Release("D");
  const auto viewToJeep = [&] { return Distance(Vec2(Camera::Main()->Owner().Position()), jeep.Position()); };
  EXPECT_LT(viewToJeep(), 1);

  player.Tap("Stop following");
  player.Press("D");
  player.Wait(1s);
  player.Release("D");
  EXPECT_GT(viewToJeep(), 4);
  player.Tap("Find vehicle");
  player.Wait(1s);
  EXPECT_LT(viewToJeep(), 1) << "and follows it again";

  player.Tap("Stop driving");
  player.Drag(jeep, jeep.Position() + Vec2(-6, 1));
  player.Wait(1s);
  EXPECT_GT(viewToJeep(), 4) << "The view stays where the driving ended";
}

TEST_F(Vehicles, AGasKeyHeldWhileTheDrivingPanelRisesDrivesOnceThePanelIsIn) {
  const Thing jeep = Park("Jeep", 25);
  player.Look(jeep.Position(), 5);
  // Drive would wait 0.5 s after its tap, and the panel might then be in place before the key goes
  // down.
  player.Menu(*jeep.Get<BaseVehicleController>().wheels.front());
  player.Tap("Drive");
  player.Wait(0.1s);
  player.Press("D");
  player.Wait(2s);
  EXPECT_GT(jeep.Position().x, 28);
  player.Release("D");
}

TEST_F(Vehicles, SwitchedOnItDrivesTheWayItFacesAndFallsSilentWhenSwitchedOff) {
  const Thing jeep = Park("Jeep", 30);
  Mirror(jeep);
  ObjectsHelper::Activate(*jeep);
  player.Wait(2s);
  EXPECT_LT(jeep.Position().x, 28);
  EXPECT_TRUE(jeep.Get<EngineVehicle>().IsEngineRunning());
  ObjectsHelper::Activate(*jeep);
  player.Wait(0.1s);
  EXPECT_FALSE(jeep.Get<EngineVehicle>().IsEngineRunning());
}

TEST_F(Vehicles, AWreckIsSavedWithoutThePartsThatCameOff) {
  const Thing jeep = Park("Jeep", 10);
  jeep.Child("Rear wheel").Get<VehicleDeformablePartController>().DeAttachPart();
  const std::vector<Thing> loaded = RoundTrip();
  // Just the jeep comes back; the wheel that came off must not be loaded as a thing of its own.
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_FALSE(loaded[0]->Find("Rear wheel"));
  EXPECT_THAT(loaded[0].Child("Front wheel")->LocalPosition(), IsNear(1.28f, -0.84f, 0.02f));
  loaded[0].Get<Mechanic>().Active();
  player.Wait(1s);
}

TEST_F(Vehicles, TheDriverTurnsWithASelectedCarAndIsSetDownOnRequest) {
  const Thing jeep = Park("Jeep", 10), driver = Board(jeep);
  // Both are selected, so the flip ordered from the wheel has to turn the driver along with the
  // jeep without emptying the seat.
  Select({jeep, driver});
  Mirror(jeep);
  EXPECT_EQ(jeep->Facing(), -1);
  ExpectSeated(driver, jeep);

  Order("Let people out", jeep);
  player.Wait(2s);
  EXPECT_EQ(SeatOf(driver), nullptr);
  EXPECT_GT(Distance(driver.Position(), jeep.Position()), 2);
  ExpectUnhurt(driver);
}

TEST_F(Vehicles, TheTurretFiresFromThePanelUntilItIsTornOff) {
  const Thing car = Park("Armoured car", 10), turret = car.Child("Turret");
  int shots = 0;
  turret.Get<Gun>().onShoot.Subscribe(*car, [&] { ++shots; });
  Drive(car);
  for (int i = 0; i < 3; ++i) {
    // Two quick presses make one shot, so the first two passes give 2. In the third the turret is
    // already off and the presses must add nothing.
    if (i == 2) turret.Get<BTRTowerController>().DeAttachPart();
    player.Key("E");
    player.Key("E");
    player.Wait(0.5s);
  }
  EXPECT_EQ(shots, 2);
}

TEST_F(Vehicles, ThePanelIdlesOneEngineAtATime) {
  const Thing jeep = Park("Jeep", 10), car = Park("Armoured car", 30);
  Drive(jeep);
  EXPECT_TRUE(jeep.Get<EngineVehicle>().IsEngineRunning());
  EXPECT_FALSE(player.CanTap("Vehicle action"));
  Drive(car);
  EXPECT_FALSE(jeep.Get<EngineVehicle>().IsEngineRunning());
  EXPECT_TRUE(player.CanTap("Vehicle action"));
  player.Tap("Stop driving");
  player.Wait(0.6s);
  EXPECT_FALSE(car.Get<EngineVehicle>().IsEngineRunning());
  EXPECT_FALSE(player.CanTap("Drive left"));
}

TEST_F(Vehicles, LeavingASeatUndoesExactlyWhatSittingDownDid) {
  const Thing jeep = Park("Jeep", 10), person = player.Spawn("Human", {5, 1.05f}), crate = Park("Crate", 3);
  Object& arm = person.Part("ForearmFront").Owner();
  const Ref<SpringJoint> playersOwn = arm.Add<SpringJoint>();
  // So weak a spring hardly pulls on the arm; it stands for a joint made by the player, which
  // leaving the seat must not remove.
  playersOwn->SetFrequency(0.01f);
  playersOwn->Connect(crate.Get<Body>());
  const size_t joints = person->GetAllInChildren<Joint>().size();
  const int order = arm.Require<SpriteRenderer>().sortingOrder;

  DragHeadWhilePaused(person, Seat(jeep));
  // The second drag to the same seat must not apply the changes again. With an order of 10 and a
  // humanOrderChange of 3 the arm has to be at 7, not 4.
  DragHeadWhilePaused(person, Seat(jeep));
  ASSERT_EQ(SeatOf(person), &Seat(jeep));
  EXPECT_EQ(arm.Require<SpriteRenderer>().sortingOrder, order - Seat(jeep).humanOrderChange);
  EXPECT_TRUE(ColliderOf(arm).Ignores(ColliderOf(jeep.Child("Door"))));

  DragHeadWhilePaused(person, {16, 2});
  EXPECT_EQ(SeatOf(person), nullptr);
  EXPECT_TRUE(playersOwn);
  EXPECT_EQ(person->GetAllInChildren<Joint>().size(), joints);
  EXPECT_EQ(arm.Require<SpriteRenderer>().sortingOrder, order);
  EXPECT_FALSE(ColliderOf(arm).Ignores(ColliderOf(jeep.Child("Door"))));
}

TEST_F(Vehicles, SomeoneSetInASeatIsHeardToBuckleUpOnce) {
  const auto buckling = [] {
    return std::ranges::any_of(Service<Mixer>().Playing(),
                               [](const std::string& clip) { return clip.ends_with("buckle"); });
  };
  const Thing jeep = Park("Jeep", 10), person = player.Spawn("Human", {5, 1.05f});
  TogglePause();
  player.Drag(person.Part("Head"), Seat(jeep));
  ASSERT_EQ(SeatOf(person), &Seat(jeep));
  EXPECT_TRUE(buckling());
  player.Wait(1s);
  EXPECT_FALSE(buckling()) << "It is held by the pause";
  // The first sound has ended by now, so anything heard after this drag would be new.
  player.Drag(person.Part("Head"), Seat(jeep));
  EXPECT_FALSE(buckling()) << "It was in that seat already";
}

TEST_F(Vehicles, ASeatRefusesASecondPersonTheDeadAndAnyoneWhileTimeRuns) {
  const Thing jeep = Park("Jeep", 10), driver = Board(jeep), passenger = Board(jeep, 1);
  // Seat 0 is taken, so the passenger must go back to seat 1 and the driver stay undisturbed.
  DragHeadWhilePaused(passenger, Seat(jeep));
  EXPECT_EQ(SeatOf(driver), &Seat(jeep));
  EXPECT_EQ(SeatOf(passenger), &Seat(jeep, 1));

  const Thing scooter = Park("Scooter", 20), other = player.Spawn("Human", {17, 1.05f});
  player.Drag(other.Part("Head"), Seat(scooter));
  EXPECT_EQ(SeatOf(other), nullptr);
  scooter.Get<BaseVehicleController>().AssignPassengerToSlot(other.Get<Head>(), 1);
  EXPECT_EQ(SeatOf(other), nullptr);
  ObjectsHelper::Remove(*other);

  // A dead driver gives up the seat within two frames, and then an empty seat must refuse the
  // body.
  driver.Part("Head").health = 0;
  player.Frames(2);
  EXPECT_FALSE(Seat(jeep).isOccupy);
  DragHeadWhilePaused(driver, Seat(scooter));
  EXPECT_EQ(SeatOf(driver), nullptr);
}

TEST_F(Vehicles, OnlyTheBackSeatTakesSomeoneFacingBackwards) {
  const Thing jeep = Park("Jeep", 10);
  Mirror(jeep);
  const Thing driver = Board(jeep), passenger = Board(jeep, 1);
  // Set there a second time, the passenger must still face 1 while the jeep faces -1, and the
  // seat's dummy has to face the same way as the passenger.
  DragHeadWhilePaused(passenger, Seat(jeep, 1));
  EXPECT_EQ(driver.Part("Head").Owner().Facing(), -1);
  EXPECT_EQ(passenger.Part("Head").Owner().Facing(), 1);
  EXPECT_EQ(Seat(jeep, 1).HumanDummy->Facing(), 1);
  ExpectUnhurt(driver);
  ExpectUnhurt(passenger);
}

TEST_F(Vehicles, AMaimedPassengerCollidesWithTheCarAgain) {
  const Thing jeep = Park("Jeep", 10), person = Board(jeep);
  // A part that was seated is gone when the person leaves, and the parts that remain must still
  // get their collisions with the jeep back.
  person.Part("ForearmBack").Owner().Destroy();
  DragHeadWhilePaused(person, {16, 2});
  EXPECT_FALSE(ColliderOf(person.Part("Head").Owner()).Ignores(ColliderOf(jeep)));
}

TEST_F(Vehicles, WhatADriverWearsAndHoldsComesAlong) {
  const Thing jeep = Park("Jeep", 12), person = player.Spawn("Human", {7, 1.05f}), hat = Park("Cap", 5);
  Mirror(jeep);
  hat.Get<Wear>().WearToObj(person.Part("Head"), 0);
  HumanController& hand = person.Part("ForearmFront");
  const Thing pistol = player.Spawn("Pistol", hand.grabTransform->Position() + Vec2(0.4f, 0));
  // No frame passes between this and TakeObject, so hand and pistol have no time to push each
  // other apart.
  pistol->SetPosition(hand.grabTransform->Position());
  hand.TakeObject(*pistol);
  // After WearToObj the cap is found through the person; its collider must be treated like those
  // of the body, ignoring the jeep in the seat and colliding again outside.
  const Collider& brim = person.Get<Wear>().Owner().Require<Collider>();

  DragHeadWhilePaused(person, Seat(jeep));
  ExpectSeated(person, jeep);
  EXPECT_EQ(pistol->Facing(), -1);
  EXPECT_LT(Distance(pistol.Position(), hand.grabTransform->Position()), 0.2f);
  EXPECT_TRUE(brim.Ignores(ColliderOf(jeep)));
  Order("Let people out", jeep);
  EXPECT_FALSE(brim.Ignores(ColliderOf(jeep)));
}

TEST_F(Vehicles, WhatIsHeldStaysInTheHandWhenThePersonOrItsVehicleIsMovedWhilePaused) {
  const Thing scooter = Park("Scooter", 14), person = player.Spawn("Human", {7, 1.05f});
  HumanController& hand = person.Part("ForearmFront");
  const Thing pistol = player.Spawn("Pistol", hand.grabTransform->Position() + Vec2(0.4f, 0));
  pistol->SetPosition(hand.grabTransform->Position());
  hand.TakeObject(*pistol);
  const auto expectInHand = [&](const char* after) {
    EXPECT_EQ(hand.takenObj.Ptr(), &*pistol) << after;
    EXPECT_LT(Distance(pistol.Position(), hand.grabTransform->Position()), 0.2f) << after;
  };

  DragHeadWhilePaused(person, {10, 2});
  expectInHand("carried by the head");
  DragHeadWhilePaused(person, Seat(scooter));
  expectInHand("seated");
  // The vehicle itself is dragged here, so the pause is toggled directly. Rider and pistol must
  // come along with no time passing.
  TogglePause();
  const Vec2 bonnet = scooter.Position() + Vec2(0.5f, 0.1f);
  player.Drag(bonnet, bonnet + Vec2(3, 0));
  TogglePause();
  expectInHand("driven off by hand");
  player.Wait(2s);
  expectInHand("time ran");
  ExpectSeated(person, scooter);
}

TEST_F(Vehicles, RemovingOneSetsItsPassengersDownAndEndsTheDrive) {
  const Thing jeep = Park("Jeep", 10), person = Board(jeep);
  Drive(jeep);
  ObjectsHelper::Remove(*jeep);
  player.Wait(2s);
  EXPECT_EQ(SeatOf(person), nullptr);
  EXPECT_FALSE(player.CanTap("Drive left"));
  ExpectUnhurt(person);
}

TEST_F(Vehicles, ACrashDentsPictureAndColliderInwardsAndTheDentSurvivesAResize) {
  for (const float facing : {1.0f, -1.0f}) {
    // Gives x 20 facing right and 40 facing left, so the second run stays clear of the first jeep
    // and its wall.
    const Thing jeep = Park("Jeep", 30 - 10 * facing);
    if (facing < 0) Mirror(jeep);
    const Mesh& mesh = jeep->Require<MeshRenderer>().GetMesh();
    // A copy, since mesh refers to the live one that the crash will bend.
    const Mesh before = mesh;
    const float area = PolygonArea(jeep.Get<PolygonCollider>().Points());
    BuildWall(jeep.Position().x + 4 * facing);
    Launch(jeep, 9 * facing);
    player.Wait(1s);

    float deepest = 0;
    // Vertices are in the mesh's own axes, where the front has the larger x whichever way the jeep
    // faces, so an inward dent lowers x in both passes.
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
      deepest = std::max(deepest, before.vertices[i].x - mesh.vertices[i].x);
    EXPECT_GT(deepest, 0.15f);
    jeep.Get<Properties>().ResizeColliders();
    EXPECT_LT(PolygonArea(jeep.Get<PolygonCollider>().Points()), area - 0.05f);
  }
}

TEST_F(Vehicles, BeingThrownAboutWrecksThemWithoutAFault) {
  const std::vector<Thing> vehicles{Park("Jeep", 20), Park("Scooter", 26), Park("Armoured car", 32)};
  for (int toss = 0; toss < 20; ++toss) {
    float x = 14;
    for (const Thing& vehicle : vehicles) {
      // x becomes 20, 26 and 32 in every toss, and the angle grows by 67 degrees each time, so
      // they land on different sides.
      vehicle->SetPose({x += 6, 4}, float(toss) * 67);
      for (Body* body : vehicle->GetAllInChildren<Body>()) body->SetVelocity({0, -12});
    }
    player.Wait(0.7s);
  }
  EXPECT_FALSE(vehicles[0]->Find("Door"));
  // Between 0 and 4: none has dropped through the floor or flown away.
  for (const Thing& vehicle : vehicles) EXPECT_NEAR(vehicle.Position().y, 2, 2) << vehicle->name;
}

TEST_F(Vehicles, ACrashThrowsTheRiderOffAScooter) {
  const Thing scooter = Park("Scooter", 10), rider = Board(scooter);
  BuildWall(30);
  ObjectsHelper::Activate(*scooter);
  EXPECT_TRUE(player.WaitUntil([&] { return !SeatOf(rider); }));
  // The wall is at 30, so past 27 the rider came off in the crash and not on the way.
  EXPECT_GT(scooter.Position().x, 27);
}

TEST_F(Vehicles, APartHoldsAtItsFuseUntilAFullBlowTearsItOff) {
  const Thing jeep = Park("Jeep", 10), doorThing = jeep.Child("Door");
  auto& door = doorThing.Get<JeepDoorController>();
  const auto strike = [&](float impulse) { door.CollectImpulse(impulse, doorThing.Position()); };
  strike(1000);
  EXPECT_FALSE(door.glassBreakFXWasPlayed);
  strike(1000);
  EXPECT_EQ(doorThing->Require<SpriteRenderer>().sprite, door.destructedDoorSprite);
  // Blows of exactly maxImpulseToCollect stop at one below that value, however many follow, and
  // the door stays on.
  for (int i = 0; i < 10; ++i) strike(door.maxImpulseToCollect);
  EXPECT_EQ(door.currentHP, door.maxImpulseToCollect - 1);
  EXPECT_TRUE(door.isAttached);

  strike(1000);
  EXPECT_EQ(doorThing->Parent(), nullptr);
  // The torn door still overlaps the jeep, so they go on ignoring each other until it has moved
  // away; colliding at once would throw them apart.
  EXPECT_TRUE(ColliderOf(doorThing).Ignores(ColliderOf(jeep)));
  doorThing->SetPosition({16, 1});
  player.Wait(0.1s);
  EXPECT_FALSE(ColliderOf(doorThing).Ignores(ColliderOf(jeep)));

  const Thing wheel = jeep.Child("Front wheel");
  ObjectsHelper::Remove(*doorThing);
  EXPECT_TRUE(wheel.Exists());
}

TEST_F(Vehicles, AWheelTornOffTheArmouredCarLeavesItsSprungAxleBehind) {
  const Thing car = Park("Armoured car", 10), wheel = car.Child("Wheel 2");
  auto& part = wheel.Get<VehicleDeformablePartController>();
  for (int i = 0; i < 20; ++i) part.CollectImpulse(1000, wheel.Position());
  EXPECT_EQ(wheel->Parent(), nullptr);
  EXPECT_EQ(car.Get<BaseVehicleController>().wheels.size(), 3u);
  // Only the wheel is pushed; were it still tied to the axle, it could not get 1.5 units away.
  Launch(wheel, 6);
  player.Wait(1s);
  EXPECT_GT(Distance(wheel.Position(), car.Position()), 1.5f);
  EXPECT_NEAR(WrapAngle(car->Angle()), 0, 3) << "it stands on the rest";
}

TEST_F(Vehicles, TheArmouredCarRidesOnItsSpringsAtAnySizeAndAfterASave) {
  // How far an axle rides from each stop, and how far it may wander while the car stands, in shares of its travel.
  constexpr float kClearOfStops = 0.2f, kStill = 0.01f;
  const auto axles = [](const Thing& car) { return car->GetAllInChildren<SliderJoint>(); };
  const auto expectStandingOnItsSprings = [&](const Thing& car) {
    EXPECT_NEAR(WrapAngle(car->Angle()), 0, 2);
    std::vector<float> rides;
    for (const SliderJoint* axle : axles(car)) {
      const float travel = axle->UpperLimit() - axle->LowerLimit(), ride = axle->Translation();
      // With limits of -0.1 and 0.3 the travel is 0.4, so the axle must ride between -0.02 and
      // 0.22 and may then wander by 0.004.
      EXPECT_GT(ride, axle->LowerLimit() + kClearOfStops * travel) << axle->Owner().name;
      EXPECT_LT(ride, axle->UpperLimit() - kClearOfStops * travel) << axle->Owner().name;
      rides.push_back(ride);
    }
    for (int frame = 0; frame < 30; ++frame) {
      player.Frames(1);
      // Matched to rides by position, so the axles must be listed in the same order on each call.
      for (size_t i = 0; const SliderJoint* axle : axles(car))
        EXPECT_NEAR(axle->Translation(), rides[i++], kStill * (axle->UpperLimit() - axle->LowerLimit()));
    }
    return rides;
  };

  for (const float size : {0.5f, 1.0f, 2.0f}) {
    SCOPED_TRACE(size);
    const Thing car = Park("Armoured car", 20);
    if (size != 1) ResizeVehicle(car, size);
    player.Wait(3s);
    const std::vector<float> rides = expectStandingOnItsSprings(car);

    const Thing loaded = RoundTrip().at(0);
    EXPECT_EQ(loaded->LocalScale(), Vec2(size));
    player.Wait(3s);
    EXPECT_THAT(expectStandingOnItsSprings(loaded), testing::Pointwise(testing::FloatNear(0.02f), rides));

    Drive(loaded);
    player.Press("D");
    player.Wait(3s);
    player.Release("D");
    EXPECT_GT(loaded.Position().x, 22);
    EXPECT_NEAR(WrapAngle(loaded->Angle()), 0, 3);
    player.Tap("Stop driving");
    RemoveThings();
  }
}

TEST_F(Vehicles, AWreckedBonnetSmokesAndTheLastWheelTakesTheEngineWithIt) {
  const Thing jeep = Park("Jeep", 10);
  auto& rules = jeep.Get<JeepVehicleController>();
  const auto wreck = [&](std::string_view name) {
    auto& part = jeep.Child(name).Get<VehicleDeformablePartController>();
    for (int i = 0; i < 20; ++i) part.CollectImpulse(1000, part.Owner().Position());
  };
  wreck("Bonnet");
  EXPECT_TRUE(rules.engineSmokePS->IsEmitting());
  wreck("Front wheel");
  // One wheel is still on, so the engine may start; only the loss of the second ends that.
  EXPECT_TRUE(rules.isEngineStartable);
  wreck("Rear wheel");
  rules.Active();
  player.Wait(0.1s);
  EXPECT_FALSE(rules.IsOn());
}

TEST_F(Vehicles, TheJeepDrownsInThePoolAndTheArmouredCarDoesNot) {
  const Thing jeep = player.Spawn("Jeep", {104.6f, -1}), car = player.Spawn("Armoured car", {110, -1});
  player.Wait(8s);
  // The jeep must last 8 s in the water and be drowned by 12, while the car's engine survives the
  // whole time.
  EXPECT_TRUE(jeep.Get<EngineVehicle>().isEngineStartable);
  player.Wait(4s);
  EXPECT_FALSE(jeep.Get<EngineVehicle>().isEngineStartable);
  EXPECT_TRUE(car.Get<EngineVehicle>().isEngineStartable);
}

}  // namespace
}  // namespace kavit
