/*
 * Plays stretches of the game through its visible controls and keys, then checks settings, hint
 * cards, windows, logs and the play screen's layout. Settings are checked both in the live object
 * and through the file in the data folder, in some tests across a restart. Window checks wait
 * first, so that opening, closing and fading have time to finish. Within a test each step starts
 * from the screen the last one left, so the order of taps and keys matters.
 */
#include "content/screens/hint_cards.h"
#include "core/global_setting.h"
#include "engine/platform/data_folder.h"
#include "play/play.h"
#include "ui/log/console.h"
#include "ui/log/logger.h"
#include "ui/settings/settings_data.h"
#include "ui/windows/window_manager.h"

namespace kavit {
namespace {

using namespace testing;

// Fetched anew on each call, so a check after a restart reads the settings in place by then.
SettingsData& Settings() { return *GlobalSetting::Instance().settings; }

TEST_F(FirstStart, SettingsChangedOnThePanelOutlastARestart) {
  player.Open("Default");
  player.Key("Esc");
  player.Tap("Settings");
  player.Tap("Effects value");
  // Selects the old number, so that 35 replaces it instead of being added to its digits.
  player.Key("Ctrl+A");
  player.Type("35");
  player.Key("Enter");
  player.Tap("Picture");
  player.Tap("Gore");

  player.Restart();
  EXPECT_EQ(Settings().EffectsVolume, 35);
  EXPECT_FALSE(Settings().Gore);
  // Was never tapped, so it must still be on: saving one switch leaves the others alone.
  EXPECT_TRUE(Settings().Bloom);
}

TEST_F(FirstStart, ASettingsFileIsClampedOrGivesTheDefaults) {
  const auto startWith = [&](std::string_view text) {
    // The text is written from the callback given to the restart, for the coming start to read.
    player.Restart([&] { WriteFileAtomically(player.DataPath() / "setting.txt", text); });
  };
  // Numbers out of range are clamped one by one: 170 to the largest scale, -3 to the slowest
  // motion, 1e9 to 100.
  startWith(R"({"UIScale":170,"slowMotionScale":-3,"EffectsVolume":1e9,"Gore":"yes"})");
  EXPECT_EQ(Settings().UIScale, kUIScaleRange.max);
  EXPECT_EQ(Settings().slowMotionScale, kSlowMotionRange.min);
  EXPECT_EQ(Settings().EffectsVolume, 100);
  EXPECT_TRUE(Settings().LightsEnabled) << "a file from before this switch has it on";

  // Cut off in the middle of a key. Nothing of such a file is used, so the scale is 50 and not the
  // 30 that could still be read.
  startWith(R"({"UIScale":30,"Go)");
  EXPECT_EQ(Settings().UIScale, 50);
  EXPECT_TRUE(Settings().Gore);
}

TEST_F(Play, SettingsThatCannotBeWrittenAreReportedAndTheOldFileStays) {
  const std::string before = ReadTextFile(player.DataPath() / "setting.txt");
  // Makes the write fail at the closing step. The old file must be intact even then, so new text
  // may not go straight into it.
  Service<DataFolder>().writeFault = [](WriteStep step) { return step == WriteStep::Close; };
  player.Key("Esc");
  player.Tap("Settings");
  player.Tap("Mute");
  player.Frames(2);
  EXPECT_TRUE(player.Sees("setting.txt"));
  EXPECT_EQ(ReadTextFile(player.DataPath() / "setting.txt"), before);
  player.TakeErrors();
}

TEST_F(Play, EachHintCardShowsOnceUntilTheyAreAskedForAgain) {
  for (int i = 0; i < 3; ++i) player.Spawn("Brick", {8.f + i, 1});
  // Three spawns bring up three cards and mark each as seen; the fourth card has not had its turn.
  EXPECT_TRUE(Settings().rotationTutorial && Settings().contextTutorial && Settings().selectTutorial);
  EXPECT_FALSE(Settings().weaponTutorial);

  player.Key("Esc");
  player.Tap("Settings");
  player.Tap("Game");
  player.Tap("Show the hints again");
  EXPECT_FALSE(Settings().rotationTutorial || Settings().contextTutorial || Settings().selectTutorial);
}

TEST_F(Play, SkippingHintsClosesEveryCardOnScreen) {
  // Two spawns in quick succession, each showing the next card.
  for (const Template* card : {&kRotationHint, &kSelectHint})
    Instantiate(*card, {.parent = &Service<IWindowManager>().WindowRoot()});
  player.Wait(1s);
  ASSERT_TRUE(player.Sees("Skip hints"));
  player.Tap("Skip hints");
  player.Wait(1s);
  EXPECT_FALSE(player.Sees("Skip hints"));
  // No weapon card was on screen, yet it counts as seen: skipping covers the hints still to come
  // as well.
  EXPECT_TRUE(Settings().weaponTutorial && Settings().selectTutorial);
}

TEST_F(Play, WindowsWorkWhilePausedAndNoneIsLeftOverInTheNextScene) {
  // Pauses the game, so the menu has to work while game time stands still.
  player.Key("Space");
  player.Wait(1s);
  player.Key("Esc");
  player.Tap("Main menu");
  // The question may or may not come up, so it is answered only if its button appears within a
  // second.
  if (player.WaitUntil([&] { return player.CanTap("Leave"); }, 1s)) player.Tap("Leave");
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Play"); }));
  EXPECT_FALSE(player.Sees("Back to the scene"));
  EXPECT_FALSE(player.Sees("Firearms"));

  player.Open("Default");
  // Exactly one: a window left over from the first scene would make it two.
  EXPECT_EQ(std::ranges::count(player.Controls(), "Firearms", &VisibleControl::text), 1);
  // The pause must not carry over into the new scene.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Play, ALogLineFadesOnRealTime) {
  player.Key("Space");
  GlobalSetting::Instance().logger->Log("First");
  player.Wait(3s);
  EXPECT_TRUE(player.Sees("First"));
  // Brings the total to 4.5 seconds. The game is paused throughout, so a fade on game time would
  // leave the line standing.
  player.Wait(1.5s);
  EXPECT_FALSE(player.Sees("First"));
  GlobalSetting::Instance().logger->Log("Second");  // Must not reach the line that is gone.
}

TEST_F(Play, OnlyAlternatingVolumeKeysOpenTheConsole) {
  for (int i = 0; i < 8; ++i) player.Key("]");
  // As long as the wait before the positive check below, so a console that opens late would be
  // noticed here.
  player.Wait(16s);
  EXPECT_FALSE(player.Sees("*begin log"));
  for (int i = 0; i < 8; ++i) player.Key(i % 2 ? "[" : "]");
  player.Wait(16s);
  EXPECT_TRUE(player.Sees("*begin log"));
}

TEST_F(FirstStart, TheLogFileKeepsOnlyItsNewestLines) {
  Service<LogFeed>().echoFrom = LogLevel::Error;
  // Padding to 100 characters makes the lines add up to at least 400,000 bytes.
  for (int i = 0; i < 4000; ++i) Log::Info("{:>100}", i);
  player.Wait(5s);
  const std::vector<Path> logs = ListFiles(player.DataPath() / "YOUR_LOGS");
  ASSERT_THAT(logs, SizeIs(1));
  const std::string text = ReadTextFile(logs[0]);
  EXPECT_LE(text.size(), ConsoleToGUI::kLargestLogFile);
  // The newest line survives whole. The space before the number comes from the padding.
  EXPECT_THAT(text, EndsWith(" 3999\n"));
}

TEST_F(Play, EscClosesACardOrTheClearMenuBeforeItOpensTheMenu) {
  const std::pair<const char*, const char*> opened[] = {{"Controls", "Got it"}, {"Clear", "Clear everything"}};
  for (const auto& [button, shown] : opened) {
    player.Tap(button);
    player.Wait(1s);
    ASSERT_TRUE(player.Sees(shown)) << button;
    player.Key("Esc");
    player.Wait(1s);
    EXPECT_FALSE(player.Sees(shown)) << button;
    // One press may close only what is on top, without opening the menu as well.
    EXPECT_FALSE(player.Sees("Back to the scene")) << button;
  }
  player.Key("Esc");
  player.Wait(1s);
  EXPECT_TRUE(player.CanTap("Back to the scene"));
}

TEST(Screens, ThePlayScreenFitsEverySizeAndScale) {
  for (const Vec2i size : {Vec2i(1024, 600), Vec2i(1280, 1024), Vec2i(3840, 2160)}) {
    Player player({.screenSize = size});
    player.Open("Default");
    player.Spawn("Crate", {10, 1});  // Or there is nothing to undo, and the button is greyed out.
    for (const float scale : {kUIScaleRange.min, kUIScaleRange.max}) {
      SCOPED_TRACE(fmt::format("{} x {} at {}", size.x, size.y, scale));
      Settings().UIScale = scale;
      player.Wait(1s);
      std::vector<VisibleControl> controls = player.Controls();
      // Anything as wide as the screen lies behind the rest and would contain the centre of nearly
      // every control.
      std::erase_if(controls, [&](const VisibleControl& backdrop) { return backdrop.area.Width() >= size.x; });
      for (const char* label : {"Grab", "Saves", "Undo", "Controls", "Menu"})
        EXPECT_TRUE(player.CanTap(label)) << label;
      for (const VisibleControl& control : controls) {
        for (const VisibleControl& other : controls) {
          if (&other == &control) continue;
          // Both orders of a pair are tried, so neither centre may lie within the other. Edges may
          // still overlap a little.
          EXPECT_FALSE(other.area.Contains(control.area.Center())) << control.name << " and " << other.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kavit
