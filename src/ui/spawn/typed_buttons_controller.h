#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

class Button;
class Image;
class Text;

/// The look of one tab's button.
struct TypeButton {
  std::string name;
  Sprite icon;
};

/// One tab's button.
class SpawnTypeButton final : public Component {
 public:
  Ref<Button> button;
  Ref<Image> image;
  Ref<Text> text;
  Event<int> OnButtonClick;

  void Initialize(const Sprite& sprite, int index, const std::string& name);
};

/// The spawn menu's strip of tabs, whose buttons become its children.
class TypedButtonsController final : public Component {
 public:
  const Template* buttonPrefab = nullptr;  ///< Its root carries a `SpawnTypeButton`.
  std::vector<TypeButton> buttonsInfo;     ///< In the order of the catalogue's tabs.
  Event<int> OnTypedButtonClick;

  /// Marks the tab that is shown.
  void Select(int index);

 private:
  void OnCreate() override;

  std::vector<Ref<SpawnTypeButton>> typedButtons;
};

}  // namespace kavit
