#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/services.h"

namespace kavit {

class Template;

/// The player's chosen backgrounds are stored by these numbers.
enum class LevelNameType { Default, Blade, Flatgrass, Mountain, Stairs, Tiny, Water, Skate, Hills, Moon };
enum class LevelBGNameType { Default, Hills, Moon };

std::string_view NameOf(LevelNameType map);
std::string_view NameOf(LevelBGNameType theme);

/// How a background sits behind one map.
struct BackgroundPlacement {
  Vec2 bgOffset{0};
  float scale = 1;
  int previewLift = 0;  ///< How many texels higher it stands in the map's preview.
};

/// A theme: the scenery behind a map, and the colour of its ground.
struct LevelBackgroundSO {
  std::string backgroundName;
  LevelBGNameType levelBGNameType = LevelBGNameType::Default;
  const Template* levelBackgroundPrefab = nullptr;  ///< Its root carries a `LevelBackgroundController`.
  std::string levelPreviewBackground;               ///< A sprite, at least as high as the maps' previews.
  Color groundColor;
  /// For the maps behind which it does not stand at the origin, at its own size.
  std::map<LevelNameType, BackgroundPlacement> placements;

  BackgroundPlacement PlacementFor(LevelNameType map) const;
};

/// A map.
struct LevelSO {
  std::string levelName;  ///< As saves record it.
  LevelNameType levelNameType = LevelNameType::Default;
  const Template* levelPrefab = nullptr;                       ///< Its root carries a `MapController`.
  std::vector<const LevelBackgroundSO*> availableBackgrounds;  ///< The first is the default.
  std::string description;                                     ///< Why one would go there.
  std::string levelPreview;                                    ///< A sprite without a sky.
  const Template* levelPreviewPrefab = nullptr;                ///< A widget over that sprite, for what moves.
  Vec2 cameraPosition{0};
  float cameraSize = 4;       ///< Half the height of the first view.
  Vec2 maxCameraPosition{0};  ///< How far right and up the view's centre may go.
  float levelGtavity = -9.8f;

  /// The theme that the player chose for it, or the first if it has no such theme.
  const LevelBackgroundSO& ChosenTheme() const;
};

/// The player's choice of map, on its way into the play scene. An app service.
struct ScenesTransitionVariables {
  std::string mapName;
  bool isAutoSaveScene = false;

  static ScenesTransitionVariables& Instance() { return Service<ScenesTransitionVariables>(); }
};

}  // namespace kavit
