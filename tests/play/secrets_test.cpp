/*
 * Plays through the hidden parts of the game: a show started by a typed code, and a lab behind a
 * door on the map "Default". The Lab fixture gets in as a player would, by tapping the door and
 * typing its phrase, so each of its tests begins in the lab scene. The tests then work the props
 * there by name and watch sounds, objects and scene changes for the response.
 */
#include "core/global_setting.h"
#include "core/secrets/code_checker.h"
#include "core/secrets/plates.h"
#include "core/secrets/puzzle_props.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/scene/scene_loader.h"
#include "input/camera/camera_movement_for_phone.h"
#include "online/achievements/achievement_controller.h"
#include "play/play.h"
#include "saves/format/save_files.h"
#include "saves/scene/save_system.h"

namespace kavit {
namespace {

Object& Named(std::string_view name) { return *Ref<Object>(CurrentScene().Find(name)); }

bool IsIn(std::string_view scene) { return Service<SceneLoader>().Current() == scene; }

using CakeShow = FirstStart;

TEST_F(CakeShow, PlaysToItsEndOnlyForTheCodeAndEvenWhilePaused) {
  player.Open("Flatgrass");
  // The game is paused before the show begins, so the show cannot depend on game time passing.
  player.Key("Space");
  player.Look({154, 2}, 4);
  player.Tap("Make a wish");
  // The last letter is missing. Four seconds later the button must still be there, which shows
  // that an unfinished code starts nothing.
  player.Type("happy birthday kavi");
  player.Wait(4s);
  ASSERT_TRUE(player.CanTap("Make a wish"));

  player.Type("t");
  player.Wait(7s);
  const GlobalSetting& global = GlobalSetting::Instance();
  EXPECT_EQ(global.mainCamera->Owner().Position(), CodeChecker::kStage);
  EXPECT_NEAR(Named("Cake").Position().x, CodeChecker::kStage.x, 0.2f);
  EXPECT_EQ(CurrentScene().FindAll<PlateDropper>().size(), 600);
  player.Wait(2s);
  // The plates go little by little: of 600, between 268 and 348 are left after two seconds and
  // none after two more.
  EXPECT_NEAR(CurrentScene().FindAll<PlateDropper>().size(), 308, 40);

  player.Wait(2s);
  EXPECT_THAT(CurrentScene().FindAll<PlateDropper>(), testing::IsEmpty());
  EXPECT_EQ(Service<Physics>().Gravity(), Vec2(0));
  EXPECT_FLOAT_EQ(global.globalLight->intensity, 0.35f);
  player.MouseMove({1200, 600});
  player.Wheel(-3);
  player.Wait(1s);
  EXPECT_GT(global.mainCamera->orthographicSize, 1.1f);
}

/// Entered as a player enters it.
class Lab : public Play {
 protected:
  // Play has already opened "Default", where the door is. The check is an EXPECT because ASSERT
  // returns from the function, which a constructor does not allow.
  Lab() {
    player.Look({114, 2}, 4);
    player.Tap("Staff only");
    player.Type("trust me i work here");
    player.Wait(3s);
    EXPECT_TRUE(IsIn("Lab"));
  }

