#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kavit {

class ChangeScene;
class Image;
class Template;
class Text;
class UISmoothSlide;
struct LevelSO;

/// Offers every map as a tile, after one for the automatic save if there is one.
class MapSelectController final : public Component {
 public:
  const Template* previewPrefab = nullptr;  ///< Its root carries a `LevelPreviewController` and a button.
  Ref<UISmoothSlide> smoothSlide;
  Ref<Object> layoutGroup;   ///< Receives the tiles, in two rows.
  Ref<Object> touchBlocker;  ///< Switched on by the first choice, so that there is no second.

  /// The map that the automatic save was made on. Null if there is no such map or save, or if the save is damaged.
  static const LevelSO* GetAutoSaveLevelSo();

 private:
  void OnStart() override;
  void AddPreview(const LevelSO& level, bool isAutoSave);
};

/// Chooses the map that the play scene will build, as a button that leads into one map does.
struct ChangeGameScene {
  static void ChangeSceneType(const std::string& mapName);
};

/// One tile of the map selection: the map in front of the theme that the player chose for it.
class LevelPreviewController final : public Component {
 public:
  Ref<Image> levelBG, levelImage;
  Ref<Text> levelPreviewName, description;
  Ref<Object> autoSaveBadge;
  Ref<ChangeScene> changeSceneScript;

  void Init(const LevelSO& level, bool isAutoSaveEntry);
  /// Goes there.
  void OnButton();

 private:
  std::string levelName;
  bool isAutoSave = false;
};

}  // namespace kavit
