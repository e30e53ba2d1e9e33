/*
 * Drives the file screen by tapping labels as a player would, then checks what is shown and what
 * lies on disk under the data folder. The fixture opens the screen before each test; the test puts
 * its files first and taps a folder afterwards. Two tests exchange archives with the system's zip
 * and unzip programs, while a libzip helper writes entries that an ordinary packer would not make.
 * The last test leaves the screen out and calls the zip reader directly.
 */
#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdlib>

#include "engine/platform/data_folder.h"
#include "engine/platform/temporary_folder.h"
#include "engine/widgets/controls/control.h"
#include "play/play.h"
#include "saves/files/zip_archive.h"

namespace kavit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The defaults make a regular file of one byte, so a case names only what differs. For a symbolic
// link the content is the target.
struct ZipEntry {
  std::string name, content = "x";
  mode_t type = S_IFREG;
};

// libzip reads the buffers only in zip_close, and the 0 after the size leaves them to their owner,
// so the entries must outlive that call. Returns nothing because ASSERT_EQ needs a void function;
// a failure ends only this helper.
void WriteZip(const Path& path, const std::vector<ZipEntry>& entries) {
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, content, type] : entries) {
    const auto index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
    // The Unix mode goes into the upper 16 bits: for a link 0xA000 | 0644 is 0xA1A4, stored as
    // 0xA1A40000.
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (type | 0644) << 16);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

/// Everything below a folder that is no folder, sorted.
std::vector<std::string> Below(const Path& folder) {
  std::vector<std::string> names;
  // The iterator does not enter a linked folder, while is_directory follows the link, so a link to
  // a folder is neither searched nor listed.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(folder));
  std::ranges::sort(names);
  return names;
}

class Files : public FirstStart {
 protected:
  Files() {
    player.CloseNotices();
    player.Tap("Files");
    player.Wait(1.5s);
  }

  Path At(const Path& relative) const { return player.DataPath() / relative; }
  void Put(const Path& relative, std::string_view content = "x") const { WriteFileAtomically(At(relative), content); }
  std::string Content(const Path& relative) const { return ReadTextFile(At(relative)); }
  // The two frames come after the last label only, and let the screen catch up before a check.
  void Tap(std::initializer_list<std::string_view> labels) {
    for (const std::string_view label : labels) player.Tap(label);
    player.Frames(2);
  }
};

TEST_F(Files, ListsOnlyWhatThePlayerCanUseAndLeadsBackOut) {
  for (const char* name : {"tEMP/a.kavsave", "Workshop/a.zip", "Saves/a.kavsave", "Saves/b.KAVSAVE", "Saves/c.txt"})
    Put(name);
  Tap({"Game files"});
  for (const char* hidden : {"tEMP", "Workshop", "Folder above"}) EXPECT_FALSE(player.CanTap(hidden)) << hidden;

  Tap({"Saves"});
  EXPECT_TRUE(player.CanTap("a.kavsave"));
  EXPECT_FALSE(player.Sees("b.KAVSAVE") || player.Sees("c.txt"));
  Tap({"Folder above", "Mods"});
  EXPECT_TRUE(player.Sees("There are no saves"));

  player.Key("Esc");
  player.Wait(1.5s);
  EXPECT_TRUE(player.CanTap("Play"));
}

TEST_F(Files, LightsThePlaceThatIsShown) {
  const auto lit = [](const char* place) { return CurrentScene().Find(place)->Require<Control>().selected; };
  Put("Downloads/a.kavsave");
  Tap({"Saves"});
  EXPECT_TRUE(lit("Game files"));
  EXPECT_FALSE(lit("Downloads"));

  // The downloads folder lies inside the game's own here.
  Tap({"Downloads"});
  EXPECT_FALSE(lit("Game files"));
  EXPECT_TRUE(lit("Downloads"));
}

