/*
 * Runs the game against a real HTTP server on this machine, to see how it takes good answers and
 * bad ones. The server answers on its own thread from the shipped content, and a test overrides
 * single routes, mostly with the list of faults that each kind of request has to survive. The
 * usual order is to publish a manifest, connect, which restarts the game without its cache, and
 * then to use the windows. What a fault does is paired with the words the player must see.
 */
#include <httplib.h>

#include <atomic>
#include <mutex>

#include "engine/assets.h"
#include "engine/widgets/drawing/image.h"
#include "online/ads/no_ads_timer.h"
#include "online/cloud/server.h"
#include "online/community.h"
#include "online/community/workshop_element.h"
#include "online/votes/nomenklatura_controller.h"

namespace kavit {
namespace {

using httplib::DataSink;
using httplib::Response;
using Behaviour = std::function<void(Response&)>;

// The text is copied into the behaviour, because the answer is made later and on the server's
// thread.
Behaviour Sends(std::string text) {
  return [text](Response& response) { response.set_content(text, "application/json"); };
}

Behaviour RedirectsTo(std::string address) {
  return [address](Response& response) { response.set_redirect(address); };
}

/// Serves the shipped content on loopback, except where it is told to behave otherwise.
class LoopbackServer {
 public:
  // Set on the server's thread and cleared by the test, hence atomic.
  std::atomic<bool> isStalling = false;

  LoopbackServer() {
    // Keeps a proxy set in the environment from taking the requests meant for this machine.
    setenv("no_proxy", "127.0.0.1", true);
    const auto handler = [this](const httplib::Request& request, Response& response) { Answer(request, response); };
    // One request for each connection, so that no idle connection is left for stop to wait for.
    server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // Bound before the thread starts, so the port is known as soon as the constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() { Stop(); }

  std::string Host() const { return fmt::format("http://127.0.0.1:{}", port); }
  void Stop() {
    // A stalling answer would otherwise keep its thread busy, and the join would not end.
    isStalling = false;
    // A test may have stopped the server already, and the destructor calls this again.
    if (!thread.joinable()) return;
    server.stop();
    thread.join();
  }
  /// An empty behaviour is the usual one.
  void At(std::string_view route, Behaviour behaviour) {
    const std::scoped_lock lock(mutex);
    behaviours[std::string(route)] = std::move(behaviour);
  }
  std::vector<std::string> Posts() {
    const std::scoped_lock lock(mutex);
    return posts;
  }

 private:
  // Notes a POST, then looks for a behaviour of the path, then for a shipped file. With neither, a
  // POST is accepted with 204 and anything else gets 404.
  void Answer(const httplib::Request& request, Response& response) {
    std::unique_lock lock(mutex);
    if (request.method == "POST") posts.push_back(request.path + ' ' + request.body);
    // A path that was not set gets an empty entry here, which means the usual answer.
    const Behaviour behaviour = behaviours[request.path];
    // Behaviours run without the lock. A stalling one would otherwise block At and Posts, and with
    // them the test.
    lock.unlock();
    if (behaviour) return behaviour(response);
    const Path file = AssetPath("community" + request.path);
    if (FileExists(file)) return Sends(ReadTextFile(file))(response);
    response.status = request.method == "POST" ? 204 : 404;
  }

  httplib::Server server;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, Behaviour> behaviours;
  std::vector<std::string> posts;
  std::jthread thread;
};

class WebServer : public Community {
 protected:
  // What the player must be told, and the answer that causes it.
  struct Fault {
    std::string told;
    Behaviour behaviour;
  };

  // Published before any test body runs, so that Connect finds a manifest that has not expired.
  WebServer() { Publish("first", 1); }
  ~WebServer() override {
    // The server's address must not get into the log, whatever went wrong.
    for (const LogLine& line : player.LogLines()) EXPECT_EQ(line.text.find("127.0.0.1"), std::string::npos);
  }

