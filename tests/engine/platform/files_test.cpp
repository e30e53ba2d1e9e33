/*
 * Tests writing, reading and naming files, and the preferences and configuration kept in them, on
 * a real disk. Each test has a fresh temporary folder with a data folder rooted in it, so what is
 * written through one can be checked through the other. Trouble is brought about by a hook that
 * fails a chosen write step, by unusual kinds of file and by damaged contents.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/platform/configuration.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temporary_folder.h"

namespace kavit {
namespace {

class FilesTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  // Must be declared after the temporary folder, since members are built in order and this one
  // needs its root.
  DataFolder data{folder.Root()};
};

TEST_F(FilesTest, AWriteThatFailsAtAnyStepLeavesTheOldFileWholeAndNoLitter) {
  using enum WriteStep;
  data.Write("Saves/a.txt", "old");
  for (const WriteStep failing : {Create, Write, Sync, Close, Rename}) {
    // Returning true makes that step fail, so each round gets one step further than the last
    // before it breaks.
    data.writeFault = [failing](WriteStep step) { return step == failing; };
    EXPECT_THROW(data.Write("Saves/a.txt", "new"), FileError);
    EXPECT_EQ(ReadTextFile(folder / "Saves/a.txt"), "old");
    // Only the old file is there, so no half-written one was left beside it.
    EXPECT_EQ(ListFiles(folder / "Saves").size(), 1u);
  }
  data.writeFault = nullptr;
  // The same write now succeeds, so the failed ones left nothing in its way.
  data.Write("Saves/a.txt", "new");
  EXPECT_EQ(ReadTextFile(folder / "Saves/a.txt"), "new");
}

TEST_F(FilesTest, AWriteInPiecesJoinsThemAndOneThatThrowsLeavesTheOldFileWhole) {
  data.Write("Saves/a.txt", [](const WritePiece& write) {
    // The empty piece neither ends the file nor adds to it.
    for (const char* piece : {"one ", "", "two"}) write(piece);
  });
  EXPECT_EQ(ReadTextFile(folder / "Saves/a.txt"), "one two");
  const auto halfThenRefuse = [](const WritePiece& write) {
    write("half");
    throw std::runtime_error("It holds too many things");
  };
  // What the writer throws reaches the caller.
  EXPECT_THROW(data.Write("Saves/a.txt", halfThenRefuse), std::runtime_error);
  EXPECT_EQ(ReadTextFile(folder / "Saves/a.txt"), "one two");
  EXPECT_EQ(ListFiles(folder / "Saves").size(), 1u);
}

TEST_F(FilesTest, OnlyRegularFilesWithinTheLimitAreRead) {
  data.Write("five", "12345");
  // Opening a pipe that nobody writes to would normally wait for a writer, so it has to be refused
  // without waiting.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  // The limit is inclusive: five bytes pass a limit of 5 and are refused below at 4.
  EXPECT_EQ(ReadFile(folder / "five", 5).size(), 5u);
  // /dev/zero never ends, and its reported size does not tell.
  for (const Path& path : {folder / "five", folder / "pipe", folder / "missing", folder.Root(), Path("/dev/zero")}) {
    EXPECT_THROW(ReadFile(path, 4), FileError) << path;
  }
}

TEST_F(FilesTest, ANameFromOutsideCannotLeaveItsFolder) {
  using namespace std::string_literals;
  // The suffix keeps the whole length of "a\0b"; as a plain C string it would end at the zero and
  // pass as "a". 256 bytes is one more than common Linux file systems allow in a name.
  for (const auto& name : {""s, "."s, ".."s, "../a"s, "/etc/a"s, "a\\b"s, "a\0b"s, "a\nb"s, std::string(256, 'a')}) {
    EXPECT_THROW(data.FileIn("Saves", name), FileError) << name;
  }
  // Two dots inside a longer name are harmless, as are spaces and letters beyond ASCII.
  EXPECT_EQ(data.FileIn("Saves", "Größe 2..kavsave"), folder / "Saves/Größe 2..kavsave");
}

TEST_F(FilesTest, ADataFolderThatCannotBeMadeIsRefused) {
  data.Write("file", "");
  // A regular file stands where the parent folder would have to be.
  EXPECT_THROW(DataFolder(folder / "file/data"), FileError);
}

TEST_F(FilesTest, PreferencesKeepTheirTypesAcrossRuns) {
  {
    Preferences first(folder / "p.db");
    first.SetInt("starts", 3);
    first.SetFloat("volume", 0.1f);
    first.SetString("date", "12");
    first.SetInt("gone", 1);
    ASSERT_TRUE(first.Save());
    // Removed after Save, with no second call to it, yet the next run must not find the key.
    first.DeleteKey("gone");
  }
  const Preferences second(folder / "p.db");
  EXPECT_EQ(second.GetInt("starts"), 3);
  // Compared exactly, so the float has to come back without any rounding.
  EXPECT_EQ(second.GetFloat("volume"), 0.1f);
  EXPECT_EQ(second.GetString("date"), "12");
  // The text "12" is not turned into a number; the fallback is given instead.
  EXPECT_EQ(second.GetInt("date", -1), -1);
  EXPECT_FALSE(second.HasKey("gone"));
}

TEST_F(FilesTest, DamagedPreferencesAreSetAside) {
  const std::string rubbish(2000, 'x');
  data.Write("p.db", rubbish);
  // The temporary is destroyed at the end of this statement, before the next line opens the same
  // file.
  Preferences(folder / "p.db").SetInt("starts", 1);
  EXPECT_EQ(Preferences(folder / "p.db").GetInt("starts"), 1);
  EXPECT_EQ(ReadTextFile(folder / "p.db.damaged"), rubbish);
}

struct Server {
  std::string host = "localhost";
  int port = 80;
  void Describe(JsonFields& field) { field("host", host)("port", port); }
};

TEST_F(FilesTest, TheConfigurationOverlaysItsDefaults) {
  data.Write("good.json", R"({"server": {"port": 8080}})");
  // One closing brace is missing, so the port of 8080 is not used and the default of 80 stands.
  data.Write("bad.json", R"({"server": {"port": 8080})");
  const auto server = Configuration(folder / "good.json").Section<Server>("server");
  EXPECT_EQ(server.host, "localhost");
  EXPECT_EQ(server.port, 8080);
  EXPECT_EQ(Configuration(folder / "bad.json").Section<Server>("server").port, 80);
}

}  // namespace
}  // namespace kavit
