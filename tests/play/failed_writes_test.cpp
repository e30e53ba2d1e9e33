/*
 * Makes writes to the player's data fail on purpose and checks that the player is told and nothing
 * on disk is lost. Four of the five tests hand ExpectSafe a file and an action that writes it; the
 * fault goes in through DataFolder::writeFault, and the file and its folder are compared before
 * and after. The action runs 5 times, or 20 with OnceInARow, so it must bear repeating.
 * Preferences are kept in a database, so that test causes the failure with a lock instead.
 */
#include "core/global_setting.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "mods/lists/get_mods_list.h"
#include "online/achievements/achievement_counter.h"
#include "online/analytics/statistic_manager_controller.h"
#include "online/community.h"
#include "saves/files/zip_archive.h"
#include "saves/scene/save_system.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

std::string Shipped(const char* name) { return ReadTextFile(AssetPath("community/files") / name); }

class FailedWrites : public Community {
 protected:
  Path At(const Path& relative) const { return player.DataPath() / relative; }
  void Put(const Path& relative, std::string_view content) const { WriteFileAtomically(At(relative), content); }
  void Tap(std::initializer_list<std::string_view> labels) {
    for (const std::string_view label : labels) player.Tap(label);
  }

  /// How often a writer tells of a failure. One that tries again by itself tells only the first of a row.
  enum class Telling { EachTime, OnceInARow };

