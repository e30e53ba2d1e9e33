#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/builder/widget.h"

/// The themed widgets that screens are made of. builder/widget.h lists what can be said about each.
///
///     using namespace ui;
///     Build(canvas, Modal(Dialog("Settings", [&window] { window.Close(); }, {
///         Setting("Volume", SliderBar(0, 1, data.volume, [&data](float v) { data.volume = v; })),
///         ToggleRow("Bloom", data.bloom, [&data](bool on) { data.bloom = on; }),
///         Scroll(Column().Into(window.list)).Grow().WhenEmpty("No saves yet"),
///         ButtonRow({TextButton("Reset", reset).Danger(), TextButton("Done", done).Primary()}),
///     })));
///
/// An action lives as long as its widget, so it may capture by reference any component on an object above it. Actions
/// may be left out, and subscribed to later through `Into`. Icons are Material icons, by name.
namespace kavit::ui {

using Children = std::vector<Widget>;
using TextAction = std::function<void(const std::string&)>;

// Containers. They draw nothing and let pointers through.

Widget Row(Children children = {});
Widget Column(Children children = {});
/// Children lie over each other, each as large as the stack: pages, or a picture with a badge.
Widget Stack(Children children = {});
/// As many cells to a row as fit; they widen to fill it.
Widget Grid(Vec2 cellSize, Children children = {});
/// Equal columns, as high as the highest child.
Widget Grid(int columns, Children children = {});
/// A grid of `TileButton`s.
Widget TileGrid(Children children = {});
/// No layout: its children dock, fill, or are placed by code. It fills its parent unless given a size.
Widget Area(Children children = {});
/// Scrolls a column or grid down, or a row sideways. It is as large as its content until room runs out.
Widget Scroll(Widget content);
/// Pushes its neighbours apart.
Widget Spacer();
Widget Space(float length);
Widget Divider();

// Surfaces. They stop pointers.

/// A column on a dark, rounded panel.
Widget Panel(Children children = {});
/// A column on a lighter patch, for a group inside a panel.
Widget Card(Children children = {});
/// A row of buttons on a slim panel.
Widget Toolbar(Children children = {});
/// A centred panel with a title and a close button, which Esc works too. Without `onClose` it has no such button. It
/// never outgrows the screen: put what may be long in a `Scroll`.
Widget Dialog(std::string title, Action onClose, Children children);
/// A screen of its own: a title with a back button, which Esc works too, over a column.
Widget Page(std::string title, Action onBack, Children children);
/// Dims and blocks all behind `content`.
Widget Modal(Widget content, Action onClickOutside = {});

// Texts and pictures.

Widget Title(std::string text);
Widget Heading(std::string text);
/// One line.
Widget Label(std::string text = {});
/// Asks for its text once a frame.
Widget LiveLabel(std::function<std::string()> text);
/// Small and muted.
Widget Caption(std::string text = {});
/// Wraps.
Widget Paragraph(std::string text = {});
Widget Icon(std::string icon, float size = theme::kIconSize);
/// Keeps its proportions inside whatever size it is given. Blank while it has no sprite.
Widget Picture(Sprite sprite = {});
/// A rounded patch of colour.
Widget Swatch(Color color);
/// `Into` a `Ref<Image>` gives the bar, whose `fillAmount` is the progress.
Widget ProgressBar(std::function<float()> progress = {});

// Buttons.

Widget TextButton(std::string text, Action onClick = {});
/// `name` says what it does.
Widget IconButton(std::string icon, std::string name, Action onClick = {});
/// A square button around any content, such as a `Picture`.
Widget SquareButton(Widget content, std::string name, Action onClick = {});
/// A picture or icon over a caption.
Widget TileButton(Widget picture, std::string text, Action onClick = {});
/// A flat row of a menu or list, with its text at the left. `Add` puts more at its right end.
Widget ListButton(std::string text, Action onClick = {});
/// The buttons at the foot of a dialog, equally wide.
Widget ButtonRow(Children buttons);

// Values.

/// A text at the left and a control at the right, which is named after it.
Widget Setting(std::string text, Widget control);
/// A text with a switch at the right.
Widget ToggleRow(std::string text, bool isOn, std::function<void(bool)> onChange = {});
Widget CheckBox(std::string text, bool isOn, std::function<void(bool)> onChange = {});
/// One of several choices, of which its owner keeps exactly one on.
Widget RadioButton(std::string text, bool isOn, std::function<void(bool)> onChange = {});
Widget SliderBar(float min, float max, float value, std::function<void(float)> onChange = {});
/// A dropdown.
Widget Choice(std::vector<std::string> options, int chosen, std::function<void(int)> onChange = {});
/// Named after its placeholder.
Widget Field(std::string placeholder, std::string text = {}, TextAction onEndEdit = {});
/// A narrow field. Reading the number, or the sum, is up to the action.
Widget NumberField(std::string name, std::string text = {}, TextAction onEndEdit = {});
/// Reports after each letter.
Widget SearchField(std::string placeholder, TextAction onEdit = {});

}  // namespace kavit::ui
