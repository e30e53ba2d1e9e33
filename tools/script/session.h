#pragma once

#include <map>
#include <optional>
#include <utility>

#include "app/app.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/window.h"
#include "script/player.h"

namespace kavit {

class ScriptedFilePicker final : public FilePicker {
 public:
  std::optional<Path> choice;

 private:
  void Show(const FileRequest&) override {}
  std::optional<Path> Poll() override { return std::exchange(choice, std::nullopt); }
  void Close() override { choice.reset(); }
};

class RecordingLinkOpener final : public LinkOpener {
 public:
  std::vector<std::string> opened;

 private:
  bool Launch(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

/// What the sources of `Player` share.
struct Player::Session {
  static constexpr int kFingers = 10;
  static constexpr int kTappingFinger = kFingers;  ///< Those after it hold controls.

  /// All that ends when the game does.
  struct Run {
    explicit Run(Session& session);

    Window window;
    ScriptedFilePicker filePicker;
    App app;
    Vec2 mouse{0};
    std::map<int, Vec2> fingers;  ///< Those that are down, on the screen.
    std::map<std::string, int, std::less<>> fingersOnControls;
  };

  PlayerOptions options;
  std::optional<TemporaryFolder> temporaryData;
  WallClock calendar;
  RecordingLinkOpener linkOpener;
  std::vector<LogLine> log;
  size_t linesSearched = 0;  ///< By `TakeErrors`.
  std::optional<Run> run;
};

}  // namespace kavit