TEST_F(Files, OnlyOneKindIsTickedAndTheKindComesFromTheRows) {
  for (const char* name : {"a.b.kavmod", "c.d.kavmod", "e.kavsave"}) Put(Path("Downloads") / name);
  Tap({"Downloads", "Tick a.b.kavmod", "Tick c.d.kavmod"});
  EXPECT_TRUE(player.Sees("2 files selected"));
  // The first tick settles the kind, here mods, so a save can no longer join.
  EXPECT_FALSE(player.CanTap("Tick e.kavsave"));

  Tap({"Tick a.b.kavmod"});
  EXPECT_FALSE(player.Sees("files selected"));
  Tap({"Tick a.b.kavmod", "Copy to mods"});
  EXPECT_THAT(Below(At("Mods")), ElementsAre("a.b.kavmod", "c.d.kavmod"));
  // The copy has cleared the ticks, and the kind with them.
  EXPECT_TRUE(player.CanTap("Tick e.kavsave"));
}

TEST_F(Files, TheOverwriteQuestionNamesEveryFileAndOutlivesTheListing) {
  for (const char* name : {"a.kavsave", "b.kavsave", "c.kavsave"}) Put(Path("Saves") / name, "new");
  for (const char* name : {"a.kavsave", "c.kavsave"}) Put(Path("Downloads") / name, "old");
  Tap({"Saves", "Tick a.kavsave", "Tick b.kavsave", "Tick c.kavsave", "Copy to downloads"});
  EXPECT_TRUE(player.Sees("a.kavsave, c.kavsave already exist, overwrite?"));
  // While the question is open, b is already copied because nothing stood in its way, and a still
  // has its old content.
  EXPECT_EQ(Content("Downloads/b.kavsave") + Content("Downloads/a.kavsave"), "newold");
  Tap({"Yes"});
  EXPECT_EQ(Content("Downloads/a.kavsave") + Content("Downloads/c.kavsave"), "newnew");
}

TEST_F(Files, AFailedCopyIsShownAndLeavesTheOldFileWhole) {
  Put("Saves/a.kavsave", "old");
  Put("Downloads/a.kavsave", "new");
  // Set after both Puts and cleared before the checks, so that only the copy meets the fault.
  Service<DataFolder>().writeFault = [](WriteStep step) { return step == WriteStep::Sync; };
  Tap({"Downloads", "a.kavsave", "Copy to saves", "Yes"});
  Service<DataFolder>().writeFault = {};
  EXPECT_TRUE(player.Sees("Could not write \"a.kavsave\""));
  EXPECT_EQ(Content("Saves/a.kavsave"), "old");
  // A temporary file left by the broken write would be listed here as well.
  EXPECT_THAT(Below(At("Saves")), ElementsAre("a.kavsave"));
}

TEST_F(Files, AFileIsNeverCopiedOntoItself) {
  Put("Saves/a.kavsave");
  // Two paths lead to one folder, so comparing them as text would not show that source and target
  // are the same file.
  std::filesystem::create_directory_symlink(At("Saves"), At("Downloads"));
  Tap({"Saves", "a.kavsave", "Copy to downloads"});
  EXPECT_TRUE(player.Sees("is in that folder already"));
}

TEST_F(Files, DeletesOnlyAfterAYes) {
  Put("Mods/a.kavmod");
  Tap({"Mods", "a.kavmod", "Delete", "No"});
  EXPECT_TRUE(FileExists(At("Mods/a.kavmod")));
  Tap({"Delete", "Yes"});
  EXPECT_THAT(Below(At("Mods")), IsEmpty());
  EXPECT_FALSE(player.CanTap("a.kavmod"));
}

TEST_F(Files, PacksUnderAPlainNameWhatUnzipReads) {
  Put("Saves/a.kavsave", "first");
  Put("Saves/b.kavsave", "second");
  Tap({"Saves", "Tick a.kavsave", "Tick b.kavsave", "Zip"});
  player.Type("../out");
  EXPECT_FALSE(player.CanTap("Pack"));
  Tap({"Cancel", "Zip"});
  player.Type("both");
  Tap({"Pack"});
  EXPECT_THAT(Below(At("Saves")), ElementsAre("a.kavsave", "b.kavsave", "both.zip"));
  // unzip ends with a status other than 0 on a damaged archive, and the quotes keep a folder name
  // with blanks in one piece.
  ASSERT_EQ(std::system(fmt::format("cd '{}' && unzip -q Saves/both.zip -d Out", At("").string()).c_str()), 0);
  EXPECT_EQ(Content("Out/a.kavsave") + Content("Out/b.kavsave"), "firstsecond");

  Tap({"Tick a.kavsave", "Tick b.kavsave", "Zip"});
  player.Type("both");
  Tap({"Pack"});
  EXPECT_TRUE(player.Sees("both.zip already exists, overwrite?"));
}

