/*
 * Builds the panel that edits a mod's name, menu tab, category and icon, and writes straight into
 * the editor's global settings. `GetModFileInfo` sits on the tab and receives the two dropdowns,
 * which start without options. The field for an own category folds in and out by a check made in
 * each frame, so it follows the category however that changes.
 */
#include "content/screens/mod_editor/editor_kit.h"
#include "content/screens/mod_editor/tabs.h"
#include "engine/strings.h"
#include "engine/widgets/controls/dropdown.h"
#include "mods/editor/get_mod_file_info.h"
#include "mods/editor/textures.h"
#include "mods/packing/mod_content.h"
#include "ui/menus/input_check.h"
#include "ui/motion/open_tweens.h"

namespace kavit::mod_editor {
namespace {

// Falls back to the default while no icon is chosen. The thumbnail calls this in each frame, so
// `ChooseIcon` has no picture to refresh.
Sprite ShownIcon() { return Editor().iconSprite ? Editor().iconSprite : ModContent::Instance().defaultIconSprite; }

void ChooseIcon(const Sprite& icon) {
  Editor().iconSprite = icon;
  Textures::Instance().setIcon = false;
}

// clang-format off
/// The field of the category that the player names, which unfolds while the category is "Custom".
struct CustomCategoryDropDown {
  static Widget Field() {
    const Widget field = ui::Field("Own category", Editor().customCategory).With<InputFieldFoolTest>([](InputFieldFoolTest& name) {
      // Stored in lower case, so "My Guns" is kept as "my guns".
      name.onChanged.Subscribe(name, [](const std::string& text) { Editor().customCategory = LowerCase(text); });
    });
    return Widget("Fold").Add({Setting("Own category", field).Dock(Side::Top, 0).FillWidth()}).Height(0).Clip().With<SmoothOpen>([](SmoothOpen& fold) {
      fold.targetSize = {0, theme::kControlHeight};
      fold.customLerpSpeed = true;
      fold.lerpTime = 0.12f;
      // Child 0 is the setting added above, so anything put in front of it would be deactivated in
      // its place.
      fold.deactivatedObject = fold.Owner().Child(0);
    }).EveryFrame([](Object& row) {
      auto& fold = row.Require<SmoothOpen>();
      Editor().category == GetModFileInfo::kCustom ? fold.Open() : fold.Close();
    });
  }
};

}  // namespace

const Template kDetailsTab{"Details tab", [](Scene& scene) -> Object& {
  Object& tab = scene.Create();
  // The form must exist before the widgets are described, since the dropdowns are bound into its
  // fields.
  auto& form = tab.Add<GetModFileInfo>();
  auto& editor = Editor();
  Tab("How it appears in the spawn menu. Its file gets the same name.", {
      Setting("Mod name", Field("Mod name", editor.fileName).OnEdit(Bind(editor.fileName).set)),
      Setting("Menu tab", Choice({}, 0).Into(form.typeDropdown)),
      Setting("Category", Choice({}, 0).Into(form.categoryDropdown)),
      CustomCategoryDropDown::Field(),
      Row({Thumbnail(ShownIcon), PictureButton("Choose an icon", ChooseIcon).Grow()}),
  }).BuildOn(tab);
  Stage().ShowScale();
  return tab;
}};
// clang-format on

}  // namespace kavit::mod_editor
