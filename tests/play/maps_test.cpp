/*
 * Plays the maps and checks what each is made for: its ground, hills, pit, lake, gravity, sound
 * and themes, and how the menu lists and leaves them. Some tests go from map to map through the
 * menu, which also shows whether one map leaves something behind for the next; others restart the
 * player in between. Things are mostly put down straight from their templates, at exact places.
 * Most results are ranges, since they come from the physics after some seconds of play.
 */
#include "content/things/breakables/breakables.h"
#include "content/things/people/figures.h"
#include "content/things/plain_things.h"
#include "content/things/vehicles/vehicles.h"
#include "core/body/properties.h"
#include "core/editing/clear_buttons.h"
#include "core/global_setting.h"
#include "engine/audio/mixer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/data_folder.h"
#include "engine/render/camera.h"
#include "input/camera/camera_movement_for_phone.h"
#include "machines/vehicles/base_vehicle_controller.h"
#include "people/human_controller.h"
#include "play/play.h"
#include "saves/format/save_files.h"
#include "saves/maps/map_loader.h"
#include "saves/scene/save_system.h"
#include "ui/menus/demo_scene.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

using namespace testing;

class Maps : public FirstStart {
 protected:
  static Thing Put(const Template& kind, Vec2 place) { return Instantiate(kind, {.position = place}); }
  static const LevelSO& Level() { return *GlobalSetting::Instance().mapLoader->currentLevelSO; }

  void BackToTheMenu() {
    player.Key("Esc");
    player.Tap("Main menu");
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Play"); }));
    player.Wait(1s);
  }
  void ShowTheMaps() {
    player.Tap("Play");
    // The Moon's tile stands for the whole list: once it can be tapped, the list is open, and a
    // missing tile is really missing.
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Moon"); }));
  }
};

TEST_F(Maps, EachCatchesWhatFallsInItsFirstViewAndIsLeftAgain) {
  const std::vector<const LevelSO*> levels = GlobalSetting::Instance().levels;
  // The number has to be changed along with the list of maps.
  ASSERT_THAT(levels, SizeIs(10));
  for (const LevelSO* level : levels) {
    SCOPED_TRACE(level->levelName);
    player.Open(level->levelName);
    EXPECT_EQ(&Level(), level);
    const Vec2 start = Camera::Main()->Owner().Position() + Vec2(0, 1.5f);
    const Thing brick = player.Spawn("Brick", start);
    player.Wait(4s);
    // With no ground to catch it, the brick would fall about 78 metres in four seconds, and about
    // 13 even on the Moon.
    EXPECT_LT(Distance(brick.Position(), start), 8);
    EXPECT_LT(Length(brick.Get<Body>().Velocity()), 0.5f);
    BackToTheMenu();
  }
}

TEST_F(Maps, EachHallHoldsTheWidestView) {
  for (const char* map : {"Default", "Blade", "Stairs"}) {
    player.Open(map);
    const auto edge = [](const char* wall) { return CurrentScene().Find(wall)->Require<Collider>().Bounds(); };
    // Measured between the inner faces of the walls, and from the floor to the underside of the
    // ceiling.
    const Vec2 room{edge("Right wall").min.x - edge("Left wall").max.x,
                    edge("Ceiling").min.y - edge("Left wall").min.y - 1};  // A wall reaches a little below the floor.
    const float widest = CameraMovementForPhone::Instance().maxZoom;
    // The zoom is half the height of the view, so a zoom of 9 shows 18 metres by 32 on a 16:9
    // screen.
    EXPECT_GE(room.x, 2 * widest * 16 / 9) << map;
    EXPECT_GE(room.y, 2 * widest) << map;
    player.Restart();
  }
}

TEST_F(Maps, AJeepDrivesTheHillsAndTheRamps) {
  for (const auto& [map, start, goal] : {std::tuple("Hills", Vec2(5, 1.3f), 230), {"Skate", {2, 8.3f}, 125}}) {
    player.Open(map);
    const Thing jeep = Put(kJeep, start);
    player.Wait(0.5s);
    // The gas is never released, so this one press has to carry the jeep to its goal.
    jeep.Get<BaseVehicleController>().OnRightGasPressed();
    EXPECT_TRUE(player.WaitUntil([&] { return jeep.Position().x > goal; }, 60s))
        << map << ": it got to " << jeep.Position().x << " at " << jeep->Angle();
    BackToTheMenu();
  }
}