  // Holds the key for 0.7 s for a dash and 0.1 s for a dot, with 0.1 s after each. Spaces are
  // skipped without a pause and just make the message readable. "... --- ..." takes 2.7 s of
  // holding and 0.9 s of gaps.
  void Send(std::string_view message) {
    for (const char mark : message) {
      if (mark == ' ') continue;
      player.Press("Telegraph key");
      player.Wait(mark == '-' ? 0.7s : 0.1s);
      player.Release("Telegraph key");
      player.Wait(0.1s);
    }
  }
};

TEST_F(Lab, LeavesTheAutomaticSaveAloneAndHasAWayOut) {
  player.Spawn("Crate", {9, 1});
  EXPECT_FALSE(GlobalSetting::Instance().saveSystem->SaveScene());
  player.Tap("Way out");
  player.Wait(2s);
  ASSERT_TRUE(IsIn("MainMenu"));
  player.Open("Default");
  EXPECT_TRUE(CurrentScene().Find("Lab door"));
}

TEST_F(Lab, TheKeypadStartsOverAfterAWrongCodeAndRestsOnTheRightOne) {
  const auto& pad = Named("Keypad").Require<Numpad>();
  // The first three keys agree with the right code and the fourth does not. The error must sound
  // without a fifth key, and the wrong entry must be gone before the next one starts.
  for (const char* key : {"2", "7", "1", "0"}) player.Tap(key);
  player.Frames(1);
  EXPECT_TRUE(pad.audioSourceError->IsPlaying());
  for (const char* key : {"2", "7", "1", "8", "5"}) player.Tap(key);
  EXPECT_TRUE(player.Sees("Accepted"));
}

TEST_F(Lab, TheMorseKeyAnswersEachMessage) {
  const auto& key = Named("Morse key").Require<MorzeReader>();
  const std::pair<const char*, ClipPtr> cases[] = {
      {"... --- ...", key.sosClip},
      {"......... ......... .........", key.iduClip},
      {"--. --- --- -.. -. .. --. .... -", key.updClip},
      {".... . .-.. .-.. --- . .- .-. - ....", key.csaClip},
  };
  for (const auto& [message, answer] : cases) {
    Send(message);
    // Send returns 0.1 s after the last release, so the answer has to be playing by then.
    // Comparing the clip tells it from the answer to the message before.
    EXPECT_TRUE(key.source->IsPlaying() && key.source->clip == answer) << message;
  }
}

TEST_F(Lab, ThePinataShedsItsPaperOnlyAfterLongShaking) {
  const Thing pinata = Named("Pinata");
  // The strip is looked up while it still hangs on the paper, since it could not be found there
  // once it is shed.
  const Thing paper = pinata.Child("Paper"), strip = paper.Child("Strip");
  const auto shake = [&](int times) {
    // One shake is a stroke up and a stroke down of one unit, 0.15 s each. Ten shakes must leave
    // some paper, and 22 more must take the rest.
    for (int i = 0; i < 2 * times; ++i) player.Carry({23, i % 2 ? 2.0f : 3.0f}, 0.15s);
  };
  player.Look({23, 2}, 4);
  player.Grab(pinata);
  shake(10);
  EXPECT_GT(paper->ChildCount(), 0);
  shake(22);
  EXPECT_EQ(paper->ChildCount(), 0);
  EXPECT_TRUE(AchievementController::Instance().IsShown("achievement1"));
  player.LetGo();
  // The shed strip must also disappear by itself, so that the scene is not left littered.
  EXPECT_TRUE(player.WaitUntil([&] { return !strip.Exists(); }, 30s));
  player.Menu(pinata);
  player.Tap("Copy");
  EXPECT_TRUE(SaveSystem::IsSaveExists(SaveFileName(kCopyName)));
}

TEST_F(Lab, DroppingTheBarrelDownTheShaftEndsTheVisit) {
  const Thing barrel = Named("Bio-hazard barrel");
  player.Look({29, 20}, 24);
  player.Drag(barrel, {29, 41}, 4s);
  EXPECT_TRUE(player.WaitUntil([] { return IsIn("MainMenu"); }, 20s));
}

TEST_F(Lab, TheTransmitterSingsWhenABoltHitsIt) {
  const Thing blaster = player.Spawn("Blaster", {11.9f, 1.2f});
  player.Grab(blaster);
  player.Carry({11.9f, 1.3f});
  player.CloseNotices();
  // Levels the blaster, which may have tilted while it was carried, so that the bolt flies
  // straight.
  blaster->SetAngle(0);
  player.Press("F");
  EXPECT_TRUE(player.WaitUntil([] { return Named("SSTV").Require<AudioSource>().IsPlaying(); }, 2s));
}

TEST_F(Lab, ItsInstrumentsWork) {
  const Thing crate = player.Spawn("Crate", {20, 1});
  player.Wait(0.5s);
  EXPECT_EQ(CameraMovementForPhone::Instance().selectedObjects.size(), 1);

  player.Look({16, 2}, 4);
  player.Tap("Stop time");
  player.Wait(2s);
  EXPECT_TRUE(Time::Paused());
  // The second tap sets time going again for the steps that follow.
  player.Tap("Stop time");
  player.Press("Turn left");
  player.Wait(0.3s);
  player.Release("Turn left");
  EXPECT_GT(Named("Dial").LocalAngle(), 20);
  player.Tap("Count objects");
  player.Wait(0.5s);
  EXPECT_TRUE(player.Sees("objects in the scene"));

  player.Tap("Bare camera");
  player.Drag(crate, {21.5f, 3});
  EXPECT_GT(crate.Position().x, 21);
}

}  // namespace
}  // namespace kavit