  /// Makes `write` fail at each step in turn. The player must hear of it, and find the folder as it was.
  void ExpectSafe(const Path& file, const std::function<void()>& write, Telling telling = Telling::EachTime) {
    // A missing file reads as "none", so one that a failed write leaves where there was none
    // counts as a change.
    const auto content = [&] { return FileExists(At(file)) ? ReadTextFile(At(file)) : "none"; };
    // The listing shows a temporary file left beside the target.
    const auto neighbours = [&] { return ListFiles(At(file).parent_path()); };
    const std::string name = file.filename();
    const std::string told = "Could not write \"" + name + "\"";
    for (const WriteStep failing :
         {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
      SCOPED_TRACE(fmt::format("{}, step {}", name, int(failing)));
      player.Wait(5s);  // For the last message to fade.
      // One that works, so that the failure is news.
      if (telling == Telling::OnceInARow) write();
      const std::string before = content();
      const std::vector<Path> filesBefore = neighbours();
      const auto toldBefore = Count(told);

      // Only the chosen step fails and the ones before it go through. With Rename, for instance,
      // the new content is already written in full when the failure comes.
      Service<DataFolder>().writeFault = [failing](WriteStep step) { return step == failing; };
      write();
      EXPECT_TRUE(player.WaitUntil([&] { return player.Sees(told); }, 2s));
      // Together with the write above that makes three failures in a row, for one line in the log.
      if (telling == Telling::OnceInARow) {
        write();
        write();
        EXPECT_EQ(Count(told) - toldBefore, 1) << "told again while it still fails";
      }
      // Taken away before the next round, whose first write may have to succeed.
      Service<DataFolder>().writeFault = {};
      // Compared inside EXPECT_TRUE so that a mismatch does not print whole files, some of them
      // packed.
      EXPECT_TRUE(content() == before);
      EXPECT_EQ(neighbours(), filesBefore);
    }
    player.TakeErrors();
  }

  /// Lines of the log that contain the text.
  std::ptrdiff_t Count(std::string_view text) const {
    return std::ranges::count_if(player.LogLines(),
                                 [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
  }
};

TEST_F(FailedWrites, InPlay) {
  Enter();
  const GlobalSetting& global = GlobalSetting::Instance();
  const Thing brick = player.Spawn("Brick", {10, 1});
  global.saveSystem->SaveScene();

  ExpectSafe(
      "Saves/AutoSave.kavsave", [&] { global.saveSystem->SaveScene(); }, Telling::OnceInARow);
  ExpectSafe("Saves/Copy.kavsave", [&] {
    player.Menu(brick);
    player.Tap("Copy");
  });
  ExpectSafe("setting.txt", [&] { global.settings->ResetTutorial(); });
  // Each call counts for an achievement of its own, achievement3 in the first round up to
  // achievement7 in the fifth. The number lives in the lambda, which is why it is mutable.
  ExpectSafe("achievement.txt", [earned = 2]() mutable {
    const std::string id = fmt::format("achievement{}", ++earned);
    for (int count = 0; count < 1000; ++count) CountAchievement(id);
  });
  OpenWindow();
  ExpectSafe("Mods/Knight.kavmod", [&] { Download(Item("Knight")); });
}

TEST_F(FailedWrites, OfWhatIsWrittenNowAndThen) {
  Enter();
  // The log's name is not known beforehand, so it is taken from the folder, which must hold just
  // one.
  const std::vector<Path> logs = ListFiles(At("YOUR_LOGS"));
  ASSERT_EQ(logs.size(), 1);
  ExpectSafe(
      logs[0].lexically_relative(player.DataPath()),
      [&] {
        Log::Info("A line for the log's file");
        player.Wait(2.5s);
      },
      Telling::OnceInARow);
  ExpectSafe(
      StatisticManagerController::kFileName,
      [] {
        StatisticManagerController::SendEvent("test_event");
        Service<StatisticManagerController>().Flush();
      },
      Telling::OnceInARow);
  ExpectSafe(
      "Workshop/config.json",
      [&] {
        Workshop().CheckConfig(true, {});
        // The check goes on after the call returns; waiting here keeps its write inside the round
        // whose fault is set.
        EXPECT_TRUE(Soon([] { return !Workshop().IsBusy(); }));
      },
      Telling::OnceInARow);
  ExpectSafe(
      "setting.txt", [] { GlobalSetting::Instance().settings->AutoSave(); }, Telling::OnceInARow);
}

TEST_F(FailedWrites, OfMods) {
  Put("Mods/Anvil.kavmod", Shipped("anvil.kavmod"));
  // The same call serves for each step, because a failed write leaves the mod as it was and there
  // is still something to change.
  ExpectSafe("Mods/Anvil.kavmod", [] { ChangeActivation("Anvil.kavmod", false); });
  Tap({"Mod editor", "Anvil"});
  ExpectSafe("Mods/Anvil.kavmod", [&] { Tap({"Save", "Yes"}); });
}

TEST_F(FailedWrites, InTheFileManager) {
  Put("Saves/a.kavsave", "packed");
  Put("Saves/b.kavsave", "packed");
  const Path packed[] = {At("Saves/a.kavsave")};
  // The archive holds "packed", while the file next to it becomes "mine" and the one in Downloads
  // is "theirs". Each action below would thus replace something different from what it writes, and
  // a half-done overwrite shows.
  Put("Saves/old.zip", AsText(PackZip(packed)));
  Put("Saves/a.kavsave", "mine");
  Put("Downloads/a.kavsave", "theirs");
  player.Tap("Files");
  player.Wait(1.5s);
  player.Tap("Saves");

  ExpectSafe("Downloads/a.kavsave", [&] { Tap({"a.kavsave", "Copy to downloads", "Yes"}); });
  ExpectSafe("Saves/a.kavsave", [&] { Tap({"old.zip", "Unpack", "Yes"}); });
  ExpectSafe("Saves/old.zip", [&] {
    Tap({"Tick a.kavsave", "Tick b.kavsave", "Zip"});
    player.Type("old");
    Tap({"Pack", "Yes"});
  });
}

TEST_F(FailedWrites, OfPreferences) {
  // A second connection with an exclusive transaction keeps the program from writing to the
  // database.
  Database rival(At("preferences.db"));
  rival.Run("BEGIN EXCLUSIVE");
  Service<Preferences>().SetInt("count", 7);
  EXPECT_FALSE(Service<Preferences>().Save());
  player.Frames(2);
  EXPECT_TRUE(player.Sees("preferences.db"));
  player.TakeErrors();

  rival.Run("ROLLBACK");
  // Nothing here calls Save again, so the 7 has to be kept after the failure and written by the
  // program itself.
  player.Restart();
  EXPECT_EQ(Service<Preferences>().GetInt("count", 0), 7) << "it is written at the next try";
}

}  // namespace
}  // namespace kavit