TEST_F(Maps, TheArmouredCarClimbsAHillFromAStandstillOnAllItsWheels) {
  player.Open("Hills");
  // It comes to rest in the hollow at the foot of the hill, where the ground bends up under its long body.
  const Thing car = Put(kArmouredCar, {61, 3.5f});
  player.Wait(3s);
  // Makes sure that the car rests at the foot, or the climb below would start part of the way up.
  ASSERT_LT(car.Position().x, 62);
  for (const VehicleWheel* wheel : car.Get<BaseVehicleController>().wheels)
    EXPECT_TRUE(wheel->thisRigidBody->IsTouchingAnything()) << wheel->Owner().name;

  car.Get<BaseVehicleController>().OnRightGasPressed();
  EXPECT_TRUE(player.WaitUntil([&] { return car.Position().x > 80; }, 15s))
      << "it got to " << car.Position().x << " at " << car->Angle();
}

TEST_F(Maps, TheBladeHurtsWhoeverFallsIntoItsPitAndOutlastsAClearing) {
  player.Open("Blade");
  const Thing victim = Put(kHuman, {18, 1.7f});
  player.Wait(20s);
  // One badly hurt part is enough, as each has its own health.
  EXPECT_THAT(victim->GetAllInChildren<HumanController>(), Contains(Pointee(Field(&HumanController::health, Lt(50)))));
  // No part may have been pushed through the floor of the pit.
  for (const Body* part : victim->GetAllInChildren<Body>()) EXPECT_GT(part->Position().y, 0) << part->Owner().name;

  ClearButtons::ClearEverything();
  player.Wait(1s);
  const Object* blade = CurrentScene().Find("Great blade");
  ASSERT_NE(blade, nullptr);
  // Still there is not enough: the blade has to keep turning clockwise, and fast.
  EXPECT_LT(blade->Require<Body>().AngularVelocity(), -30);
}

TEST_F(Maps, WhatIsShovedOffTheTopGoesALongWayDown) {
  const std::tuple<const char*, const Template*, Vec2> falls[] = {{"Stairs", &kTyre, {7.5f, 30.6f}},
                                                                  {"Mountain", &kMetalCube, {46.5f, 48.5f}}};
  for (const auto& [map, kind, start] : falls) {
    player.Open(map);
    const Thing thing = Put(*kind, start);
    // Each body gets the same speed, so a thing of several parts moves off as one.
    for (Body* body : thing->GetAllInChildren<Body>()) body->SetVelocity({5, 0});
    player.Wait(25s);
    // Under 25 it has left the top, at least 5.6 metres down from the stairs and 23.5 from the
    // mountain; above 0 it is still in the world.
    EXPECT_THAT(thing.Position().y, AllOf(Gt(0), Lt(25))) << map;
    BackToTheMenu();
  }
}

TEST_F(Maps, WhatIsLetGoInsideTheGroundComesBackUpOutOfIt) {
  // Where a crate let go 2 m or 5 m down came up, or slipped down between two pieces of ground and out of the world.
  const std::tuple<const char*, float, float> buried[] = {{"Water", 2, 2}, {"Water", 4, 2},  {"Water", 3, 5},
                                                          {"Hills", 3, 5}, {"Skate", 12, 5}, {"Mountain", 14, 5}};
  for (const auto& [map, x, depth] : buried) {
    SCOPED_TRACE(testing::Message() << map << " at " << x << ", " << depth << " m down");
    player.Open(map);
    float top = 0;
    // The ray comes down from a height of 100, and the first hit named Ground is taken for the
    // surface. Other colliders on the way, whatever they are, do not count.
    for (const RayHit& hit : Service<Physics>().RaycastAll({x, 100}, {0, -1}))
      if (hit.collider->Owner().name == "Ground") {
        top = hit.point.y;
        break;
      }
    const Thing crate = Put(kCrate, {x, top - depth});
    player.Wait(20s);
    // The crate's middle has to be above the surface but by less than a metre, so it lies there
    // and was not thrown out.
    EXPECT_THAT(crate.Position().y, AllOf(Gt(top), Lt(top + 1)));
    BackToTheMenu();
  }
}

TEST_F(Maps, InTheLakeWoodFloatsAndPeopleDrown) {
  player.Open("Water");
  const Thing crate = Put(kCrate, {40, 6}), diver = Put(kHuman, {45, 2});
  // Holds the head under water, or the diver might come up for air.
  diver.Part("Head").properties->Freeze();
  player.Wait(10s);
  EXPECT_NEAR(crate.Position().y, 11.4f, 0.4f);
  // Still alive after ten seconds, so drowning takes its time and is not instant death.
  EXPECT_GT(diver.Part("Head").health, 0);
  EXPECT_TRUE(player.WaitUntil([&] { return diver.Part("Head").health == 0; }, 30s));
}