  // Starts from the shipped manifest, so its items stay real, and lets the test edit a copy. Both
  // routes are set together, since the game compares the version with the manifest it holds.
  void Publish(const std::string& id, int version, const std::function<void(WorkshopData&)>& edit = {}) {
    auto manifest = ReadRecord<WorkshopData>(ReadTextFile(AssetPath("community/manifest.json")));
    manifest.manifestId = id;
    manifest.version = version;
    // Dividing by a duration gives a plain number, here of milliseconds. The day counts from the
    // player's calendar, which may differ from the real date.
    manifest.expirationDate = (player.Calendar().Now() + 24h).time_since_epoch() / 1ms;
    if (edit) edit(manifest);
    server.At(kManifestRoute, Sends(WriteRecord(manifest)));
    server.At(kVersionRoute, Sends(WriteRecord(WorkshopVersion{id, version})));
  }

  /// Starts the game anew with the host, and with nothing cached.
  void Connect() {
    player.Restart([&] {
      std::filesystem::remove_all(player.DataPath() / "Workshop");
      // The timeout of one second keeps the stalling answers short.
      WriteFileAtomically(player.DataPath() / "configuration.json",
                          fmt::format(R"({{"server": {{"host": "{}", "timeoutSeconds": 1}}}})", server.Host()));
    });
    Enter();
  }

  // The answers that a request to the route may go wrong with. Stalling lasts until the test
  // clears the flag, so each loop over these has to clear it once the message is seen.
  std::vector<Fault> Faults(const std::string& route) {
    const auto stalls = [this](Response&) {
      for (server.isStalling = true; server.isStalling;) std::this_thread::sleep_for(5ms);
    };
    const auto truncates = [](Response& response) {
      // Promises 1000 bytes, sends one and gives up, so the client sees the connection end too
      // early.
      response.set_content_provider(1000, "text/plain", [](size_t, size_t, DataSink& sink) {
        sink.write("{", 1);
        return false;
      });
    };
    const auto floods = [](Response& response) {
      // Sends a mebibyte at a time with no end, until the client has had enough and a write fails.
      response.set_chunked_content_provider("text/plain",
                                            [spaces = std::string(kMebibyte, ' ')](size_t, DataSink& sink) {
                                              return sink.write(spaces.data(), spaces.size());
                                            });
    };
    return {{"error 503", [](Response& response) { response.status = 503; }},
            {"cannot be read", Sends("<html>Please log in</html>")},
            {"took too long", stalls},
            {"broke off", truncates},
            {"sent too much", floods},
            {"in circles", RedirectsTo(route)},
            {"not allowed", RedirectsTo("file://" + AssetPath("community/manifest.json").string())}};
  }

  LoopbackServer server;
};

TEST_F(WebServer, ServesItemsAndTakesVotes) {
  Publish("first", 1, [&](WorkshopData& manifest) {
    // A space and a # have to be escaped in the request, or the server would see another path. The
    // save has a full address, which must be used as it is and not added to the host.
    manifest.mods[0].contentURL = "moved away/#1";
    manifest.saves[0].contentURL = server.Host() + "/files/" + manifest.saves[0].contentURL;
  });
  server.At("/files/moved away/#1", RedirectsTo("/files/giant_duck.kavmod"));
  server.At("/documents/votes/settings.json", Sends(R"({"activeID":0,"interTimeBonus":40,"rewardedTimeBonus":50})"));
  server.At("/documents/votes_fix/vote0.json", Sends(R"({"value0":1,"value1":2,"value2":5})"));
  Connect();
  for (const WorkshopElementData& item : {Item("Giant duck"), Item("Wrecking ball")}) {
    OpenWindow(item.isMode);
    Download(item);
    CloseWindow();
    EXPECT_TRUE(player.Spawn(item.name, {10, 4}).Exists());
    OpenWindow(item.isMode);
    player.Tap("Delete " + item.name);
    CloseWindow();
    EXPECT_THROW(player.Spawn(item.name, {10, 4}), CannotPlay);
  }

  StartVoteFor("Tesla coil");
  // The leading count has 5 of 8 votes, 62.5 percent, shown as 63.
  EXPECT_TRUE(SoonSees("63%"));
  WatchAdvert();
  EXPECT_TRUE(Soon([&] { return !server.Posts().empty(); }));
  // Only the name of the chosen field is sent, so the adding is left to the server.
  EXPECT_THAT(server.Posts(), testing::ElementsAre(R"(/documents/votes_fix/vote0/increment {"field":"value1"})"));
  // The settings give minutes and the controller keeps seconds, so 40 becomes 2400.
  EXPECT_EQ(NomenklaturaController::Instance().interTimeBonus, 40 * 60);
  EXPECT_EQ(NomenklaturaController::Instance().rewardTimeBonus, 50 * 60);

  player.Key("Esc");
  player.Tap("Achievements");
  EXPECT_TRUE(SoonSees("Achievement earned"));

  // The server has now counted the vote, so the choice has 3 of 9, which is 33 percent.
  server.At("/documents/votes_fix/vote0.json", Sends(R"({"value0":1,"value1":3,"value2":5})"));
  RestartAfter(1h);
  player.Tap("Open the vote");
  EXPECT_TRUE(SoonSees("33%"));
  CloseWindow();
  player.Key("Esc");
  player.Tap("Achievements");
  EXPECT_TRUE(SoonSees("Window shopping"));
  // The list of achievements was opened on top of the menu, so there are two to close.
  for (int window = 0; window < 2; ++window) CloseWindow();

  Service<NoAdsTimer>().timeToNextAd = 21;
  player.Wait(22s);
  player.Key("Space");
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("Close advert"); }, 6s));
}

