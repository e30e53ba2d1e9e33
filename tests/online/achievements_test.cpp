/*
 * Tests how achievements are counted, stored, announced and won. Most tests act through the player
 * and then read a state by its number from the one controller of the running game. The file tests
 * change the encrypted file during a restart, because the next start is what reads it. The test of
 * server achievements instead builds controllers of its own on a separate folder, and the later
 * tests win achievements by playing.
 */
#include "content/achievements.h"

#include <cstdlib>

#include "core/game_controller.h"
#include "engine/platform/data_folder.h"
#include "engine/render/image_codec.h"
#include "engine/scene/scene_loader.h"
#include "mods/format/mod_files.h"
#include "mods/mod_editor.h"
#include "online/achievements/achievement_controller.h"
#include "online/achievements/achievement_trackers.h"
#include "online/cloud/bundled_server.h"
#include "online/cloud/firebase_manager.h"
#include "online/platform/reachability.h"
#include "people/human_controller.h"
#include "play/editing.h"
#include "props/breakable/breakable_base.h"

namespace kavit {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Status = AchievementStatus;

/// As docs/file-formats.md gives it.
constexpr char kDefaultKey[] = "3900110d1b410116440f091d04044917420015080005054d560d1b0d190d0118";

AchievementController& Achievements() { return AchievementController::Instance(); }
std::string Id(int number) { return fmt::format("achievement{}", number); }
// The pointer is followed unchecked, so the number has to belong to an achievement the controller
// knows.
const AchievementState& State(int number) { return *Achievements().GetAchievementStateById(Id(number)); }
// Received and Shown both count, so the answer does not depend on whether the pop-up has had its
// turn.
bool Earned(int number) { return State(number).status != Status::NotReceived; }

class AchievementFiles : public FirstStart {
 protected:
  Path File() const { return player.DataPath() / AchievementFile::kName; }

