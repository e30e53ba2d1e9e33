/*
 * Drops files from a folder outside the game's own onto the player and checks the dialog that
 * offers them, what reaches the data folder and which events are logged. The fixture packs one
 * real save and one real mod, keeps their bytes and removes the files, so a test can hand over the
 * same content under a name of its choice. A drop leads either to a dialog that waits for an
 * answer or to a refusal that opens none.
 */
#include "engine/platform/data_folder.h"
#include "engine/platform/temporary_folder.h"
#include "mods/format/mod_files.h"
#include "mods/packing/mod_packer.h"
#include "online/analytics/statistic_manager_controller.h"
#include "play/editing.h"
#include "saves/files/intent_controller.h"

namespace kavit {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class HandOver : public Editing {
 protected:
  HandOver() {
    SaveAs("Mine", player.Spawn("Crate", {10, 1}));
    save = ReadTextFile(FileOf("Mine"));
    RemoveFile(FileOf("Mine"));

    Object& holder = CurrentScene().Create();
    holder.SetActive(false);
    WriteModFile("m.kavmod", ModPacker::Pack(ModPacker::NewObject(ModType::Plain, holder), {}));
    mod = ReadTextFile(ModPath("m.kavmod"));
    RemoveFile(ModPath("m.kavmod"));
  }

  void Drop(std::string_view name, std::string_view content) {
    WriteFileAtomically(elsewhere / name, content);
    player.Drop(elsewhere / name);
    player.Wait(0.5s);
  }
  void Answer(std::string_view button) {
    player.Tap(button);
    player.Wait(0.5s);
  }
  // Inactive objects count too, so a dialog that is merely hidden is still found.
  static bool DialogExists() { return CurrentScene().FindFirst<IntentController>(Inactive::Include); }
  std::string Events() const {
    // Flush first, or events still held in memory would be missing from the file.
    Service<StatisticManagerController>().Flush();
    return ReadTextFile(player.DataPath() / StatisticManagerController::kFileName);
  }

  TemporaryFolder elsewhere;
  std::string save, mod;
};

TEST_F(HandOver, ADroppedSaveOrModCanBeSpawnedOnceAdded) {
  Drop("Declined.kavsave", save);
  Answer("Cancel");
  EXPECT_FALSE(FileExists(FileOf("Declined")));
  for (const bool focused : {false, true}) player.Send(input_event::FocusChange{focused});
  EXPECT_FALSE(DialogExists()) << "a file is offered once";

  // The name is decoded, %20 to a blank, before the file is stored.
  Drop("My%20tower.kavsave", save);
  EXPECT_TRUE(player.Sees("Do you want to add this save to game?"));
  Answer("Add");
  EXPECT_EQ(ReadTextFile(FileOf("My tower")), save);

  Drop("Gift.kavmod", mod);
  EXPECT_TRUE(player.Sees("Do you want to add this mod to game?"));
  EXPECT_FALSE(player.CanTap("Add and exit"));
  Answer("Add");
  EXPECT_FALSE(DialogExists());
  EXPECT_TRUE(player.Spawn("Gift", {14, 1}).Exists());

  // After a restart the save can only come from its file.
  player.Restart();
  player.Open("Default");
  EXPECT_TRUE(player.Spawn("My tower", {12, 1}).Exists());
}

TEST_F(HandOver, WorksBehindEveryButtonOfTheMainMenu) {
  for (const std::string screen : {"Play", "Mod editor", "Mods", "Files"}) {
    player.Restart();
    player.CloseNotices();
    player.Tap(screen);
    player.Wait(1.5s);
    Drop(screen + ".kavmod", mod);
    Answer("Add");
    EXPECT_TRUE(FileExists(ModPath(screen + ".kavmod"))) << screen;
  }
}

TEST_F(HandOver, WhatCannotBeUsedIsRefusedWithAReason) {
  // Names are judged after decoding: ..%2Fsetting becomes ../setting, and %41 is an A. The content
  // has to fit the ending too, so a whole mod named as a save is refused like a cut save.
  const struct {
    std::string name, content, reason;
  } cases[] = {
      {"a.KAVSAVE", save, "neither a save"},
      {"..%2Fsetting.kavsave", save, "That name cannot be used"},
      {"%41utoSave.kavsave", save, "keeps the name"},
      {"empty.kavsave", "", "is empty"},
      {"cut.kavsave", save.substr(0, save.size() / 2), "\"cut.kavsave\" cannot be added"},
      {"mod.kavsave", mod, "\"mod.kavsave\" cannot be added"},
      {"save.kavmod", save, "It is not a mod"},
  };
  for (const auto& [name, content, reason] : cases) {
    Drop(name, content);
    EXPECT_TRUE(player.Sees(reason)) << name;
    EXPECT_FALSE(DialogExists()) << name;
  }
  EXPECT_THAT(ListFiles(player.DataPath() / "Saves"), IsEmpty());
  EXPECT_THAT(Events(), testing::AllOf(HasSubstr("intent_invalid_file"), HasSubstr("intent_added_fail")));
}

TEST_F(HandOver, AddAndExitQuitsOnlyIfTheFileWasAdded) {
  player.Restart();
  Drop("a.kavsave", save);
  // Each step of the write fails, so the file cannot be added and the player must stay.
  Service<DataFolder>().writeFault = [](WriteStep) { return true; };
  Answer("Add and exit");
  Service<DataFolder>().writeFault = {};
  EXPECT_FALSE(player.HasQuit() || DialogExists());
  EXPECT_TRUE(player.Sees("cannot be added"));
  EXPECT_THAT(Events(), Not(HasSubstr("intent_added_success")));

  // The same file can be offered again after a failure.
  Drop("a.kavsave", save);
  player.Tap("Add and exit");
  EXPECT_TRUE(player.WaitUntil([&] { return player.HasQuit(); }));
  EXPECT_TRUE(FileExists(player.DataPath() / "Saves/a.kavsave"));
}

}  // namespace
}  // namespace kavit
