/*
 * Checks state that lasts beyond a moment of play: the time scale, preferences, the vote, save
 * files, map themes and the analytics file. The `FirstStart` tests write preferences or events and
 * read them back after a restart or a reload. The `Sandbox` tests work in the running play scene,
 * and move the calendar or put files in the data folder to set up their case.
 */
#include "core/game_controller.h"
#include "core/level_controller.h"
#include "core/prefs/player_model.h"
#include "core/prefs/player_prefs_extensions.h"
#include "core/sandbox.h"
#include "core/slow_motion.h"
#include "core/spawn/spawner.h"
#include "engine/platform/data_folder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_loader.h"
#include "online/analytics/statistic_manager_controller.h"
#include "saves/maps/map_loader.h"
#include "ui/settings/settings_data.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {
namespace {

using namespace testing;
using namespace PlayerPrefsExtensions;

TEST_F(Sandbox, TimeSlidesBetweenSpeedsAndANewSceneStartsRunning) {
  auto& time = *Global().mainCamera->Get<SlowMotion>();
  Global().settings->slowMotionScale = 0.1f;
  time.ToggleSlow();
  player.Wait(Duration(time.lerpTime / 2));
  // Halfway from 1 to 0.1 the scale is (1 + 0.1) / 2 = 0.55.
  EXPECT_NEAR(Time::Scale(), 0.55, 0.03);
  player.Wait(0.6s);
  EXPECT_EQ(Time::Scale(), 0.1f);

  time.Toggle();
  // Speeding up right after pausing must not undo the pause.
  time.Fast();
  player.Wait(1.1s);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(time.timeState, TimeState::Pause);

  // Loaded while the old scene stands still, the new one must not inherit a scale of 0.
  Service<SceneLoader>().Load("Game");
  player.Frames(2);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FirstStart, PreferencesOutlastARestart) {
  const Date voted = player.Calendar().Now();
  PlayerModel::Instance().SaveVotetimeDataTime();
  PlayerModel::Instance().SetMapBGIndex(3, 2);
  // No map has a negative index, so this must neither fail nor disturb the entry for map 3.
  PlayerModel::Instance().SetMapBGIndex(-1, 2);
  SetDouble("share", 0.1, true);
  player.Restart();

  const PlayerModel& model = PlayerModel::Instance();
  EXPECT_EQ(model.gameStartCount, 2);
  // The stored date may lose fractions of a microsecond, but the double below must come back
  // exactly.
  EXPECT_LT(std::chrono::abs(model.GetVoteDateTime().value() - voted), 1us);
  EXPECT_FALSE(model.GetStartVoteDate());
  EXPECT_EQ(model.GetBgIndexForMapIndex(3), 2);
  EXPECT_EQ(model.GetBgIndexForMapIndex(25), 0);
  EXPECT_EQ(GetDouble("share"), 0.1);
}

TEST_F(FirstStart, PreferencesThatDoNotParseGiveTheirDefaults) {
  constexpr std::string_view kStates[] = {"Play", "Pause", "SlowMotion"};
  // A word, a number with a letter after it, a number that is no acceptable date, and JSON with a
  // list of the wrong type.
  for (const char* junk : {"soon", "12x", "4611686018427387903", "{\"list\":7}"}) {
    SCOPED_TRACE(junk);
    for (const char* key : {"voteTime", "levelsBG", "state"}) SetString(key, junk);
    PlayerModel& model = PlayerModel::Instance();
    model.LoadPrefs();
    EXPECT_FALSE(model.GetVoteDateTime());
    EXPECT_EQ(GetEnumValue("state", TimeState::Pause, kStates), TimeState::Pause);
    // The theme list must still take new entries after its stored text was rejected.
    model.SetMapBGIndex(24, 1, false);
    EXPECT_EQ(model.GetBgIndexForMapIndex(24), 1);
  }
}

TEST_F(Sandbox, TheVoteIsOfferedOnlyToAReturningPlayerWhoHasNotVotedToday) {
  PlayerModel& model = PlayerModel::Instance();
  const auto offered = [&] {
    GameController::Instance().currentLevelController->CheckStartVoteWindow();
    return model.GetStartVoteDate().has_value();
  };
  // The refusals come first, since a date left by an offer would make the later checks true as
  // well.
  EXPECT_FALSE(offered());
  model.gameStartCount = 3;
  model.SaveVotetimeDataTime();
  // The vote is now 23 hours old and the offer still refused; one more hour makes it a full day.
  player.Calendar().Set(player.Calendar().Now() + 23h);
  EXPECT_FALSE(offered());
  player.Calendar().Set(player.Calendar().Now() + 1h);
  EXPECT_TRUE(offered());
}

TEST_F(Sandbox, ASaveItemTouchesOnlyItsOwnFile) {
  const DataFolder& data = Service<DataFolder>();
  data.Write("outside.kavsave", "keep");
  data.Write("Saves/broken.kavsave", "not a save");
  auto& spawner = CurrentScene().Create().Add<Spawner>();

  // The path climbs out of the saves folder, so the delete must leave that file alone.
  spawner.path = "../outside.kavsave";
  spawner.DeleteSave();
  EXPECT_TRUE(FileExists(data.PathOf("outside.kavsave")));

  spawner.path = "broken.kavsave";
  spawner.Spawn({900, 500});
  // A file that cannot be read as a save spawns nothing and is not counted, yet it can still be
  // deleted.
  EXPECT_FALSE(spawner.lastGO);
  EXPECT_EQ(Global().spawnedObjects, 0);
  spawner.DeleteSave();
  EXPECT_FALSE(FileExists(data.PathOf("Saves/broken.kavsave")));
}

TEST_F(Sandbox, ASaveThatCannotBeDeletedStaysListedAndSaysSo) {
  Service<DataFolder>().Write("Saves/stuck.kavsave/inside", "makes it a folder that is not empty");
  // The entry is added by hand, so that the test can see whether a failed delete wrongly takes it
  // off the list.
  SpawnButtonsList::Instance().SavesCategory()->buttons.push_back({.name = "stuck", .path = "stuck.kavsave"});
  auto& spawner = CurrentScene().Create().Add<Spawner>();
  spawner.path = "stuck.kavsave";
  spawner.DeleteSave();
  player.Wait(0.5s);
  EXPECT_THAT(SpawnButtonsList::Instance().SavesCategory()->buttons, Contains(Field(&SpawnButton::name, "stuck")));
  EXPECT_TRUE(player.Sees("stuck.kavsave"));
}

TEST_F(Sandbox, AThemeThatTheMapLacksIsNeverShownOrStored) {
  // The model stores the index without knowing which themes the map has. The loader has to cope
  // with it when it shows the background, and must turn down the 9 below without overwriting the
  // 5.
  PlayerModel::Instance().SetMapBGIndex(0, 5);
  Global().mapLoader->SetLevelBackground();
  EXPECT_EQ(Global().mapLoader->levelBackgroundGO->name, "Test hall");
  Global().mapLoader->ChangeMapBackground(9);
  EXPECT_EQ(PlayerModel::Instance().GetBgIndexForMapIndex(0), 5);
}

TEST_F(FirstStart, AnalyticsKeepTheNewestEventsAsWholeLines) {
  // Enough events to outgrow the size limit, so that the oldest have to go.
  for (int i = 0; i < 5000; ++i) StatisticManagerController::SendEventWithParam("Filler", std::to_string(i));
  const std::string params[] = {"a", "line\nbreak"};
  StatisticManagerController::SendEventWithParams("Last", params);
  player.Restart();

  const std::string text = ReadTextFile(player.DataPath() / StatisticManagerController::kFileName);
  EXPECT_LE(text.size(), StatisticManagerController::kLargestSize);
  // If the file had been cut in the middle of a line, its first line would not parse.
  EXPECT_EQ(Json::Parse(text.substr(0, text.find('\n')))["event"].AsText(), "Filler");
  // The line break inside the parameter is written as an escape, which keeps one event on one
  // line; the separate literal is the real line end.
  EXPECT_THAT(text, EndsWith(R"("event":"Last","params":{"param_0":"a","param_1":"line\nbreak"}})"
                             "\n"));
}

}  // namespace
}  // namespace kavit
