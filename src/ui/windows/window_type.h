#pragma once

namespace kavit {

class Template;

/// The kinds of window. Each has a row in the table in content/screens/interface.cpp.
enum class WindowType {
  None = 0,
  SpawnMenuWindow = 3,
  PauseWindow = 4,
  ChangeThemeWindow = 5,
  ColorPickerWindow = 6,
  VoteWindow = 7,
  WorkshopWindow = 8,
};

/// One row of `GlobalSetting::typedWindows`.
struct WindowByTypeTemp {
  const Template* window = nullptr;  ///< Its root carries a `BaseWindow`.
  WindowType windowType = WindowType::None;
};

}  // namespace kavit
