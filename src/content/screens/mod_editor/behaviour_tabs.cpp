#include "content/effects/breaking.h"
#include "content/screens/mod_editor/dialogs.h"
#include "content/screens/mod_editor/editor_kit.h"
#include "content/screens/mod_editor/tabs.h"
#include "core/body/properties.h"
#include "core/layers.h"
#include "mods/editor/stage_tools.h"
#include "people/head.h"
#include "people/pixel.h"
#include "props/breakable/breakable.h"

namespace kavit::mod_editor {
namespace {

// clang-format off
/// Floating is a layer: water lifts what is on it.
struct CanFloat {
  static Widget Toggle() {
    const bool floats = Part().Layer() == layer::kFloatingProp || Part().Layer() == layer::kFloatingBodyPart;
    return ToggleRow("Floats", floats, [](bool on) { Part().SetLayer(on ? layer::kFloatingProp : layer::kDefault); });
  }
};

/// While the button is held, the stage shows the selected part as hot as it gets.
struct GlowPreview {
  static Widget Button() {
    const auto preview = [](bool on) { return [on](const PointerEvent&) { Stage().showsGlow = on; }; };
    return TextButton("Hold to see it hot").WithIcon("whatshot").OnPress(preview(true), preview(false));
  }
};

/// Whether the part glows when hot, and where: its glow map.
struct AddGlowSettings {
  static Widget Card(Properties& part) {
    return ui::Card({
        Switch("Glows when hot", part.canGlow),
        Column({
            Hint("It glows where its glow map is opaque. For all over, choose its own picture."),
            Row({
                Thumbnail([&part] { return Sprite(part.meltMap); }),
                PictureButton("Choose a glow map", [&part](const Sprite& picture) { SetGlowMap(part.Owner(), picture); }).Grow(),
            }),
            GlowPreview::Button(),
        }).ShowWhen([&part] { return part.canGlow; }),
    }).Gap(theme::kSmallGap);
  }
};

void ChooseEyes(Pixel& face) {
  Editor().Select(&face.Owner());
  Stage().Show(Rect::Around(face.Owner().Position(), face.firstSprite.Size()));
  StartTool(Widget("Eye picker").With<BlinkScript>([&face](BlinkScript& tool) {
    tool.pixel = face;
    tool.color = theme::kAccent;
  }), "Click each pixel of the eyes. Click it again to take it back.", "Done");
}

/// How hard a breakable part is, and what is left of it.
struct BreakableScriptSettings {
  static Widget Card(BreakableBase& script) {
    const Action chooseEffect = [&script] {
      OpenEffectSelect(EffectSelectorSettings{
          .title = "Break effect", .effects = {&kSplinters, &kGlints, &kCrumbs, &kSpill}, .chosen = script.onDestroyEffect,
          .color = script.paintColor.WithAlpha(1),
          .onApply = [&script](const Template* effect, Color color) {
            script.onDestroyEffect = effect;
            script.paintColor = color;
          },
      });
    };
    return ui::Card({
        Heading("Breakable"),
        SliderAndNumber("Break force", {1, 100}, 1, Bind(script.breakForce)),
        SliderAndNumber("Health", {1, 500}, 1, Bind(script.health)),
        EffectRow("Break effect", script.onDestroyEffect, chooseEffect),
    });
  }
};

/// Offers a script that the part has not got yet. The tab is made anew for the part, which shows its settings then.
struct AddScriptButton {
  static Widget Breakable() {
    return TextButton("Breakable", [] {
      Part().Add<kavit::Breakable>();
      Editor().Select(&Part());
    }).WithIcon("add");
  }
};

/// The scripts of the part: the settings of those it has, or the offer of one.
struct GetScritpsInObject {
  static Widget Scripts() {
    auto* breakable = Part().Get<BreakableBase>();
    return breakable ? BreakableScriptSettings::Card(*breakable) : AddScriptButton::Breakable();
  }
};

}  // namespace

const Template kBehaviourTab{"Behaviour tab", [](Scene& scene) -> Object& {
  auto& part = Part().Require<Properties>();
  Stage().ShowAll();
  return Build(scene, Tab("What fire, water and heat do to it.", {
      PartChoice(), Card({Switch("Burns", part.canBurn), CanFloat::Toggle()}).Gap(0), AddGlowSettings::Card(part),
  }));
}};

const Template kFaceTab{"Face tab", [](Scene& scene) -> Object& {
  Object& head = *Editor().Parts().front();
  auto& face = head.Require<Pixel>();
  const auto count = [&face] { return "Pixels marked as eyes: " + std::to_string(face.targetPixels.size()); };
  return Build(scene, Tab("In a blink, the pixels of the eyes take the colour of the eyelids.", {
      Card({
          Switch("Blinks", face.canBlink),
          TextButton("Mark the eyes", [&face] { ChooseEyes(face); }).WithIcon("visibility"),
          LiveLabel(count).FontSize(theme::kCaptionSize).Muted(),
          ColorRow("Eyelid colour", face.targetColor),
      }).Gap(theme::kSmallGap),
      Card({ColorRow("Blood colour", head.Require<Head>().color)}),
  }));
}};

const Template kScriptsTab{"Scripts tab", [](Scene& scene) -> Object& {
  return Build(scene, Tab("Scripts can be tried out here, but a mod's file has no place for them: they are not saved.", {
      GetScritpsInObject::Scripts(),
  }));
}};
// clang-format on

}  // namespace kavit::mod_editor
