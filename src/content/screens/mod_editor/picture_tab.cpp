/*
 * Builds the picture step of the mod editor, where the selected part gets its picture and its
 * scale. A chosen PNG goes through Use, which either sets it on the part at once or hands it over
 * as a sheet and opens the cutter; a built-in picture is set at once. The controls keep no copy of
 * the state: they read and write the shared Textures, so the thumbnails, the slider and the number
 * field agree. Changes made here are followed by ShowScale on the stage.
 */
#include <fmt/format.h>

#include "content/screens/mod_editor/dialogs.h"
#include "content/screens/mod_editor/editor_kit.h"
#include "content/screens/mod_editor/tabs.h"

namespace kavit::mod_editor {
namespace {

void Use(const Sprite& picture, MultipleTextureSelectMode mode) {
  auto& textures = Textures::Instance();
  // Only a living figure with the one-sheet switch on takes this way. The sheet is handed over
  // before the cutter opens for the same layer, and the part's own picture is not set here.
  if (Editor().IsLiving() && textures.setMultipleTexture) {
    textures.TakeSheet(picture, mode);
    return OpenCutter(mode);
  }
  textures.SetTexture(picture, mode);
  Stage().ShowScale();
}

/// A ready picture becomes that of the selected part.
struct ChangePreviewObjectSprite {
  // Ready pictures skip the sheet, even when the one-sheet switch is on, and go to the main layer
  // alone.
  static void Change(const Sprite& picture) {
    Textures::Instance().SetTexture(picture, kMainTexture);
    Stage().ShowScale();
  }
};

void ChooseBuiltIn() { OpenTextureLibrary(ChangePreviewObjectSprite::Change); }

// clang-format off
Widget Layer(std::string buttonText, MultipleTextureSelectMode mode) {
  // The button shows only while this layer holds a sheet, so the cutter can be reopened without
  // choosing the file again.
  const Widget cutAgain = IconButton("content_cut", "Cut again", [mode] { OpenCutter(mode); }).Size(theme::kControlHeight, theme::kControlHeight)
      .ShowWhen([mode] { return bool(Textures::Instance().sheets[mode]); });
  const Widget choose = PictureButton(std::move(buttonText), [mode](const Sprite& picture) { Use(picture, mode); }).Grow();
  return Row({Thumbnail([mode] { return Textures::PictureOf(Part(), mode); }), mode == kMainTexture ? choose.Primary() : choose, cutAgain});
}

/// The size of the picture in the world, as pixels to a metre. The slider is logarithmic, and runs from small to large.
struct SetTexturePixelsPerUnit {
  static Widget Card() {
    const Bound<float> scale{[] { return Textures::Instance().PixelsPerUnit(); }, [](float value) {
      Textures::Instance().SetPixelsPerUnit(value);
      Stage().ShowScale();
    }};
    // The sign is turned because fewer pixels to a metre make a larger picture. At 100 the slider
    // stands at -4.61; moved to -3.91 it gives exp(3.91), about 50, which doubles the picture.
    // Equal steps thus scale by equal factors. The logarithm needs a scale above zero.
    const Bound<float> size{[scale] { return -std::log(scale.get()); }, [scale](float value) { scale.set(std::exp(-value)); }};
    const auto measure = [] {
      const Sprite& picture = Textures::PictureOf(Part(), kMainTexture);
      return fmt::format("{} × {} pixels, {:.2f} × {:.2f} m", picture.rect.width, picture.rect.height, picture.Size().x, picture.Size().y);
    };
    return ui::Card({
        Row({Label("Size").Bold().Grow(), LiveLabel(measure).FontSize(theme::kCaptionSize).Muted()}),
        BoundSlider({-std::log(Textures::kMostPixelsPerUnit), -std::log(Textures::kFewestPixelsPerUnit)}, size).Name("Size"),
        Setting("Pixels per metre", PixelsPerUnitField("Pixels per metre", scale)),
    }).Gap(theme::kSmallGap);
  }
};

}  // namespace

const Template kPictureTab{"Picture tab", [](Scene& scene) -> Object& {
  auto& textures = Textures::Instance();
  const Widget builtIn = TextButton("Built-in pictures", ChooseBuiltIn).WithIcon("collections");
  Stage().ShowScale();
  // This is asked once, when the tab is built, so the layout suits the kind of thing being edited
  // at that moment. Anything not living gets the main layer alone and no choice of parts.
  if (!Editor().IsLiving()) {
    return Build(scene, Tab("Choose a PNG of up to 1024 × 1024 pixels. Draw it from the side, facing right, on a transparent ground.", {
        Layer("Choose a picture", kMainTexture), builtIn, Switch("Use it as the icon too", textures.setIcon), SetTexturePixelsPerUnit::Card(),
    }));
  }
  return Build(scene, Tab("A figure has three layers: wounds lay bare the flesh, and then the bone.", {
      Switch("Cut all parts from one sheet", textures.setMultipleTexture),
      Layer("Choose the skin", kMainTexture), Layer("Choose the flesh", kSecondTexture), Layer("Choose the bone", kThirdTexture),
      PartChoice(), builtIn, Switch("Use the head as the icon", textures.setIcon), SetTexturePixelsPerUnit::Card(),
  }));
}};
// clang-format on

}  // namespace kavit::mod_editor
