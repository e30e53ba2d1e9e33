/*
 * Turns a tab's categories into headlines and grids of buttons, matched to the data by index.
 * `Initialize` first brings the number of views in line with the number of categories, then `Draw`
 * does the same for the buttons of each. Widgets left from the last tab are refilled, so whatever
 * differs between items has to be set again on every draw.
 */
#include "ui/spawn/spawn_menu_category.h"

#include "core/prefs/player_model.h"
#include "engine/scene/template.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/text/text.h"
#include "online/votes/nomenklatura_controller.h"
#include "ui/spawn/spawn_buttons_list.h"
#include "ui/spawn/spawn_menu_button.h"
#include "ui/spawn/spawn_menu_controller.h"
#include "ui/spawn/thing_look.h"

namespace kavit {

void SpawnMenuHeadline::SetText(const std::string& text) { textField->text = text; }

void SpawnMenuCategory::Initialize(const std::string& tabName, std::vector<Category>& categories, bool forceUpdate) {
  const bool sameTab = tabName == currentCategoryName;
  if (sameTab && !forceUpdate) return;
  currentCategoryName = tabName;
  // `Draw` makes a new unlock button for each locked category, so the old ones must go first or
  // they would pile up with each redraw.
  for (Object* button : spawnKavitButtons) button->Destroy();
  spawnKavitButtons.clear();

  // Only the surplus at the end is destroyed: going from five categories to three removes the last
  // two views and refills the others.
  for (; categoryDatas.size() > categories.size(); categoryDatas.pop_back()) {
    categoryDatas.back().headline->Owner().Destroy();
    categoryDatas.back().spawnButtonsRoot->Destroy();
  }
  while (categoryDatas.size() < categories.size()) {
    auto& headline = Instantiate(*headlinePrefab, {.parent = containerRoot}).Require<SpawnMenuHeadline>();
    categoryDatas.push_back({headline, Instantiate(*gridLayoutPrefab, {.parent = containerRoot})});
  }
  for (size_t i = 0; i < categories.size(); ++i) Draw(categories[i], categoryDatas[i]);
  // Redrawn in place, as after an unlock or a new save, the list stays where the player was looking.
  if (!sameTab) scrollRect->ScrollToStart();
}

void SpawnMenuCategory::Draw(Category& category, CategoryData& view) {
  const bool locked = category.categoryType == SpawnCategoryType::Locked && !PlayerModel::Instance().wasKavitsUnlocked;
  // A locked category counts as having no items, which also destroys item buttons left in its grid
  // by another tab. Its headline stays visible, while an open category without items is hidden.
  const size_t count = locked ? 0 : category.buttons.size();
  view.headline->SetText(category.name);
  view.headline->Owner().SetActive(locked || count > 0);
  view.spawnButtonsRoot->SetActive(locked || count > 0);

  const Placement inGrid{.parent = view.spawnButtonsRoot};
  if (locked) spawnKavitButtons.push_back(Instantiate(*spawnKavitButtonPrefab, inGrid));
  auto& buttons = view.spawnMenuButtons;
  for (; buttons.size() > count; buttons.pop_back()) buttons.back()->Owner().Destroy();
  while (buttons.size() < count)
    buttons.push_back(Instantiate(*spawnMenuButtonPrefab, inGrid).Require<SpawnMenuButton>());

  for (size_t i = 0; i < count; ++i) {
    SpawnButton& item = category.buttons[i];
    // `item` refers into the catalogue, so the drawn icon is kept there and later draws reuse it.
    // Saves have no template and are skipped.
    if (!item.icon && item.object) item.icon = DrawIcon(CaptureLook(Prototype(*item.object)));
    buttons[i]->Initialize(item, mirror);
  }
}

void SpawnMenuCategory::FlipButtons(float targetScale) {
  // Kept for `Draw`, which passes it to buttons that are made or refilled after this flip.
  mirror = targetScale;
  for (const CategoryData& view : categoryDatas)
    for (SpawnMenuButton* button : view.spawnMenuButtons) button->Flip(targetScale);
}

bool SpawnMenuCategory::IsEmpty() const {
  // Relies on `Draw` having switched off the grid of each category with nothing to show. With no
  // categories at all the result is true.
  return std::ranges::none_of(categoryDatas, [](const auto& view) { return view.spawnButtonsRoot->ActiveSelf(); });
}

void SpawnButtonKavitUnlockController::OnClick() { NomenklaturaController::UnlockKavits(); }

}  // namespace kavit