  // Decrypts the file without the game's own code. The base64 holds a 16-byte IV and then the
  // AES-256-CBC data, so tail starts at byte 17 while head turns the first 16 bytes into the hex
  // that -iv wants. It needs a POSIX shell and openssl on the path.
  std::string DecryptedByOpenSsl() const {
    const std::string command = fmt::format(
        "cd '{}' && openssl base64 -d -A -in achievement.txt -out raw && tail -c +17 raw | "
        "openssl enc -d -aes-256-cbc -K {} -iv $(head -c 16 raw | od -An -v -tx1 | tr -d ' ') -out plain",
        player.DataPath().string(), kDefaultKey);
    // The commands are joined by &&, so 0 means that each of them succeeded. An ASSERT would not
    // compile here, because it returns nothing from a function that has a result.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadTextFile(player.DataPath() / "plain");
  }
};

TEST_F(AchievementFiles, OpenSslReadsItAndNoTwoWritesAreAlike) {
  CountAchievement(Id(0));
  EXPECT_THAT(DecryptedByOpenSsl(),
              StartsWith(R"({"AchievementStates":[{"AchievementId":"achievement0","Status":1,"CountCondition":1,)"
                         R"("Name":""},{"AchievementId":"achievement1","Status":0,)"));

  // One count is too few to earn this one, so its status stays 0. The test gives such a count 61
  // seconds to reach the file.
  CountAchievement(Id(3));
  player.Wait(61s);
  const std::string plain = DecryptedByOpenSsl(), written = ReadTextFile(File());
  EXPECT_THAT(plain, HasSubstr(R"("achievement3","Status":0,"CountCondition":1)"));
  player.Restart();
  EXPECT_EQ(DecryptedByOpenSsl(), plain);
  // The restart writes the same records again, but under a new IV, which changes the encrypted
  // bytes as well as the start of the file.
  EXPECT_NE(ReadTextFile(File()), written);
}

TEST_F(AchievementFiles, OneThatCannotBeReadIsSetAside) {
  CountAchievement(Id(0));
  const std::string whole = ReadTextFile(File());
  int number = 0;
  // The last two are cut so that the base64 stays valid. 64 characters are 48 bytes, the IV and
  // two whole blocks, so the text ends too early. Dropping 24 characters takes away 18 bytes, the
  // IV and two more, so what is left no longer divides into blocks of 16.
  for (const std::string& text : {std::string(), std::string("not base64!"), whole.substr(0, 64), whole.substr(24)}) {
    player.Restart([&] { WriteFileAtomically(File(), text); });
    EXPECT_FALSE(Earned(0));
    // The number is raised before it is used, so the four texts end up in .unreadable1 to
    // .unreadable4, each kept byte for byte.
    EXPECT_EQ(ReadTextFile(fmt::format("{}.unreadable{}", File().string(), ++number)), text);
  }

  // Earning it again leaves a file under the default key, which the changed key then cannot open.
  // Four files were set aside before, so this one gets number 5.
  CountAchievement(Id(0));
  WriteFileAtomically(player.DataPath() / "configuration.json", R"({"achievements":{"xorKey":"another key"}})");
  player.Restart();
  EXPECT_FALSE(Earned(0));
  EXPECT_TRUE(FileExists(File().string() + ".unreadable5"));
}

TEST_F(AchievementFiles, AFailedWriteIsToldAndKeepsTheOldFile) {
  CountAchievement(Id(0));
  const std::string before = ReadTextFile(File());
  // The fault strikes at the sync, when a good file from the first count is already in place.
  Service<DataFolder>().writeFault = [](WriteStep step) { return step == WriteStep::Sync; };
  CountAchievement(Id(1));
  Service<DataFolder>().writeFault = {};
  player.Wait(0.5s);
  EXPECT_TRUE(player.Sees("The achievements are not saved"));
  // The fault is gone by now, so this also shows that nothing writes the file again within the
  // half second.
  EXPECT_EQ(ReadTextFile(File()), before);
}

TEST_F(AchievementFiles, OneOfAnotherVersionKeepsItsRecordsAndGainsTheNew) {
  player.Restart([&] {
    const DataFolder folder(player.DataPath());
    // Stands for a file from a game with other achievements: one id that is not known here, and
    // one that was earned but not yet announced. The second still owes its pop-up, which is looked
    // for after the start.
    AchievementFile(folder, {}).Save({{"../retired", Status::Received, 7, ""}, {Id(9), Status::Received, 1, ""}});
  });
  player.Wait(1s);
  EXPECT_TRUE(player.Sees("Copycat"));
  // The two saved records, one of which is among the 15 built in, and the 14 that the file lacked
  // make 16.
  EXPECT_EQ(Achievements().GetAchievementStates().size(), 16);
  // Saved records keep their place ahead of the added ones, and an unknown id keeps its count.
  EXPECT_EQ(Achievements().GetAchievementStates()[0].countCondition, 7);
}

TEST_F(Play, AnAchievementPopsUpAndIsListedAfterARestart) {
  const auto openList = [&] {
    player.Key("Esc");
    player.Tap("Achievements");
    player.Wait(1s);
  };
  openList();
  EXPECT_TRUE(player.Sees("Look at your achievements."));
  // Opening the list is itself an achievement, so one is earned by the time the list is read.
  EXPECT_TRUE(player.Sees("1/15"));

  player.Restart();
  player.Open("Default");
  openList();
  EXPECT_TRUE(player.Sees("Window shopping"));
  // It was announced before the restart, and opening the list a second time neither announces it
  // again nor raises its count.
  EXPECT_FALSE(player.Sees("Achievement earned"));
  EXPECT_EQ(State(15).countCondition, 1);
}

TEST_F(FirstStart, PopUpsTakeTurnsAndGoOnInEveryScene) {
  const std::vector<AchievementSO> all = BuiltInAchievements();
  for (const AchievementSO& achievement : all)
    for (int i = 0; i < achievement.conditionCount; ++i) CountAchievement(achievement.achievementId);
  player.Wait(4s);
  EXPECT_TRUE(player.Sees(all[0].name));
  EXPECT_FALSE(player.Sees(all[1].name));
  player.Wait(1.5s);
  EXPECT_FALSE(player.Sees(all[0].name));

  // The pop-up of all[1] has its turn before the first load. A new scene does not repeat the one
  // it cut short, so the first scene shows all[2].
  size_t next = 2;
  for (const char* scene : {"Game", "ModEditor", "FileManager", "MainMenu"}) {
    Service<SceneLoader>().Load(scene);
    player.Wait(1s);
    EXPECT_TRUE(player.Sees(all[next++].name)) << scene;
  }
}

TEST_F(FirstStart, APopUpWithNoPlaceWaitsForTheNextScene) {
  // With no scene type there is nowhere to show the pop-up. The achievement has to stay Received,
  // since Shown would mean that it is not announced later.
  GameController::Instance().currentSceneType = SceneType::None;
  CountAchievement(Id(9));
  player.Wait(1s);
  EXPECT_EQ(State(9).status, Status::Received);
  player.Open("Default");
  EXPECT_EQ(State(9).status, Status::Shown);
}

TEST_F(FirstStart, AnAchievementOfTheServerWaitsForItsTextAndIconAndKeepsThem) {
  const Path site = player.DataPath() / "site";
  WriteFileAtomically(site / "manifest.json", "{}");
  Services& services = AppServices();
  services.Add<FirebaseManager>(services.Add<BundledServer>(site, site / "votes.db"));
  // The controller saves here, apart from the files of the running game. The server above reads a
  // plain folder, so the test changes its answers by writing files.
  const DataFolder& folder = services.Add<DataFolder>(player.DataPath() / "other");
  const std::vector<AchievementSO> remote{{.achievementId = "achievement20", .isLocalDataStorage = false}};
  AchievementController controller(remote, AchievementFile(folder, {}));
  controller.TriggerAchievementCount("achievement20");

  // Changes one file on the server, asks again for what is still to be shown, and tells whether
  // the pop-up came. The calls build on one another: text without an icon, an icon that is no
  // picture, a good icon that cannot be stored, and at last a good one that can.
  const auto isShownWith = [&](const Path& file, std::string_view content) {
    player.Wait(0.5s);
    WriteFileAtomically(site / file, content);
    controller.ShowAchievementsWithStatusReceived();
    player.Wait(1s);
    return controller.IsShown("achievement20");
  };
  EXPECT_FALSE(isShownWith("documents/achievements/achievement20.json", R"({"name":"Far away","iconURL":"far.png"})"));
  EXPECT_FALSE(isShownWith("files/far.png", "no picture"));
  const std::string icon(AsText(EncodePng(*LoadSprite("achievements/tea").texture)));
  Service<DataFolder>().writeFault = [](WriteStep step) { return step == WriteStep::Rename; };
  EXPECT_FALSE(isShownWith("files/far.png", icon)) << "without an icon on the disk";
  EXPECT_TRUE(player.Sees("Could not write \"achievement20.png\""));
  Service<DataFolder>().writeFault = {};
  EXPECT_TRUE(isShownWith("files/far.png", icon));
  EXPECT_TRUE(player.Sees("Far away"));

  player.Wait(5s);
  // With the server's files gone, the second controller can have the name only from what the first
  // one stored.
  std::filesystem::remove_all(site);
  AchievementController later(remote, AchievementFile(folder, {}));
  ASSERT_TRUE(later.Looks().GetAchievementById("achievement20"));
  EXPECT_EQ(later.Looks().GetAchievementById("achievement20")->name, "Far away");
}

// Winning them

TEST_F(FirstStart, GoingOfflineCountsButStartingOfflineDoesNot) {
  using enum NetworkReachability;
  const auto goThrough = [&](std::initializer_list<NetworkReachability> states) {
    for (const NetworkReachability state : states) {
      Service<Reachability>().simulated = state;
      // A few frames for each state, so that the tracker sees it before the next one replaces it.
      player.Frames(3);
    }
  };
  // A tracker that has not yet seen the real machine.
  CurrentScene().FindAll<AchievementNetworkConnectTracker>().at(0)->Owner().Destroy();
  CurrentScene().Create().Add<AchievementNetworkConnectTracker>();
  // It starts offline and only gains connections, so there is no step from online to offline to
  // count.
  goThrough({NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork});
  EXPECT_FALSE(Earned(4));
  // The last state was a local network, so the first of these is the one loss. Staying offline
  // adds nothing.
  goThrough({NotReachable, NotReachable});
  EXPECT_EQ(State(4).countCondition, 1);
  // Having counted, the tracker is gone from the scene.
  EXPECT_THAT(CurrentScene().FindAll<AchievementNetworkConnectTracker>(), testing::IsEmpty());
}

TEST_F(FirstStart, AClickInTheMainMenuStartsTheTenMinutesAgain) {
  player.Wait(20s);
  player.Tap("Settings");
  // 615 seconds have passed since the start but only 595 since the tap, so a clock that ignored
  // the tap would have run out. Six more make 601.
  player.Wait(595s);
  EXPECT_FALSE(Earned(7));
  player.Wait(6s);
  EXPECT_TRUE(Earned(7));
  // The demo in the menu has had ten minutes to break and burn things, and none of that may count
  // for the player.
  for (const int number : {3, 6, 11, 12}) EXPECT_EQ(State(number).countCondition, 0) << "a demo counted for " << number;
}

TEST_F(FirstStart, ACorruptedModIsAnAchievement) {
  WriteFileAtomically(ModsFolder() / "broken.kavmod", "{");
  // Mods are read at the start, so the broken one has to be there before it.
  player.Restart();
  EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("It worked yesterday"); }));
}

