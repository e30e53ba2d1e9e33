/*
 * Tests the community window against the content that ships with the game, and the parts beneath
 * it: the manifest with its weekly period, downloads, the player's own files, and the connection
 * to the server. Window tests enter a map and tap through rows, then compare what is shown with
 * the state of the file on the disk. The last two tests leave the window out and call the file
 * store and the connection directly.
 */
#include "online/community.h"

#include "engine/platform/data_folder.h"
#include "mods/format/mod_files.h"
#include "online/cloud/firebase_manager.h"
#include "online/community/workshop_window.h"
#include "ui/spawn/spawn_buttons_list.h"
#include "ui/spawn/spawn_menu_window.h"

namespace kavit {
namespace {

using enum Downloads::State;

TEST_F(Community, EveryShippedItemDownloadsSpawnsAndIsDeleted) {
  Enter();
  EXPECT_GE(Workshop().Manifest()->mods.size(), 6u);
  EXPECT_GE(Workshop().Manifest()->saves.size(), 4u);
  float x = 10;
  for (const WorkshopElementData& item : Items()) {
    SCOPED_TRACE(item.name);
    EXPECT_TRUE(FileExists(Workshop().IconPath(item)));
    OpenWindow(item.isMode);
    Download(item);
    // The size in the manifest has to match the file that arrives.
    EXPECT_EQ(std::filesystem::file_size(Downloads::PathOf(item)), size_t(item.fileSize));
    CloseWindow();

    EXPECT_TRUE(player.Spawn(item.name, {x, 4}).Exists());
    // A save takes up more room than a single mod, so the next item is put further away.
    x += item.isMode ? 2 : 14;

    OpenWindow(item.isMode);
    player.Tap("Delete " + item.name);
    EXPECT_EQ(Downloads::StateOf(item), Absent);
    CloseWindow();
    // Once deleted, the item is no longer there to be spawned.
    EXPECT_THROW(player.Spawn(item.name, {5, 4}), CannotPlay);
  }
  EXPECT_THAT(SpawnButtonsList::Instance().modedObjects, testing::IsEmpty());
  for (const LogLine& line : player.LogLines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

TEST_F(Community, TheSpawnMenuIsStillOpenAfterTheWindowCloses) {
  Enter();
  const auto& menu = *CurrentScene().FindFirst<SpawnMenuWindow>();
  OpenWindow();
  CloseWindow();
  EXPECT_TRUE(menu.IsWindowShown()) << "downloads join the spawn menu, where they are looked for next";
}

TEST_F(Community, ADownloadShowsItsProgressAndOutlastsItsRow) {
  Enter();
  OpenWindow();
  const WorkshopElementData knight = Item("Knight");
  // The total as the row shows it: a size of 12000 gives "/12.0KB".
  const std::string progress = fmt::format("/{}.0KB", knight.fileSize / 1000);
  player.Tap("Download Knight");
  // Changing tabs takes the row away while its download runs. The row that comes back has to find
  // the progress again.
  player.Tap("Saves");
  EXPECT_FALSE(player.Sees(progress));
  player.Tap("Mods");
  EXPECT_TRUE(player.Sees(progress));
  CloseWindow();
  AwaitDownload(knight);
  EXPECT_EQ(Downloads::StateOf(knight), Downloaded);

  // A mod that is switched off is still on the disk, so it must not be offered for download again.
  SetModActivated("Knight.kavmod", false);
  EXPECT_EQ(Downloads::StateOf(knight), Downloaded);
}

TEST_F(Community, AWholeAdvertUnlocksAnItemUntilTheNextWeek) {
  Enter();
  OpenWindow();
  const WorkshopElementData gun = Item("Blunderbuss");
  player.Tap("Download Blunderbuss");
  // Closed before its end, the advert unlocks nothing.
  player.Tap("Close advert");
  player.Wait(2s);
  EXPECT_EQ(Downloads::StateOf(gun), Absent);

  Download(gun);
  player.Tap("Delete Blunderbuss");
  // Tapped directly, without WatchAdvert: the item was unlocked above and stays so although its
  // file was deleted.
  player.Tap("Download Blunderbuss");
  AwaitDownload(gun);
  player.Tap("Delete Blunderbuss");

  const std::string lastWeek = Workshop().Manifest()->manifestId;
  RestartAfter(7 * 24h);
  OpenWindow();
  // The old manifest outlasts its week until the player asks for a new one.
  EXPECT_EQ(Workshop().Manifest()->manifestId, lastWeek);
  player.Tap("Refresh");
  EXPECT_TRUE(SoonSees("On offer for"));
  EXPECT_NE(Workshop().Manifest()->manifestId, lastWeek);
  player.Tap("Download Blunderbuss");
  player.Wait(2s);
  // With the new manifest the item is locked again, so the advert is back and nothing is
  // downloaded before it ends.
  EXPECT_TRUE(player.CanTap("Close advert"));
  EXPECT_EQ(Downloads::StateOf(gun), Absent);
}

TEST_F(Community, ThePlayersOwnFileIsNeitherReplacedNorDeleted) {
  Enter();
  OpenWindow(false);
  const WorkshopElementData overwritten = Item("Wrecking ball"), overtaken = Item("Motor buggy");
  Download(overwritten);
  player.Tap("Download Motor buggy");
  // One file is replaced after its download, the other appears while its download is still under
  // way. Both then belong to the player, so neither the arriving data nor Delete may touch them.
  for (const auto& item : {overwritten, overtaken}) Service<DataFolder>().Write(Downloads::PathOf(item), "mine");
  AwaitDownload(overtaken);
  player.Tap("Delete Wrecking ball");

  EXPECT_TRUE(player.Sees("A file of your own"));
  for (const auto& item : {overwritten, overtaken}) {
    EXPECT_EQ(ReadTextFile(Downloads::PathOf(item)), "mine");
    EXPECT_FALSE(player.CanTap("Download " + item.name) || player.CanTap("Delete " + item.name));
  }
}

TEST_F(Community, TheCountdownTicksForItsLatestFollowerAndEndsForAllThatAreLeft) {
  Enter();
  const Date end{std::chrono::milliseconds(Workshop().Manifest()->expirationDate)};
  // With 2.5 seconds left the followers hear 02 at once, which is cleared below, and then 01 and
  // 00 as time passes.
  player.Calendar().Set(end - 2500ms);
  Workshop().CheckConfig(true);
  player.Frames(2);

  std::vector<std::string> heard;
  const auto follow = [&](const Tracked& follower, std::string name) {
    // Nine characters are the days, hours and minutes with their colons, so "00:00:00:01" leaves
    // "01". The name is copied because the calls come after this function has returned.
    Workshop().FollowTimer(
        follower, [&heard, name](auto left) { heard.push_back(name + WorkshopWindow::TimerText(left).substr(9)); },
        [&heard, name] { heard.push_back(name + " over"); });
  };
  Tracked a, b, late;
  // The temporary follower is destroyed at the end of this statement, so it hears nothing later.
  follow(Tracked(), "gone");
  follow(a, "a");
  follow(b, "b");
  heard.clear();
  player.Wait(4s);
  follow(late, "late");
  // Only b, the last to follow before the end, hears the ticks, while the end reaches both a and
  // b. The late one follows after it and is told at once.
  EXPECT_THAT(heard, testing::ElementsAre("b01", "b00", "a over", "b over", "late over"));
  EXPECT_EQ(WorkshopWindow::TimerText(26h + 3min + 4s), "01:02:03:04");
}

TEST_F(Community, ADamagedCacheCountsAsMissing) {
  // Broken off in the middle of a text, so the manifest has to be fetched anew.
  player.Restart([&] { WriteFileAtomically(player.DataPath() / "Workshop/config.json", "{\"manifestId\": \"w"); });
  Enter();
  OpenWindow();
  EXPECT_TRUE(player.Sees("BY:@kavit"));
}

TEST_F(Community, TheGamesOwnServerGivesNothingFromOutsideItsFolder) {
  Tracked owner;
  std::vector<bool> served;
  FileStore files(Service<Server>());
  // The first lies in the folder, the second climbs out of it, and the third names another host.
  for (const char* address : {"anvil.png", "../../sprites/things/crate.xpm", "https://example.org/anvil.png"})
    files.Fetch(owner, address, kMebibyte, [&](const Reply& reply) { served.push_back(reply.Ok()); });
  // Even a local file is not answered within Fetch, so a caller can rely on the reply coming in a
  // later frame.
  EXPECT_THAT(served, testing::IsEmpty());
  player.Frames(2);
  EXPECT_THAT(served, testing::ElementsAre(true, false, false));
}

TEST_F(Community, AFailedConnectionKeepsItsRequestsForTheNextCheck) {
  struct Flaky : Server {
    int checks = 0;
    // A text is the reason for a failure, and an empty one means success. So the first check fails
    // and the second succeeds.
    std::string Prepare() override { return ++checks == 1 ? "Unavailable" : ""; }
    std::unique_ptr<Exchange> Begin(const Request&) override { return {}; }
  } server;
  FirebaseManager cloud(server);
  std::string answered;
  cloud.CheckConnection([&](DocumentStore&) { answered += 'c'; });
  cloud.CheckConnection([&](FileStore&) { answered += 'a'; });
  player.Frames(3);
  EXPECT_EQ(answered, "");
  EXPECT_THAT(player.TakeErrors(), testing::SizeIs(1));

  cloud.CheckConnection([&](FileStore&) { answered += 'b'; });
  player.Frames(3);
  cloud.CheckConnection([&](FileStore&) { answered += 'd'; });
  // Requests for files are answered before those for documents, so a and b come ahead of c, which
  // was made first. The last request finds the connection up and is answered within the call, with
  // no frame played and no third check.
  EXPECT_EQ(answered, "abcd");
  EXPECT_EQ(server.checks, 2);
}

}  // namespace
}  // namespace kavit
