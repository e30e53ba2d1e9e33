#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "saves/maps/level.h"

namespace kavit {

class Renderer;

/// On the root of a map.
class MapController final : public Component {
 public:
  std::vector<Ref<Renderer>> spritesToRepaint;  ///< The ground, whether sprites or meshes.

  void RepaintFloor(Color color);
};

/// Builds the chosen map when the play scene starts, with its background, its camera limits and its gravity.
class MapLoader final : public Component {
 public:
  std::string dropDownDebugMap = "Default";  ///< Built when no map has been chosen.
  /// Built whatever was chosen. The automatic save could not lead back to it, so it is neither read nor written.
  const LevelSO* hiddenMap = nullptr;

  // What it built. All are empty if there is no map of the chosen name.
  const LevelSO* currentLevelSO = nullptr;
  Ref<Object> lastLoadedMap;
  Ref<Object> levelBackgroundGO;

  bool CanThemeBeChanged() const { return currentLevelSO && currentLevelSO->availableBackgrounds.size() > 1; }
  /// Fades to another of the map's themes, and remembers the choice.
  void ChangeMapBackground(int themeIndex);
  /// Builds the remembered theme, in place of the one that is shown.
  void SetLevelBackground();

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine ApplyGravityAsync();
};

}  // namespace kavit