TEST_F(ModEditor, SavingAGunThatHealsWinsTwoAchievements) {
  Click("Gun");
  Click("Firing");
  player.Tap("Damage");
  player.Key("Ctrl+A");
  player.Type("-5");
  player.Key("Enter");
  // Negative damage alone wins nothing while it is being edited; both come with the save.
  EXPECT_FALSE(Earned(10) || Earned(13));
  Click("Save");
  EXPECT_TRUE(Earned(10) && Earned(13));
}

class Winning : public Editing {};

TEST_F(Winning, OnlyClearsThatFindNothingAddUp) {
  const auto clear = [&](int times) {
    // Each clear takes two taps on the button.
    for (int i = 0; i < 2 * times; ++i) player.Tap("Clear everything");
  };
  player.Spawn("Crate", {8, 1});
  player.Tap("Clear");
  player.Wait(0.5s);
  // The first of the five removes the crate and so does not count, which leaves four. The one
  // below is the fifth that finds nothing.
  clear(5);
  EXPECT_FALSE(Earned(2));
  clear(1);
  EXPECT_TRUE(Earned(2));
}

TEST_F(Winning, ByASaveAndBySettings) {
  SaveAs("copy", player.Spawn("Crate", {8, 1}));
  EXPECT_TRUE(Earned(9));

  player.Key("Esc");
  player.Tap("Settings");
  player.Tap("Picture");
  player.Tap("Decals");
  player.Wait(1s);
  EXPECT_TRUE(Earned(8));
}

