/*
 * Fills the map selection with tiles and passes the player's choice on to the play scene.
 * `OnStart` makes a tile for each map through `AddPreview`, and `Init` dresses it with text,
 * picture and sky. A press on a tile leaves the map's name and the automatic save flag in
 * `ScenesTransitionVariables`, where they wait until the next scene reads them.
 */
#include "saves/maps/map_select_controller.h"

#include <algorithm>

#include "core/global_setting.h"
#include "engine/log.h"
#include "engine/scene/template.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/text/text.h"
#include "online/analytics/statistic_manager_controller.h"
#include "saves/format/save_files.h"
#include "saves/maps/level.h"
#include "saves/scene/save_system.h"
#include "ui/menus/change_scene.h"
#include "ui/motion/ui_smooth_slide.h"
#include "ui/settings/settings_data.h"

namespace kavit {

const LevelSO* MapSelectController::GetAutoSaveLevelSo() {
  const std::string fileName = SaveFileName(kAutoSaveName);
  if (!SaveSystem::IsSaveExists(fileName)) return nullptr;
  try {
    // All of it is read, as damage may lie anywhere.
    const std::string mapName = ReadSave(SavePath(fileName)).mapName;
    const std::vector<const LevelSO*>& levels = GlobalSetting::Instance().levels;
    // Compared by `levelName`, so a save made on a map that is no longer in the list, or was
    // renamed, gets no tile.
    const auto found = std::ranges::find(levels, mapName, &LevelSO::levelName);
    return found == levels.end() ? nullptr : *found;
  } catch (const std::runtime_error& error) {
    Log::Warning("Broken save: {}. {}", fileName, error.what());
    return nullptr;
  }
}

void MapSelectController::OnStart() {
  const GlobalSetting& global = GlobalSetting::Instance();
  // With the setting off, the save is not even opened. The tile is added before the loop so that
  // it comes first.
  if (const LevelSO* level = global.settings->AutoSaveBeforeAds ? GetAutoSaveLevelSo() : nullptr)
    AddPreview(*level, true);
  for (const LevelSO* level : global.levels) AddPreview(*level, false);
  // Rounds up to fill two rows: 11 tiles give 6 columns, 10 give 5. It counts children, so it must
  // follow the last `AddPreview`.
  layoutGroup->Require<LayoutGroup>().columns = (layoutGroup->ChildCount() + 1) / 2;
  smoothSlide->Open();
}

void MapSelectController::AddPreview(const LevelSO& level, bool isAutoSave) {
  Object& tile = Instantiate(*previewPrefab, {.parent = layoutGroup});
  tile.Require<LevelPreviewController>().Init(level, isAutoSave);
  tile.Require<Button>().onClick.Subscribe(*this, [this] { touchBlocker->SetActive(true); });
}

void LevelPreviewController::Init(const LevelSO& level, bool isAutoSaveEntry) {
  levelName = level.levelName;
  isAutoSave = isAutoSaveEntry;
  Owner().name = levelPreviewName->text = isAutoSave ? "Auto Save" : levelName;
  description->text = isAutoSave ? "Carry on where you left off" : level.description;
  autoSaveBadge->SetActive(isAutoSave);

  // Has to be set before the sky is cut, as the window below takes its size from this sprite.
  levelImage->sprite = LoadSprite(level.levelPreview);
  if (level.levelPreviewPrefab) Instantiate(*level.levelPreviewPrefab, {.parent = &levelImage->Owner()});

  const LevelBackgroundSO& theme = level.ChosenTheme();
  const Sprite sky = LoadSprite(theme.levelPreviewBackground);
  PixelRect window = levelImage->sprite->rect;
  // Only the height is shifted. A sky 200 high behind a preview of 150 with a lift of 10 gives 200
  // - 150 - 10 = 40.
  window.y = sky.rect.height - window.height - theme.PlacementFor(level.levelNameType).previewLift;
  levelBG->sprite = sky.Part(window);
}

// Sets the name alone; `isAutoSaveScene` keeps its value, so `OnButton` sets that itself.
void ChangeGameScene::ChangeSceneType(const std::string& mapName) {
  StatisticManagerController::SendProgressionEvent("LevelStart", mapName);
  ScenesTransitionVariables::Instance().mapName = mapName;
}

void LevelPreviewController::OnButton() {
  ChangeGameScene::ChangeSceneType(levelName);
  ScenesTransitionVariables::Instance().isAutoSaveScene = isAutoSave;
  // Comes last, as the play scene takes both values from the service when it starts.
  changeSceneScript->Change();
}

}  // namespace kavit