TEST_F(Files, UnpacksWhatZipMadeOnceItIsInAGameFolder) {
  Put("In/a.kavmod", "new");
  Put("In/more/b.kavmod");
  Put("Mods/a.kavmod", "old");
  // Run inside In, so the entries are relative to it. mkdir comes first because nothing else has
  // made Downloads in this test.
  ASSERT_EQ(
      std::system(
          fmt::format("cd '{}' && mkdir ../Downloads && zip -qr ../Downloads/set.zip .", At("In").string()).c_str()),
      0);
  Tap({"Downloads", "set.zip"});
  EXPECT_FALSE(player.CanTap("Unpack"));
  Tap({"Copy to mods", "Game files", "Mods", "set.zip", "Unpack"});
  EXPECT_EQ(Content("Mods/a.kavmod"), "old");
  Tap({"Yes"});
  EXPECT_THAT(Below(At("Mods")), ElementsAre("a.kavmod", "more/b.kavmod", "set.zip"));
  EXPECT_EQ(Content("Mods/a.kavmod"), "new");
}

TEST_F(Files, AHostileArchiveWritesNothingOutsideItsFolder) {
  const TemporaryFolder outside;
  std::filesystem::create_directory_symlink(outside.Root(), At("Saves/door"));
  // Seven entries are to be skipped and the last one written. `in/../../escaped` starts inside the
  // folder and ends at the same place as `../escaped`, one level above Saves; `door/through` leads
  // out by the link made above.
  WriteZip(At("Saves/bad.zip"), {{"../escaped"},
                                 {"in/../../escaped"},
                                 {"..\\escaped"},
                                 {outside / "absolute"},
                                 {"link", outside.Root(), S_IFLNK},
                                 {"pipe", "x", S_IFIFO},
                                 {"door/through"},
                                 {"./good.kavsave"}});
  Tap({"Saves", "bad.zip", "Unpack"});
  EXPECT_TRUE(player.Sees("Unpacked 1 file, and skipped 7"));
  EXPECT_THAT(Below(At("Saves")), ElementsAre("bad.zip", "good.kavsave"));
  EXPECT_THAT(Below(outside.Root()), IsEmpty());
  EXPECT_FALSE(FileExists(At("escaped")));
}

TEST(ZipArchive, RefusesBombsCrowdsAndDamage) {
  const TemporaryFolder folder;
  const Path file = folder / "a.zip";
  const auto expectRefusal = [&](const char* reason) {
    EXPECT_THAT([&] { ReadZip(file); }, ThrowsMessage<FileError>(HasSubstr(reason)));
  };

  // A bomb that says it is one byte long.
  WriteZip(file, {{"bomb", std::string(kLargestFile + 1, 0)}});
  std::string bytes = ReadTextFile(file);
  constexpr size_t kSizeInEntry = 22, kSizeInDirectory = 24;
  // The uncompressed size is stored twice, in the entry's own header, which starts at 0, and in
  // the directory; both become a little-endian 1. The length 4 is given because the text contains
  // zeros, and rfind passes over a chance match in the packed data.
  for (const size_t place : {kSizeInEntry, bytes.rfind("PK\1\2") + kSizeInDirectory})
    bytes.replace(place, 4, "\1\0\0\0", 4);
  WriteFileAtomically(file, bytes);
  expectRefusal("Could not unpack");

  std::vector<ZipEntry> crowd;
  for (size_t i = 0; i <= kMostZipEntries; ++i) crowd.push_back({std::to_string(i)});
  WriteZip(file, crowd);
  expectRefusal("too many");

  WriteZip(file, {{"a", "some text"}});
  bytes = ReadTextFile(file);
  // With a single entry its packed data ends right before the directory, so this flips one bit of
  // the content and leaves the headers and their checksum alone.
  bytes[bytes.rfind("PK\1\2") - 3] ^= 1;
  WriteFileAtomically(file, bytes);
  expectRefusal("damaged");

  WriteFileAtomically(file, "no archive");
  expectRefusal("not a zip archive");
}

}  // namespace
}  // namespace kavit
