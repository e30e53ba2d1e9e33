#pragma once

#include <functional>
#include <string>

#include "content/screens/screen_kit.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui.h"
#include "mods/editor/camera_movement_for_mod_menu.h"
#include "mods/editor/mod_menu_global_settings.h"

/// What the panels of the mod editor are made of.
namespace kavit::mod_editor {

using namespace ui;

inline ModMenuGlobalSettings& Editor() { return ModMenuGlobalSettings::Instance(); }
inline CameraMovementForModMenu& Stage() { return CameraMovementForModMenu::Instance(); }
inline Object& Part() { return *Editor().selectedObject; }

/// A value that a control shows anew in each frame, and changes.
template <class T>
struct Bound {
  std::function<T()> get;
  std::function<void(T)> set;
};

/// A field that outlives the control.
template <class T>
Bound<T> Bind(T& field) {
  return {[&field] { return field; }, [&field](T value) { field = value; }};
}

/// A step's panel: a sentence that says what to do here, over its controls.
Widget Tab(std::string advice, Children children);
/// Small, muted and wrapping.
Widget Hint(std::string text);
/// For a figure, the choice of the part that the panel is about.
Widget PartChoice();

/// Takes sums. Empty counts as 0, and what is no number changes nothing.
Widget Number(std::string name, Bound<float> value);
/// Takes sums too, and keeps within what a picture may have.
Widget PixelsPerUnitField(std::string name, Bound<float> value);
/// Two numbers, each after its caption, and named after `name` and that.
Widget NumberPair(const std::string& name, const char* first, const char* second, Bound<Vec2> value);
Widget BoundSlider(Vec2 range, Bound<float> value);
/// A slider for the usual range, beside a field that takes any number.
Widget SliderAndNumber(std::string name, Vec2 range, float step, Bound<float> value);
Widget Switch(std::string text, bool& field);
/// A patch of the colour, which opens the colour picker.
Widget ColorRow(std::string text, Color& field);
/// A button with the effect's name.
Widget EffectRow(std::string text, const Template* const& effect, Action choose);
/// A picture in a well.
Widget Thumbnail(std::function<Sprite()> sprite);
/// Opens the file chooser.
Widget PictureButton(std::string text, std::function<void(const Sprite&)> onPicked);

/// Such as "Top left".
std::string SideName(Vec2i side);
/// A dot on a view that drags a point, and may hold an icon or a number.
Widget Handle(std::string name, Color color, Bound<Vec2> point, Widget mark = {});
/// The same for a point of the selected part.
Widget PartHandle(std::string name, Color color, Bound<Vec2> point, Widget mark = {});
/// `widget`, with `overlay` covering the stage for as long as it is there.
Widget WithOverlay(const Widget& widget, const Widget& overlay);
/// Puts a `StageTool` on the stage, under a bar that says what to do and ends it.
void StartTool(const Widget& tool, std::string advice, std::string endText);

/// Opens a dialog over the editor. `content` may give the window components.
void OpenWindow(std::string name, const std::function<Widget(Object& window, Action close)>& content);

}  // namespace kavit::mod_editor