TEST_F(WebServer, AFailedDownloadSaysWhyLeavesNothingAndCanBeTriedAgain) {
  Connect();
  OpenWindow();
  const WorkshopElementData duck = Item("Giant duck");
  const std::string route = "/files/" + duck.contentURL;
  std::vector<Fault> faults = Faults(route);
  // This one arrives whole and can be parsed, but its texture is no picture, so it fails only when
  // the mod is checked.
  faults.push_back({"", Sends(R"({"convertVersion":2,"type":"Misc","parts":[{"mainTexture":"nonsense"}]})")});
  Duration longestFrame{};
  player.onFrame = [&](Duration frame) { longestFrame = std::max(longestFrame, frame); };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.told);
    server.At(route, fault.behaviour);
    Download(duck);
    server.isStalling = false;
    EXPECT_TRUE(player.Sees("Download failed") && player.Sees(fault.told));
    // Not even a partial file may stay behind, as it could be taken for a mod.
    EXPECT_THAT(ListFiles(player.DataPath() / "Mods"), testing::IsEmpty());
  }
  player.onFrame = {};
  // The game has to keep drawing while it waits. A request made on its own thread would hold one
  // frame for the full timeout.
  EXPECT_LT(longestFrame, 1s) << "The stall alone lasts longer than that";

  // An empty behaviour brings back the shipped file, so the same row has to work without a
  // restart.
  server.At(route, {});
  Download(duck);
  EXPECT_TRUE(player.CanTap("Delete Giant duck"));
  EXPECT_FALSE(player.Sees("Download failed"));
}

TEST_F(WebServer, WithoutAManifestTheWindowSaysWhy) {
  // Can be parsed, but lacks what a manifest needs.
  server.At(kManifestRoute, Sends("{}"));
  Connect();
  OpenWindow();
  EXPECT_TRUE(SoonSees("cannot be read"));
  for (const Fault& fault : Faults(std::string(kManifestRoute))) {
    server.At(kManifestRoute, fault.behaviour);
    player.Tap("Refresh");
    EXPECT_TRUE(SoonSees(fault.told)) << fault.told;
    server.isStalling = false;
  }
  // None of the bad answers was stored, so none can come back as the cache at the next start.
  EXPECT_FALSE(FileExists(player.DataPath() / "Workshop/config.json"));

  Publish("first", 1);
  player.Tap("Refresh");
  EXPECT_TRUE(SoonSees("Giant duck"));
}

TEST_F(WebServer, OnlyALaterRevisionOfThePeriodReplacesTheCacheByItself) {
  // Restarts with the cache left in place and gives id and version in one text, as in "first2".
  const auto startWith = [&](const std::string& id, int version) {
    Publish(id, version);
    RestartAfter(0h);
    return Workshop().Manifest()->manifestId + std::to_string(Workshop().Manifest()->version);
  };
  Connect();
  EXPECT_EQ(startWith("first", 2), "first2");
  // A lower version of the same period is ignored.
  EXPECT_EQ(startWith("first", 1), "first2");
  // Another period does not replace the cache, even with a higher version; it is only marked as
  // out of step.
  EXPECT_EQ(startWith("second", 3), "first2");
  EXPECT_TRUE(Workshop().IsManifestVersionIncorrect());
  server.Stop();
  // Without a server, the cached manifest goes on being used.
  EXPECT_EQ(startWith("first", 4), "first2");
}

