#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

/// Shows short messages that rise and fade. Reached through `GlobalSetting::logger`.
class Logger final : public Component {
 public:
  const Template* logMessage = nullptr;  ///< Its root carries a `LogMessage`, with a text on or below it.
  Event<float> OnLog;                    ///< With the height of the new line.

  void Log(const std::string& text);

 private:
  void Update() override { slot = 1; }

  int slot = 1;  ///< Lines of one frame start above each other.
};

/// Logs it on the screen, in a scene that has a `Logger`.
void TellPlayer(const std::string& text);

/// One line of the rising log.
class LogMessage final : public Component {
 public:
  void AddPosition(float addition);

 private:
  void OnStart() override;
};

/// The same, and logs it as a warning.
void WarnPlayer(const std::string& text);

/// Warns the player of a file that is written now and then, but only the first time in a row that it cannot be: a
/// writer that keeps trying would fill the screen.
class WarningOnce {
 public:
  void Warn(const std::string& text);
  /// For a write that the player asked for, who hears of each failure.
  void WarnAgain(const std::string& text);
  /// Writing works again, so the next failure is news.
  void Clear() { standing = false; }

 private:
  bool standing = false;
};

}  // namespace kavit
