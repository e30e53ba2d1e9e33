/*
 * Lets the player step through effects and see them play on the edited thing before one is
 * applied. A separate stage with its own camera renders into a texture, and the dialog shows that
 * texture as a picture. `EffectSelect` keeps the current choice and colour, and nothing reaches
 * the caller until the apply button runs `onApply`.
 */
#include "content/screens/mod_editor/dialogs.h"
#include "content/screens/mod_editor/editor_kit.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "mods/editor/effect_select.h"
#include "mods/editor/open_builder_prefab.h"

namespace kavit::mod_editor {
namespace {

constexpr Vec2i kPreviewPixels{720, 400};
// Smallest and largest orthographic size, which are the ends of the "Distance" slider.
constexpr Vec2 kViewSizes{0.3f, 3};

/// A corner of the world, which the editor's panels hide, with the thing's picture and a camera on it.
Camera& AddPreviewStage(Object& window, EffectSelect& chooser, Vec2 origin) {
  Object& stage = CurrentScene().Create("Effect preview");
  // The stage is created in the scene and not inside the window, so the window has to own it for
  // both to go together.
  window.Add<OwnedWidget>().widget = stage;
  // Moved by the negative origin, so that the chosen point lies at the stage's centre, where
  // "Effects" sits. An origin of {0.5, 0.1} puts the picture at {-0.5, -0.1}.
  auto& picture = stage.AddChild("Thing", -origin).Add<SpriteRenderer>();
  picture.sprite = Part().Require<SpriteRenderer>().sprite;
  picture.sortingLayer = SortingLayer::BackGroundItem;
  chooser.effectTransform = stage.AddChild("Effects");

  auto& camera = stage.Add<Camera>();
  camera.targetTexture = MakeTexture(kPreviewPixels.x, kPreviewPixels.y, theme::kWell.ToBytes(), TextureFilter::Linear);
  camera.backgroundColor = theme::kWell;
  // Fits the view to the picture's width: 2 units give 1.4, 0.5 is raised to 0.7 and 6 is cut to
  // 3. The result lies within the slider's range.
  camera.orthographicSize = Clamp(picture.sprite.Size().x * 0.7f, 0.7f, kViewSizes.y);
  return camera;
}

}  // namespace

// clang-format off
void OpenEffectSelect(const EffectSelectorSettings& choice) {
  OpenWindow("Effect chooser", [&](Object& window, const Action& close) {
    auto& chooser = window.Add<EffectSelect>();
    Camera& camera = AddPreviewStage(window, chooser, choice.origin);
    chooser.effects = choice.effects;
    // The null entry stands for "No effect". It goes in before `FindEffectIndex`, since inserting
    // it later would shift the index found.
    chooser.effects.insert(chooser.effects.begin(), nullptr);
    // Without a colour the row is left out below, yet `onApply` still receives white, which such
    // callers can ignore.
    chooser.color = choice.color.value_or(kWhite);
    chooser.FindEffectIndex(choice.chosen);
    // `onApply` is copied because `choice` is the caller's and may be gone by the click. It runs
    // before `close`, while the chooser in the window still exists.
    const Action apply = [&chooser, close, onApply = choice.onApply] {
      onApply(chooser.Chosen(), chooser.color);
      close();
    };
    return Dialog(choice.title, close, {
        Picture(Sprite(camera.targetTexture)).Height(364),
        Row({
            IconButton("chevron_left", "Previous effect", [&chooser] { chooser.PreviousEffect(); }),
            LiveLabel([&chooser] { return chooser.Chosen() ? chooser.Chosen()->name : "No effect"; }).Bold().Centered().Grow(),
            IconButton("chevron_right", "Next effect", [&chooser] { chooser.NextEffect(); }),
        }),
        Setting("Distance", SliderBar(kViewSizes.x, kViewSizes.y, camera.orthographicSize, Bind(camera.orthographicSize).set)),
        choice.color ? ColorRow("Effect colour", chooser.color) : Widget(),
        ButtonRow({TextButton("Cancel", close), TextButton("Use effect", apply).Primary()}),
    }).Gap(theme::kSmallGap);
  });
}
// clang-format on

}  // namespace kavit::mod_editor
