#include "content/screens/mod_editor/editor_kit.h"
#include "content/screens/mod_editor/tabs.h"
#include "engine/strings.h"
#include "engine/widgets/controls/dropdown.h"
#include "mods/editor/get_mod_file_info.h"
#include "mods/editor/textures.h"
#include "mods/packing/mod_content.h"

namespace kavit::mod_editor {
namespace {

Sprite ShownIcon() { return Editor().iconSprite ? Editor().iconSprite : ModContent::Instance().defaultIconSprite; }

void ChooseIcon(const Sprite& icon) {
  Editor().iconSprite = icon;
  Textures::Instance().setIcon = false;
}

}  // namespace

// clang-format off
const Template kDetailsTab{"Details tab", [](Scene& scene) -> Object& {
  Object& tab = scene.Create();
  auto& form = tab.Add<GetModFileInfo>();
  auto& editor = Editor();
  Tab("How it appears in the spawn menu. Its file gets the same name.", {
      Setting("Mod name", Field("Mod name", editor.fileName).OnEdit(Bind(editor.fileName).set)),
      Setting("Menu tab", Choice({}, 0).Into(form.typeDropdown)),
      Setting("Category", Choice({}, 0).Into(form.categoryDropdown)),
      Setting("Own category", Field("Own category", editor.customCategory).OnEdit([&editor](const std::string& text) {
        editor.customCategory = LowerCase(text);
      })).ShowWhen([&editor] { return editor.category == GetModFileInfo::kCustom; }),
      Row({Thumbnail(ShownIcon), PictureButton("Choose an icon", ChooseIcon).Grow()}),
  }).BuildOn(tab);
  Stage().ShowScale();
  return tab;
}};
// clang-format on

}  // namespace kavit::mod_editor
