#pragma once

#include <set>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

class Image;
class RectTransform;
class Text;
struct AchievementState;

/// Shows one achievement: as a pop-up, or as an item of the list.
class AchievementLogController final : public Component {
 public:
  Ref<Text> achName;
  Ref<Text> achText;  ///< May be missing.
  Ref<Image> achIcon;
  Ref<RectTransform> panel;  ///< What slides, in a pop-up.

  /// Without an icon, it keeps the one that it has.
  void Init(const Sprite& iconSprite, const std::string& name, const std::string& text);
  /// Slides in from the right, rests, slides out and destroys its object.
  void ShowAnimated();
};

/// The achievements that have been earned and announced, and how many there are to earn.
class AchievementList final : public Component {
 public:
  Ref<Text> achievementCountText;
  Ref<Object> achievementListContainer;
  const Template* itemTemplate = nullptr;  ///< Its root has an `AchievementLogController`.

  /// Looking at the list is an achievement too.
  void OnOpened();
  void CheckNewAchievements();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void AddItem(const AchievementState& state);

  std::set<std::string> createdAchievementItems;
};

}  // namespace kavit
