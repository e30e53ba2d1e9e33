/*
 * The steps that tests of downloads and votes share, taken through the buttons a player would use.
 * A test calls Enter first, because the items come from the manifest that it waits for, and then
 * opens a window and downloads or votes. Soon joins the two clocks: it plays frames while a server
 * answers in real time.
 */
#pragma once

#include <thread>

#include "online/community/downloads.h"
#include "online/community/workshop_controller.h"
#include "play/play.h"

namespace kavit {

/// What a player does in the community window and the vote window.
class Community : public FirstStart {
 protected:
  static WorkshopController& Workshop() { return WorkshopController::Instance(); }
  // Copies of the mods, then of the saves. There has to be a manifest already.
  static std::vector<WorkshopElementData> Items() {
    std::vector<WorkshopElementData> items(Workshop().Manifest()->mods.begin(), Workshop().Manifest()->mods.end());
    items.insert(items.end(), Workshop().Manifest()->saves.begin(), Workshop().Manifest()->saves.end());
    return items;
  }
  static WorkshopElementData Item(std::string_view name) {
    for (const WorkshopElementData& item : Items())
      if (item.name == name) return item;
    throw CannotPlay("there is no such item");
  }

  /// Plays on until it is true, for up to ten seconds of the real time that a server needs.
  [[nodiscard]] bool Soon(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      player.Frames(1);
      // Frames can pass much faster than real time, so the short sleep leaves the server a chance
      // to answer.
      std::this_thread::sleep_for(1ms);
    }
    return condition();
  }
  [[nodiscard]] bool SoonSees(std::string_view text) {
    return Soon([&] { return player.Sees(text); });
  }

  /// Into a map, once the manifest, the icons and an advert are there.
  void Enter() {
    player.Open("Default");
    ASSERT_TRUE(Soon([] { return !Workshop().IsBusy(); }));
    player.Wait(2s);
  }
  void OpenWindow(bool mods = true) {
    // The button may be hidden, and Tab brings it back.
    if (!player.CanTap("Community")) player.Key("Tab");
    player.Tap("Community");
    player.Wait(0.5s);
    if (!mods) player.Tap("Saves");
  }
  void CloseWindow() {
    player.Tap("Close");
    player.Wait(0.5s);
  }
  void WatchAdvert() {
    // An advert counts as watched after five seconds.
    player.Wait(5.2s);
    player.Tap("Collect reward");
    player.Wait(0.3s);
  }
  void AwaitDownload(const WorkshopElementData& item) {
    // Download data is gone after a failure as well, so the caller has to check how it ended.
    ASSERT_TRUE(Soon([&] { return !Workshop().GetModeDownloadData(item); }));
    player.Wait(0.3s);
  }
  void Download(const WorkshopElementData& item) {
    player.Tap("Download " + item.name);
    // Assumes that the item is still locked. One that is already unlocked shows no advert to
    // watch.
    if (item.Type() == WorkshopItemType::Ads) WatchAdvert();
    AwaitDownload(item);
  }
  void StartVoteFor(const std::string& candidate) {
    player.Tap("Open the vote");
    ASSERT_TRUE(Soon([&] { return player.CanTap("Vote for " + candidate) && !player.Sees("Loading"); }));
    player.Wait(0.5s);
    player.Tap("Vote for " + candidate);
  }
  void RestartAfter(std::chrono::hours time) {
    // The calendar is moved during the restart, so that the new game starts at the later time.
    player.Restart([&] { player.Calendar().Set(player.Calendar().Now() + time); });
    Enter();
  }
};

}  // namespace kavit
