#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

struct ClearButton {
  std::string name;
  std::function<void()> func;
};

/// The clear menu's list of buttons, and what they do. Whatever is switched off survives.
class ClearButtons final : public Component {
 public:
  std::vector<ClearButton> buttons;
  const Template* buttonPreset = nullptr;  ///< Carries a `ClearButtonFoolTest`, and has a text in it.

  /// All but the map, with the decals and the undo history.
  static void ClearEverything();
  /// Every person, dead or alive.
  static void ClearLiving();
  static void ClearGibs();
  static void ClearCorpses();

 private:
  void OnStart() override;
};

/// Makes a button need two presses: the first turns it red, and the second must come before that has faded.
class ClearButtonFoolTest final : public Component {
 public:
  Color idleColor, armedColor;
  Event<> onConfirm;

  void Press();

 private:
  void OnDisable() override { foolTester = 0; }
  void Update() override;

  float foolTester = 0;  ///< 1 at the first press, and fading.
};

}  // namespace kavit
