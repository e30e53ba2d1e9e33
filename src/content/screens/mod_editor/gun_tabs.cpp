/*
 * Holds the panels for marker points, firing numbers and shot effects. Each is a template that
 * looks up the selected part when it is built and binds its controls directly to that part's
 * fields, so edits take effect at once and there is nothing to commit. A marker's row and its
 * handle on the stage share one position binding. Effects and sounds go through dialogs that write
 * back into the gun when applied.
 */
#include "content/screens/mod_editor/dialogs.h"
#include "content/screens/mod_editor/editor_kit.h"
#include "content/screens/mod_editor/tabs.h"
#include "content/screens/mod_screens.h"
#include "core/body/properties.h"
#include "engine/audio/audio_source.h"
#include "machines/weapons/guns/gun.h"
#include "mods/editor/point_settings.h"
#include "mods/packing/mod_content.h"

namespace kavit::mod_editor {
namespace {

struct PointLook {
  std::string text, icon;
  Color color;
  // When false, the row gets a plain label instead of a switch, so the point cannot be removed
  // there.
  bool isOptional = true;
};

// A gun may lack the marker, and the effect preview is then centred on the thing's own origin.
Vec2 PlaceOf(const Object* point) { return point ? point->LocalPosition() : Vec2(0); }

// clang-format off
Widget PointRow(const PointSettings& point, const PointLook& look) {
  // Copies `point` into the callbacks, which outlive this call. Whatever it refers to must live as
  // long as the row.
  const Bound<Vec2> position{[=] { return point.Position(); }, [=](Vec2 to) { point.MoveTo(to); }};
  // Checked again for the number fields and for the handle, so switching the point off hides both.
  const Condition exists = [=] { return point.Exists(); };
  const Widget title = look.isOptional ? ToggleRow(look.text, point.Exists(), [=](bool on) { point.SetExists(on); }) : Label(look.text);
  const Widget row = Card({
      Row({Icon(look.icon).Ink(look.color), title.Grow()}).MinHeight(theme::kControlHeight),
      NumberPair(point.Name(), "X", "Y", position).ShowWhen(exists),
  }).Gap(0).Padding({theme::kGap, theme::kGap, theme::kSmallGap, theme::kGap});
  // The same binding feeds the fields and the handle. Dragging therefore changes the numbers, and
  // typing moves the handle.
  return WithOverlay(row, Area({PartHandle(point.Name(), look.color, position, Icon(look.icon, 24)).ShowWhen(exists)}));
}

/// Where a hand holds a prop or a gun. With the switch off it cannot be picked up.
struct AddGrabTransform {
  static Widget Panel(Properties& thing) {
    return PointRow({Part(), thing.grabTransform, "Grip", &thing.canBeTaken}, {"A hand holds it here", "pan_tool", Color::Hex(0xa9d86a)});
  }
};

struct AddMuzzleFlashTransform {
  static Widget Panel(Gun& gun) {
    return PointRow({Part(), gun.muzzleFlashTransform, "Muzzle"}, {"Flashes here", "flare", Color::Hex(0xffc845)});
  }
};

struct AddShellTransform {
  static Widget Panel(Gun& gun) {
    return PointRow({Part(), gun.particle, "Shell port"}, {"Throws shells from here", "eject", Color::Hex(0xa5e3f5)});
  }
};

/// Every gun has one, so it has no switch.
struct AddBulletTransform {
  static Widget Panel(Gun& gun) {
    return PointRow({Part(), gun.bulletTrowerPos, "Bullet point"}, {"Bullets start here", "gps_fixed", Color::Hex(0xe0483e), false});
  }
};

/// The numbers of a gun. The fields take any number, the sliders the usual range.
struct SetFirearmsSettings {
  static Children Fields(Gun& gun) {
    // The slider and field work on floats while the gun counts whole bullets. The cast drops the
    // fraction, so a typed 2.7 is stored as 2 and the field then shows 2.
    const Bound<float> bullets{[&gun] { return float(gun.bulletsPerShot); }, [&gun](float count) { gun.bulletsPerShot = int(count); }};
    return {
        SliderAndNumber("Damage", {0, 800}, 5, Bind(gun.damage)),
        SliderAndNumber("Penetration", {0, 600}, 2, Bind(gun.penetration)),
        SliderAndNumber("Bullets per shot", {1, 20}, 1, bullets),
        SliderAndNumber("Seconds between shots", {0.02f, 2}, 0.02f, Bind(gun.shootingDelay)),
        SliderAndNumber("Recoil (below 0 kicks back)", {-1000, 0}, 10, Bind(gun.recoil)),
        SliderAndNumber("Spread in degrees", {0, 30}, 0.5f, Bind(gun.spread)),
        SliderAndNumber("Heat from each shot", {0, 20}, 0.5f, Bind(gun.temperatureAddition)),
        SliderAndNumber("Push on what it hits", {0, 10}, 0.1f, Bind(gun.bulletHitForce)),
    };
  }
};

// Passes the current flash colour, which makes the dialog show a colour row, and stores effect and
// colour together. Cancelling leaves both as they were.
void ChooseFlash(Gun& gun) {
  OpenEffectSelect(EffectSelectorSettings{
      .title = "Muzzle flash", .effects = ModContent::Instance().muzzleFlashEffects, .chosen = gun.muzzle,
      .color = gun.muzzleFlashColor, .origin = PlaceOf(gun.muzzleFlashTransform),
      .onApply = [&gun](const Template* effect, Color color) {
        gun.muzzle = effect;
        gun.muzzleFlashColor = color;
      },
  });
}

// Leaves `color` empty, so the dialog shows no colour row, and its callback ignores the colour it
// is handed.
void ChooseShell(Gun& gun) {
  OpenEffectSelect(EffectSelectorSettings{
      .title = "Shell", .effects = ModContent::Instance().shellEffects, .chosen = gun.particleSys, .origin = PlaceOf(gun.particle),
      .onApply = [&gun](const Template* effect, Color) { gun.particleSys = effect; },
  });
}

// Binds the source's own clip, so the source must outlive the picker.
void ChooseSound(AudioSource& source) { OpenAudioPicker(*Editor().mainCanvas, source.clip, Bind(source.clip).set); }

}  // namespace

const Template kPointsTab{"Points tab", [](Scene& scene) -> Object& {
  auto& thing = Part().Require<Properties>();
  // `Get` is used because a prop has no gun and then shows the grip row alone. `Require` above
  // demands `Properties` of whatever is selected.
  auto* gun = Part().Get<Gun>();
  Children rows{AddGrabTransform::Panel(thing)};
  if (gun) rows.insert(rows.end(), {AddMuzzleFlashTransform::Panel(*gun), AddShellTransform::Panel(*gun), AddBulletTransform::Panel(*gun)});
  Stage().ShowSelected();
  return Build(scene, Tab("Drag each marker to its place on the picture.", rows));
}};

// Needs a `Gun` on the selected part, so this tab belongs only in the firearm's list of steps. The
// same holds for the effects tab.
const Template kFiringTab{"Firing tab", [](Scene& scene) -> Object& {
  return Build(scene, Tab("The game's pistol has a damage of 180 and a penetration of 30. The fields take any number.",
                          SetFirearmsSettings::Fields(Part().Require<Gun>())));
}};

const Template kEffectsTab{"Effects tab", [](Scene& scene) -> Object& {
  auto& gun = Part().Require<Gun>();
  return Build(scene, Tab("How a shot looks and sounds. A flash or a shell needs its marker, under \"Points\".", {
      EffectRow("Muzzle flash", gun.muzzle, [&gun] { ChooseFlash(gun); }),
      ColorRow("Flash colour", gun.muzzleFlashColor),
      EffectRow("Shell", gun.particleSys, [&gun] { ChooseShell(gun); }),
      ColorRow("Bullet colour", gun.bulletColor),
      TextButton("Shot sound", [&gun] { ChooseSound(*gun.shootSound); }).WithIcon("volume_up"),
  }));
}};
// clang-format on

}  // namespace kavit::mod_editor
