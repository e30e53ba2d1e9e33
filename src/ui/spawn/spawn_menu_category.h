#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace kavit {

class ScrollView;
class SpawnMenuButton;
class Text;
struct Category;

class SpawnMenuHeadline final : public Component {
 public:
  Ref<Text> textField;

  void SetText(const std::string& text);
};

/// Draws one tab as headed grids of items. It reuses the widgets of the tab before.
class SpawnMenuCategory final : public Component {
 public:
  Ref<Object> containerRoot;
  Ref<ScrollView> scrollRect;
  const Template* headlinePrefab = nullptr;
  const Template* gridLayoutPrefab = nullptr;
  const Template* spawnMenuButtonPrefab = nullptr;
  const Template* spawnKavitButtonPrefab = nullptr;

  /// Items that have no icon yet are given one.
  void Initialize(const std::string& tabName, std::vector<Category>& categories, bool forceUpdate);
  /// Mirrors the items that are drawn, and those drawn later.
  void FlipButtons(float targetScale);

  const std::string& TabName() const { return currentCategoryName; }
  /// Whether the tab has nothing to show.
  bool IsEmpty() const;

 private:
  struct CategoryData {
    Ref<SpawnMenuHeadline> headline;
    Ref<Object> spawnButtonsRoot;
    std::vector<Ref<SpawnMenuButton>> spawnMenuButtons;
  };

  void Draw(Category& category, CategoryData& view);

  std::vector<CategoryData> categoryDatas;
  std::vector<Ref<Object>> spawnKavitButtons;
  std::string currentCategoryName;
  float mirror = 1;
};

/// On the button that stands in for a locked category's items.
class SpawnButtonKavitUnlockController final : public Component {
 public:
  void OnClick();
};

}  // namespace kavit