TEST_F(Winning, ByBreakingThings) {
  TogglePause();
  for (int crates = 0; crates < 10; ++crates) {
    // Checked before each crate, so nine broken ones are shown to be too few.
    EXPECT_FALSE(Earned(11));
    player.Spawn("Crate", {8.f + float(crates), 1}).Get<BreakableBase>().Hit(1000);
    player.Frames(2);
  }
  EXPECT_TRUE(Earned(11));

  // Far from the crates, which lie at 8 to 17, so that their pieces do not reach the cup.
  const Thing cup = player.Spawn("Cup of tea", {107, 0.5f});
  player.Wait(2s);
  cup.Get<BreakableBase>().Hit(1000);
  EXPECT_TRUE(Earned(12));
}

TEST_F(Winning, ByFireAndFrost) {
  const Thing corn = player.Spawn("Corn figure", {8, 1.2f}), person = player.Spawn("Human", {14, 1.2f});
  Do("Ignite", corn.Part("Head"));
  Do("Ignite", person.Part("Head"));
  TogglePause();
  // The head was set alight a moment ago and is now deeply cold, which has to win within a second.
  // The other achievement gets a minute of burning, and its count is printed if that is not
  // enough.
  person.Part("Head").properties->temperature = -100;
  EXPECT_TRUE(player.WaitUntil([] { return Earned(6); }, 1s));
  EXPECT_TRUE(player.WaitUntil([] { return Earned(3); }, 60s)) << State(3).countCondition;
}

}  // namespace
}  // namespace kavit
