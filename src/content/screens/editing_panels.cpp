/*
 * Builds the save dialog, the editors for transform and layer, and the cross that resizes a thing.
 * Each recipe adds the component that does the work to the root, lets the widgets fill its fields
 * or point back to it, and sends the buttons to its methods. The two editors share `BuildEditor`,
 * while the save dialog is modal. The cross consists of bars and knobs, whose `SizerStretch`
 * components all refer to the one `SetUIObjectPos` on the root.
 */
#include "content/screens/editing_panels.h"

#include "core/editing/layer_menu.h"
#include "core/editing/resize_cross.h"
#include "core/editing/set_object_transform.h"
#include "engine/scene/scene.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/ui.h"
#include "saves/scene/save_file_name_apply.h"
#include "ui/windows/tutorial.h"

namespace kavit {
namespace {

using namespace ui;

constexpr int kLongestSaveName = 60;
constexpr float kEditorWidth = 568;
// The cross is drawn in the units of its bars.
constexpr float kCrossScale = 2, kBarThickness = 3, kKnobSize = 30, kCornerReach = 52;

// clang-format off
/// Builds `root` as a small dialog that pops up, and leaves the scene in reach.
void BuildEditor(Object& root, std::string title, Children rows) {
  // `Tutorial` serves here as the pop-up behaviour, so the dialog closes through its `Close` and
  // does not destroy the root directly.
  auto& popUp = root.Add<Tutorial>();
  popUp.lerpTime = 0.15f;
  Dialog(std::move(title), [&popUp] { popUp.Close(); }, std::move(rows)).Width(kEditorWidth).BuildOn(root);
}

// The references must be fields of a component that outlives this call, because the text fields
// are stored in them when the row is built.
Widget Pair(std::string name, Ref<TextField>& x, Ref<TextField>& y) {
  return Row({
      Label(name).Grow(),
      Caption("x"), NumberField(name + " x").Width(120).Into(x),
      Caption("y"), NumberField(name + " y").Width(120).Into(y),
  }).Gap(12);
}

Widget Knob(std::string name, std::string icon, Color color = theme::kAccent) {
  // Rounding by half the size makes the knob a circle. Its click action is empty; the knob that
  // ends the resizing sets one of its own afterwards.
  return Stack({Icon(std::move(icon), 20).Ink(theme::kTextOnAccent)}).Name(std::move(name))
      .Background(color, kKnobSize / 2).Size(kKnobSize, kKnobSize).OnClick({});
}

Widget Stretches(const Widget& knob, SetUIObjectPos& cross, bool vertical, bool bothSides) {
  return knob.With<SizerStretch>([&cross, vertical, bothSides](SizerStretch& stretch) {
    stretch.setUIObjectPos = cross;
    // This is the "Axes" widget, so that has to remain the first child of the cross.
    stretch.mainObjectRectTransform = cross.Owner().Child(0)->Get<RectTransform>();
    // A knob on a bar has that bar as its parent and stretches it. The corner knob is a direct
    // child of the axes and has no bar, so `mainRect` stays unset.
    if (!bothSides) stretch.mainRect = stretch.Owner().Parent()->Get<RectTransform>();
    stretch.vertical = vertical;
    stretch.bothSides = bothSides;
  });
}

/// From the middle of the cross upwards or to the right. A tap on the bar reaches the thing behind it.
Widget Bar(SetUIObjectPos& cross, bool vertical) {
  // `along` is half a unit in the direction of the bar. For the vertical bar it is (0, 0.5), so
  // doubling it gives (0, 1) and the size becomes (`kBarThickness`, `kRestLength`): the maximum
  // fills in the thickness where the product is zero.
  const Vec2 along = vertical ? Vec2(0, 0.5f) : Vec2(0.5f, 0);
  const Vec2 size = glm::max(2.0f * along * SizerStretch::kRestLength, kBarThickness);
  // The anchor of the vertical bar's knob is (0.5, 1), the middle of its upper end, so the knob
  // stays at the tip when the length changes.
  const Widget knob = (vertical ? Knob("Stretch height", "swap_vert") : Knob("Stretch width", "swap_horiz"))
      .Set<RectTransform>([along](RectTransform& rect) { rect.anchorMin = rect.anchorMax = 0.5f + along; });
  // The pivot lies at the opposite end from the knob, at (0.5, 0) for the vertical bar. That end
  // rests on the middle of the cross, and the bar lengthens only away from it.
  return Widget("Bar").Background(theme::kAccent, kBarThickness / 2).Size(size.x, size.y)
      .Set<Image>([](Image& bar) { bar.catchesPointer = false; })
      .Set<RectTransform>([along](RectTransform& rect) { rect.pivot = 0.5f - along; })
      .Add({Stretches(knob, cross, vertical, false)});
}

}  // namespace

const Template kSaveDialog{"Save dialog", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& dialog = root.Add<SaveFileNameApply>();
  const Action cancel = [&root] { root.Destroy(); };
  // Only cancelling destroys the dialog here; "Save" leaves what follows to `ApplySave`. The least
  // height of the note keeps the buttons from moving when its text comes and goes.
  Modal(Dialog("Name your save", cancel, {
      Field("Name").Into(dialog.text).Set<TextField>([](TextField& field) { field.characterLimit = kLongestSaveName; }),
      LiveLabel([&dialog] { return dialog.Note(); }).FontSize(theme::kCaptionSize).Ink(theme::kAccent).MinHeight(32),
      ButtonRow({TextButton("Cancel", cancel), TextButton("Save", [&dialog] { dialog.ApplySave(); }).Primary()}),
  })).BuildOn(root);
  return root;
}};

