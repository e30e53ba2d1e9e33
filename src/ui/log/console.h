#pragma once

#include <string>

#include "engine/log.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "online/platform/volume_buttons.h"
#include "ui/log/logger.h"

namespace kavit {

class Text;

/// A hidden view of the newest lines of the log, which it also keeps in a dated file. Pressing volume up and down in
/// turn, four times each, shows or hides it 15 seconds after the first press; two fingers hide it at once.
class ConsoleToGUI final : public Component {
 public:
  static constexpr size_t kChars = 700;
  static constexpr size_t kLargestLogFile = 256 * 1024;  ///< Beyond this, the file loses its oldest lines.

  Ref<Object> view;  ///< Active while the console shows.
  Ref<Text> text;

  void HandleVolumeButton(VolumeButtonsEventType button);
  void Toggle() { view->SetActive(!view->ActiveSelf()); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Append(LogLevel level, const std::string& message);
  void WriteFile();

  WarningOnce fileWarning;
  std::string myLog = "*begin log";
  std::string filename, fileText;
  bool fileIsStale = false;
  double nextWriteTime = 0;
  int presses = 0;
};

/// While enabled, repeats every line of the log on the rising log.
class ConsoleToUI final : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A message bar that slides in for four seconds. Its object carries the slide, and a text on or below it.
class ShowDebugText final : public Component {
 public:
  void Log(const std::string& message) { Log(message, defaultColor); }
  void Log(const std::string& message, Color color);

 private:
  void OnCreate() override;

  Ref<Text> textMesh;
  Color defaultColor;
};

}  // namespace kavit
