/*
 * Passes the lines of the log on to the player and to a file. While enabled, the console adds each
 * line to two texts, a short one for the screen and a long one for the file, and `Update` writes
 * the latter when it has changed and the write period is over. `ConsoleToUI` hands the same lines
 * to the scene's `Logger`, while `ShowDebugText` shows just what it is given.
 */
#include "ui/log/console.h"

#include <utility>

#include "core/global_setting.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/input.h"
#include "engine/platform/wall_clock.h"
#include "engine/widgets/text/text.h"
#include "ui/log/logger.h"
#include "ui/motion/ui_smooth_slide.h"

namespace kavit {

namespace {

constexpr float kCountingSeconds = 15;
constexpr int kPressesNeeded = 8;
constexpr double kWritePeriod = 2;  ///< Each write replaces the whole file, so a burst of lines shares one.
constexpr float kBarSeconds = 4;

std::string_view NameOf(LogLevel level) {
  return level == LogLevel::Error ? "Error" : level == LogLevel::Warning ? "Warning" : "Log";
}

// Cuts from the front by bytes, so the first line left may be a partial one.
void KeepLast(std::string& text, size_t length) {
  if (text.size() > length) text.erase(0, text.size() - length);
}

void StopFollowingLog(const Component& follower) {
  if (auto* feed = FindService<LogFeed>()) feed->onLine.Unsubscribe(follower);
}

}  // namespace

void ConsoleToGUI::OnEnable() {
  Service<LogFeed>().onLine.Subscribe(*this, [this](LogLevel level, const std::string& line) { Append(level, line); });
}

void ConsoleToGUI::OnDisable() {
  StopFollowingLog(*this);
  // Writes what is still waiting, without regard to the write period.
  WriteFile();
}

void ConsoleToGUI::Append(LogLevel level, const std::string& message) {
  const std::string line = fmt::format("{} :: {}", NameOf(level), message);
  myLog += '\n' + line;
  KeepLast(myLog, kChars);

  // Named on the first line and kept from then on, so each later write goes to the same file.
  if (filename.empty()) filename = FormatLocalDate(Service<WallClock>().Now(), "YOUR_LOGS/log-%Y-%m-%d_%H-%M-%S.txt");
  fileText += line + '\n';
  KeepLast(fileText, kLargestLogFile);
  fileIsStale = true;
}

void ConsoleToGUI::WriteFile() {
  const auto* folder = FindService<DataFolder>();
  // The flag is cleared before writing, so that a line logged during the write marks the file as
  // stale again.
  if (!std::exchange(fileIsStale, false) || !folder) return;
  // Set before the attempt, so a failed write also waits two seconds for the next.
  nextWriteTime = Time::RealNow() + kWritePeriod;
  try {
    folder->Write(filename, fileText);
    fileWarning.Clear();
  } catch (const FileError& error) {
    // Its own line in the log asks for one more write, which stays quiet.
    fileWarning.Warn(error.what());
  }
}

void ConsoleToGUI::Update() {
  if (Time::RealNow() >= nextWriteTime) WriteFile();
  if (Service<Input>().TouchCount() == 2) view->SetActive(false);
  if (view->ActiveSelf()) text->text = myLog;
}

void ConsoleToGUI::HandleVolumeButton(VolumeButtonsEventType button) {
  // An even count waits for volume up, an odd one for down. A wrong button is ignored and doesn't
  // reset the count: up, up, down counts as two.
  const auto awaited = presses % 2 == 0 ? VolumeButtonsEventType::VolumeUp : VolumeButtonsEventType::VolumeDown;
  // Only the first counted press goes on to start the timer; the later ones just add to the count
  // that it will judge.
  if (button != awaited || ++presses > 1) return;
  const auto judge = [this] {
    if (std::exchange(presses, 0) >= kPressesNeeded) Toggle();
  };
  After(kCountingSeconds, judge, TimeBase::Real);
}

void ConsoleToUI::OnEnable() {
  Service<LogFeed>().onLine.Subscribe(*this, [](LogLevel level, const std::string& message) {
    const auto* global = FindService<GlobalSetting>();
    if (global && global->logger) global->logger->Log(fmt::format("{}: {}", NameOf(level), message));
  });
}

void ConsoleToUI::OnDisable() { StopFollowingLog(*this); }

void ShowDebugText::OnCreate() {
  textMesh = Owner().GetInChildren<Text>(Inactive::Include);
  defaultColor = textMesh->color;
}

void ShowDebugText::Log(const std::string& message, Color color) {
  textMesh->text = message;
  textMesh->color = color;
  auto& slide = Owner().Require<UISmoothSlide>();
  slide.Open();
  // Real time, so that the bar also closes while the game is paused.
  After(
      kBarSeconds, [&slide] { slide.Close(); }, TimeBase::Real);
}

}  // namespace kavit