const Template kTransformEditor{"Transform editor", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& editor = root.Add<SetObjectTransform>();
  // The fields have no callbacks of their own, so what is typed waits until "Apply" calls
  // `UpdateTransform`.
  BuildEditor(root, "Transform", {
      Pair("Position", editor.xPosInputField, editor.yPosInputField),
      Pair("Scale", editor.xScaleInputField, editor.yScaleInputField),
      Setting("Angle", NumberField("Angle").Width(120).Into(editor.rotationInputField)),
      ButtonRow({TextButton("Apply", [&editor] { editor.UpdateTransform(); }).Primary()}),
  });
  return root;
}};

const Template kLayersEditor{"Layer menu", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& menu = root.Add<LayerMenu>();
  // Each button carries its own layer and passes it on at once, so this editor needs no "Apply".
  // All three start unselected.
  const auto choice = [&menu](std::string text, SortingLayer layer) {
    return RadioButton(std::move(text), false, [&menu, layer](bool) { menu.ChangeData(layer); });
  };
  BuildEditor(root, "Layer", {
      choice("In front", SortingLayer::FrontGroundItem).Into(menu.frontToggle),
      choice("Default", SortingLayer::Default).Into(menu.defaultToggle),
      choice("Behind", SortingLayer::BackGroundItem).Into(menu.backToggle),
  });
  return root;
}};

const Template kResizeCross{"Resize cross", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& cross = root.Add<SetUIObjectPos>();
  cross.openScale = kCrossScale;
  // Axes and cross have no size, so both bars start from a single point and the offsets of the two
  // corner knobs are measured from it.
  const Widget axes = Widget("Axes").Size(0, 0).Add({
      Bar(cross, true),
      Bar(cross, false),
      Stretches(Knob("Stretch both", "open_in_full").Offset(kCornerReach, kCornerReach), cross, false, true),
      Knob("Done resizing", "check", theme::kText).Offset(-kCornerReach, kCornerReach).OnClick([&cross] { cross.Close(); }),
  });
  Widget("Cross").Size(0, 0).Add({axes}).BuildOn(root);
  return root;
}};
// clang-format on

}  // namespace kavit
