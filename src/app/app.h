#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/files.h"

namespace kavit {

class FilePicker;
class LinkOpener;
class WallClock;
class Window;

/// What the game is given of the world outside it. A test gives it stand-ins. All of it must outlive the App.
struct AppOptions {
  Window& window;
  WallClock& wallClock;
  FilePicker& filePicker;
  LinkOpener& linkOpener;
  Path dataFolder;
  Path downloadsFolder;  ///< Inside the data folder if empty.
  uint64_t seed = 1;
  std::function<void(LogLevel, const std::string&)> onLog;  ///< Hears every line, from the very first.
};

/// One run of the game. It owns everything, so another can be started on the same data folder once it is gone. There is
/// one at a time.
class App final : public Tracked {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// The main menu shows in the first frame. Throws `FileError` if the data folder cannot be used.
  explicit App(const AppOptions& options);

  /// Takes the window's events, runs a frame that begins `realSeconds` after the last, and shows it.
  void Frame(float realSeconds);

 private:
  Window& window;
  Engine engine;
};

}  // namespace kavit
