#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/platform/input_event.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout/align.h"
#include "engine/widgets/pointer/pointer_event.h"
#include "engine/widgets/theme.h"

namespace kavit::ui {

using Action = std::function<void()>;
using Condition = std::function<bool()>;
using PointerAction = std::function<void(const PointerEvent&)>;

enum class Side { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The description of a widget: a cheap value, which `Build` turns into objects. Each method returns a changed copy.
class [[nodiscard]] Widget {
 public:
  /// Nothing. Containers skip it, so `condition ? TextButton(...) : Widget()` works.
  Widget();
  /// An object of that name with a rectangle that fits its content.
  explicit Widget(std::string name);
  Widget(const Widget&);
  Widget& operator=(const Widget&);
  ~Widget();

  explicit operator bool() const { return last != nullptr; }

  // Size. By default a widget is as large as its content, and as wide as the column that it is in.

  Widget Width(float width) const;
  Widget Height(float height) const;
  Widget Size(float width, float height) const;
  Widget MinWidth(float width) const;
  Widget MinHeight(float height) const;
  Widget MaxWidth(float width) const;
  Widget MaxHeight(float height) const;
  /// Takes the spare room along its row or column. Several of equal weight come out equal.
  Widget Grow(float weight = 1) const;
  /// Takes all the room that there is. The margin counts only outside rows and columns, or when docked.
  Widget Fill(float margin = 0) const;
  Widget FillWidth(float margin = 0) const;
  Widget FillHeight(float margin = 0) const;

  // Place. Outside a row, column, stack or grid, a widget is centred.

  /// Leaves the flow and keeps to a side or corner of its parent. Follow with `FillWidth` or `FillHeight` for a bar.
  Widget Dock(Side side, float margin = theme::kMargin) const;
  /// Leaves the flow and lies over all of its parent.
  Widget Cover(float margin = 0) const;
  /// Shifts it from where it would be; y is up.
  Widget Offset(float x, float y) const;

  // Rows, columns, stacks, grids, and the panels and buttons made of them.

  Widget Padding(Insets padding) const;
  Widget Gap(float gap) const;
  /// Where the children sit along the row or column.
  Widget Justify(Align align) const;
  /// Where they sit across it. Rows centre them, and columns stretch them.
  Widget Items(Align align) const;
  /// Appends children.
  Widget Add(std::vector<Widget> children) const;
  Widget Clip() const;

  // Look.

  /// The one button that a screen leads to.
  Widget Primary() const;
  /// A button that destroys something.
  Widget Danger() const;
  /// No face until it is hovered.
  Widget Flat() const;
  /// A compact button.
  Widget Small() const;
  /// Puts an icon before the text of a text button or list button.
  Widget WithIcon(std::string icon) const;
  /// The colour of its own face, picture, text or icon.
  Widget Tint(Color color) const;
  /// Gives a container a face, which also catches pointers.
  Widget Background(Color color, float radius = theme::kRadius) const;
  // These reach every text inside it, and `Ink` every icon too.
  Widget Ink(Color color) const;
  Widget Muted() const { return Ink(theme::kMutedText); }
  Widget FontSize(float size) const;
  Widget Bold() const;
  Widget TextAlign(Align align) const;
  Widget Centered() const { return TextAlign(Align::Center); }

  // State. Conditions are asked once a frame.

  Widget Hidden(bool hidden = true) const;
  Widget Disabled(bool disabled = true) const;
  Widget Selected(bool selected = true) const;
  /// Needs a parent to do the asking.
  Widget ShowWhen(Condition condition) const;
  Widget EnableWhen(Condition condition) const;
  Widget SelectWhen(Condition condition) const;
  Widget EveryFrame(std::function<void(Object&)> update) const;
  /// For a `Scroll`: the note that shows while its content has no children.
  Widget WhenEmpty(std::string note) const;
  /// For a `SliderBar`.
  Widget Step(float step) const;

  // Behaviour. Each of these makes any widget catch pointers.

  /// Makes it a button, if it is not one.
  Widget OnClick(Action action) const;
  Widget OnPress(PointerAction down, PointerAction up = {}) const;
  Widget OnDrag(PointerAction begin, PointerAction move, PointerAction end = {}) const;
  Widget OnDrop(PointerAction drop) const;
  Widget OnHover(std::function<void(bool)> changed) const;
  Widget CatchPointer() const;

  /// Pointers go through it and all inside it.
  Widget IgnorePointer() const;
  /// For a `Field`: after each letter.
  Widget OnEdit(std::function<void(const std::string&)> changed) const;
  /// See `KeyShortcut`.
  Widget Shortcut(KeyChord chord) const;
  Widget Shortcut(Key key) const { return Shortcut(KeyChord{key}); }
  /// The key rests a finger on it.
  Widget FingerShortcut(Key key) const;
  /// For a control that is held: a press while it is out of reach works it once it comes.
  Widget HoldShortcut(Key key) const;

  // Wiring.

  /// What scripts, and `Object::Find`, know it by. A button is named after its text.
  Widget Name(std::string name) const;
  Widget Tag(std::string tag) const;
  /// Names it only if `Name` has not.
  Widget DefaultName(std::string name) const { return named ? *this : Name(std::move(name)); }
  /// Runs on its object, once that and its children are built.
  Widget Do(std::function<void(Object&)> step) const;
  /// Adds a component, and lets `setUp(T&)` fill it in.
  template <class T, class SetUp = void (*)(T&)>
  Widget With(SetUp setUp = [](T&) {}) const {
    return Do([setUp](Object& object) { setUp(object.Add<T>()); });
  }
  /// Lets `change(T&)` adjust the first T on or inside it.
  template <class T, class Change>
  Widget Set(Change change) const {
    return Do([change](Object& object) { change(*Ref<T>(object.GetInChildren<T>(Inactive::Include))); });
  }
  /// Stores its object, or the first T on or inside it, when it is built.
  Widget Into(Ref<Object>& field) const;
  template <class T>
  Widget Into(Ref<T>& field) const {
    return Set<T>([&field](T& found) { field = found; });
  }

  /// Turns an existing object into this widget; it keeps its name, if it has one.
  void BuildOn(Object& object) const;

 private:
  struct Instruction;

  std::shared_ptr<const Instruction> last;
  bool named = false;
};

/// Makes the widget as the last child of `parent`. Nothing in it wakes before all of it is built.
Object& Build(Object& parent, const Widget& widget);
/// Makes it as a root, for a template.
Object& Build(Scene& scene, const Widget& widget);

}  // namespace kavit::ui