TEST_F(Maps, TheMoonIsLightAndMuffledAndTheNextMapIsNot) {
  const auto fallInOneSecond = [&] {
    const Thing crate = Put(kCrate, {8, 20});
    player.Wait(1s);
    // From rest this is half the gravity: 0.8 means about 1.6 on the Moon, and 4.9 the usual 9.8.
    return 20 - crate.Position().y;
  };
  player.Open("Moon");
  EXPECT_NEAR(fallInOneSecond(), 0.8f, 0.1f);
  EXPECT_EQ(Service<Mixer>().Group(MixerGroup::Effects).lowPassHz, 400);
  // No restart here, so the next map has to undo the gravity and the muffling itself.
  BackToTheMenu();
  player.Open("Default");
  EXPECT_NEAR(fallInOneSecond(), 4.9f, 0.3f);
  EXPECT_GT(Service<Mixer>().Group(MixerGroup::Effects).lowPassHz, 10'000);
}

TEST_F(Maps, AChosenThemeOutlastsARestartAndTheMoonsTakesItsMufflingWithIt) {
  player.Open("Blade");
  const auto choose = [&](std::string_view theme) {
    player.Key("Esc");
    player.Tap("Theme");
    player.Tap(theme);
    player.Wait(2s);
  };
  choose("Outer space");
  player.Restart();
  player.Open("Blade");
  EXPECT_EQ(Level().ChosenTheme().levelBGNameType, LevelBGNameType::Moon);
  // Back to the map's first theme, which must open the filter again that the Moon's theme had
  // closed.
  choose(Level().availableBackgrounds[0]->backgroundName);
  EXPECT_GT(Service<Mixer>().Group(MixerGroup::Effects).lowPassHz, 10'000);
}

TEST_F(Maps, OnlyAMapWithSeveralThemesOffersTheThemeButton) {
  for (const auto& [map, offered] : {std::pair("Blade", true), std::pair("Mountain", false)}) {
    player.Open(map);
    player.Key("Esc");
    player.Wait(0.5s);
    // Shows that the menu is open, without which a missing Theme button would prove nothing.
    EXPECT_TRUE(player.CanTap("Back to the scene")) << map;
    EXPECT_EQ(player.CanTap("Theme"), offered) << map;
    player.Restart();
  }
}

TEST_F(Maps, TheAutoSaveTileReopensItsMapAndADamagedOneHidesOnlyItself) {
  player.Open("Stairs");
  player.Spawn("Barrel", {6, 30.5f});
  ASSERT_TRUE(GlobalSetting::Instance().saveSystem->SaveScene());
  player.Restart();
  player.Open("Auto Save");
  EXPECT_EQ(Level().levelName, "Stairs");
  EXPECT_THAT(CurrentScene().Roots(), Contains(Pointee(Field(&Object::name, "Barrel"))));
  BackToTheMenu();
  // Opened by its own tile the map must be bare, with the saved barrel only in the auto save.
  player.Open("Stairs");
  EXPECT_THAT(CurrentScene().Roots(), Not(Contains(Pointee(Field(&Object::name, "Barrel")))));

  GlobalSetting::Instance().settings->AutoSaveBeforeAds = false;
  GlobalSetting::Instance().settings->SaveVolume();
  BackToTheMenu();
  ShowTheMaps();
  EXPECT_FALSE(player.Sees("Auto Save"));
  GlobalSetting::Instance().settings->AutoSaveBeforeAds = true;
  GlobalSetting::Instance().settings->SaveVolume();
  // The list is left and entered again, so that it is built with the setting back on.
  player.Tap("Back");
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Play"); }));
  player.Open("Auto Save");

  const Path file = SavePath(SaveFileName(kAutoSaveName));
  // The first 200 bytes are too few to load. The tile must go, but the player's file has to stay
  // just as it is.
  const std::string cut = ReadTextFile(file).substr(0, 200);
  Service<DataFolder>().Write(file, cut);
  BackToTheMenu();
  ShowTheMaps();
  EXPECT_FALSE(player.Sees("Auto Save"));
  EXPECT_EQ(ReadTextFile(file), cut);
}

TEST_F(Maps, TheMenuShowsEachDemoOnceARoundAndClearsUpAfterIt) {
  std::set<std::string> shown;
  for (int demo = 0; demo < 3; ++demo) {
    // Looks at about 1, 6 and 11 seconds, each time into a different demo.
    player.Wait(demo == 0 ? 1s : 5s);
    const std::vector<DemoScene*> running = CurrentScene().FindAll<DemoScene>();
    ASSERT_THAT(running, SizeIs(1));
    shown.insert(running[0]->Owner().name);
  }
  // A set drops repeats, so three names mean three different demos.
  EXPECT_THAT(shown, SizeIs(3));
  player.Wait(60s);
  // Leftovers would pile up over a minute of demos if they were not cleared.
  EXPECT_LT(CurrentScene().FindAll<Body>().size(), 150u);
  // Whoever dies in a demo must not count as the player's kill.
  EXPECT_EQ(GlobalSetting::Instance().settings->KillCount, 0);
}

}  // namespace
}  // namespace kavit