TEST_F(WebServer, ItemsWithPathsForNamesAreSkippedAndARowKeepsNoOtherIcon) {
  Publish("first", 1, [](WorkshopData& manifest) {
    manifest.mods.resize(3);
    // Names and ids become parts of file names, so one that climbs out of the folder costs the
    // item its place. A type that is not known does the same to a save below.
    manifest.mods[1].name = "../escape";
    manifest.mods[2].id = "/../../escape";
    manifest.saves.resize(2);
    // A save file is no picture, so this row has no icon of its own.
    manifest.saves[0].iconURL = manifest.saves[0].contentURL;
    manifest.saves[1].type = "premium";
  });
  Connect();
  EXPECT_THAT(Workshop().Manifest()->mods, testing::SizeIs(1));
  OpenWindow();
  const auto rows = [] { return CurrentScene().FindAll<WorkshopElement>(); };
  EXPECT_TRUE(rows().at(0)->iconImage->sprite);
  player.Tap("Saves");
  EXPECT_TRUE(Soon([] { return !Workshop().IsBusy(); }));
  ASSERT_THAT(rows(), testing::SizeIs(1));
  // The icon of the mod shown before must not stay in the row.
  EXPECT_FALSE(rows()[0]->iconImage->sprite);
}

TEST_F(WebServer, NobodyCanVoteWhileTheSettingsOrTheCountersCannotBeRead) {
  Connect();
  for (const char* route : {"/documents/votes/settings.json", "/documents/votes_fix/vote0.json"}) {
    for (const Fault& fault : Faults(route)) {
      SCOPED_TRACE(fault.told + " at " + route);
      server.At(route, fault.behaviour);
      player.Tap("Open the vote");
      EXPECT_TRUE(SoonSees(fault.told));
      // Neither shares nor the notice of a finished vote may appear, since nothing is known yet.
      EXPECT_FALSE(NomenklaturaController::Instance().GetActualVoteResultValues() || player.Sees("VOTE COMPLETE"));
      server.isStalling = false;
      CloseWindow();
    }
    // Restored before the next route is tried, so that only one of the two fails at a time.
    server.At(route, {});
  }
}

TEST_F(WebServer, AVoteThatIsNotTakenSaysWhyAndIsNotSentAgain) {
  const std::string route = "/documents/votes_fix/vote0/increment";
  Connect();
  for (const Fault& fault : Faults(route)) {
    if (fault.told == "cannot be read") continue;  // Any reply will do for a vote.
    SCOPED_TRACE(fault.told);
    server.At(route, fault.behaviour);
    const size_t sent = server.Posts().size();
    // An hour on, an earlier attempt can no longer hold back this one.
    player.Calendar().Set(player.Calendar().Now() + 1h);
    player.Wait(10s);  // The next advert is ready, and the last message gone.
    StartVoteFor("Shark");
    WatchAdvert();
    EXPECT_TRUE(SoonSees("Your vote was not counted") && player.Sees(fault.told));
    server.isStalling = false;
    // Following the redirects may send the request more than once, so the number is left open for
    // that fault.
    if (fault.told != "in circles") {
      EXPECT_EQ(server.Posts().size(), sent + 1);
    }
  }
}

TEST_F(WebServer, TheVoteSaysWhatWentWrong) {
  const std::string settings = "/documents/votes/settings.json";
  server.At(settings, Sends("{}"));
  Connect();
  player.Tap("Open the vote");
  EXPECT_TRUE(SoonSees("cannot be read"));
  EXPECT_FALSE(player.Sees("VOTE COMPLETE"));
  CloseWindow();

  // There is no vote with this number, which means that the voting is over and not that something
  // failed.
  server.At(settings, Sends(R"({"activeID":99,"interTimeBonus":30,"rewardedTimeBonus":30})"));
  player.Tap("Open the vote");
  EXPECT_TRUE(SoonSees("VOTE COMPLETE"));
  CloseWindow();

  server.At(settings, {});
  StartVoteFor("Shark");
  // The window has its data by now, so stopping here makes only the sending of the vote fail.
  server.Stop();
  WatchAdvert();
  EXPECT_TRUE(SoonSees("Your vote was not counted. The server cannot be reached"));
}

}  // namespace
}  // namespace kavit
