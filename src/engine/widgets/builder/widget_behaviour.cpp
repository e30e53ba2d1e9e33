/*
 * Turns the state and behaviour calls on a widget description into steps that run on the object
 * once it is built. The steps keep their own copies of the arguments, so a description can be
 * built more than once. Conditions become watchers, which ask again in each frame, and pointer
 * callbacks become relays that pass events on. A relay is of use only on something that catches
 * pointers, so `CatchPointer` comes before it in the chain. Steps run in the order of the calls,
 * and some choose what to do by which components they find.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/pointer/key_shortcut.h"
#include "engine/widgets/ui.h"

namespace kavit::ui {
namespace {

/// Runs an action late in each frame, and before the first one is drawn.
class Watcher final : public Component {
 public:
  explicit Watcher(Action action) : action(std::move(action)) {}

 private:
  void OnStart() override { action(); }
  void LateUpdate() override { action(); }

  Action action;
};

// One relay for each kind of listener, so that the other kinds still pass a widget by.

void Call(const PointerAction& action, const PointerEvent& event) {
  // Halves of a gesture may be left out, as `up` and `end` are by default, and calling an empty
  // `std::function` would throw.
  if (action) action(event);
}

struct PressRelay final : Component, IPressListener {
  PressRelay(PointerAction down, PointerAction up) : down(std::move(down)), up(std::move(up)) {}
  void OnPointerDown(const PointerEvent& event) override { Call(down, event); }
  void OnPointerUp(const PointerEvent& event) override { Call(up, event); }

  PointerAction down, up;
};

struct DragRelay final : Component, IDragListener {
  DragRelay(PointerAction begin, PointerAction move, PointerAction end)
      : begin(std::move(begin)), move(std::move(move)), end(std::move(end)) {}
  void OnBeginDrag(const PointerEvent& event) override { Call(begin, event); }
  void OnDrag(const PointerEvent& event) override { Call(move, event); }
  void OnEndDrag(const PointerEvent& event) override { Call(end, event); }

  PointerAction begin, move, end;
};

struct DropRelay final : Component, IDropListener {
  explicit DropRelay(PointerAction drop) : drop(std::move(drop)) {}
  void OnDrop(const PointerEvent& event) override { Call(drop, event); }

  PointerAction drop;
};

struct HoverRelay final : Component, IHoverListener {
  explicit HoverRelay(std::function<void(bool)> changed) : changed(std::move(changed)) {}
  void OnPointerEnter(const PointerEvent&) override { changed(true); }
  void OnPointerExit(const PointerEvent&) override { changed(false); }

  std::function<void(bool)> changed;
};

// A control has a flag of its own; anything else gets a group, whose flag reaches all inside it.
// The choice is made at each call, so a step that runs before a control is added writes to the
// group, and one that runs afterwards writes to the control.
void SetInteractable(Object& object, bool interactable) {
  if (auto* control = object.Get<Control>()) {
    control->interactable = interactable;
  } else {
    object.GetOrAdd<CanvasGroup>().interactable = interactable;
  }
}

// Children that are switched off do not count: three hidden rows are as good as none.
bool HasActiveChild(const Object& object) { return std::ranges::any_of(object.Children(), &Object::Active); }

}  // namespace

Widget Widget::Hidden(bool hidden) const {
  return Do([=](Object& object) { object.SetActive(!hidden); });
}

Widget Widget::Disabled(bool disabled) const {
  return Do([=](Object& object) { SetInteractable(object, !disabled); });
}

Widget Widget::Selected(bool selected) const {
  return Set<Control>([=](Control& control) { control.selected = selected; });
}

Widget Widget::ShowWhen(Condition condition) const {
  return Do([condition = std::move(condition)](Object& object) {
    // The watcher sits on the parent, so that switching the widget off does not also stop the
    // asking that would bring it back.
    Ref<Object>(object.Parent())->Add<Watcher>([condition, widget = Ref<Object>(object)] {
      // The parent can outlive the widget, so the reference is tested in each frame.
      if (widget) widget->SetActive(condition());
    });
  });
}

// Unlike `ShowWhen`, this can watch from the widget itself, as being disabled leaves the object
// active.
Widget Widget::EnableWhen(Condition condition) const {
  return EveryFrame([condition = std::move(condition)](Object& object) { SetInteractable(object, condition()); });
}

Widget Widget::SelectWhen(Condition condition) const {
  return Set<Control>([condition = std::move(condition)](Control& control) {
    // The control may lie deeper than the widget's own object. Its watcher goes on the object that
    // holds it, so that the captured reference is used only from beside the control.
    control.Owner().Add<Watcher>([condition, &control] { control.selected = condition(); });
  });
}

Widget Widget::EveryFrame(std::function<void(Object&)> update) const {
  return Do(
      [update = std::move(update)](Object& object) { object.Add<Watcher>([update, &object] { update(object); }); });
}

Widget Widget::WhenEmpty(std::string note) const {
  return Set<ScrollView>([note = std::move(note)](ScrollView& list) {
    // A list without `content` counts as empty too, and that test has to come first, as the second
    // one dereferences it.
    const auto isEmpty = [&list] { return !list.content || !HasActiveChild((*list.content)->Owner()); };
    const Widget centered = Column({Paragraph(note).Muted().Centered()}).Justify(Align::Center);
    // The note goes under the object of the `ScrollView`, not under `content`, whose children are
    // the ones counted. `ShowWhen` therefore puts its watcher on that same object, where `list`
    // can be captured by reference.
    Build(list.Owner(), centered.Padding(theme::kLargeGap).Name("Empty note").ShowWhen(isEmpty));
  });
}

Widget Widget::Step(float step) const {
  return Set<Slider>([=](Slider& slider) { slider.step = step; });
}

Widget Widget::OnClick(Action action) const {
  return Do([action = std::move(action)](Object& object) {
    auto& button = object.GetOrAdd<Button>();
    // An empty action still makes the widget a button, but one with nothing subscribed.
    if (action) button.onClick.Subscribe(button, action);
  });
}

Widget Widget::OnPress(PointerAction down, PointerAction up) const {
  return CatchPointer().Do([=](Object& object) { object.Add<PressRelay>(down, up); });
}

Widget Widget::OnDrag(PointerAction begin, PointerAction move, PointerAction end) const {
  return CatchPointer().Do([=](Object& object) { object.Add<DragRelay>(begin, move, end); });
}

Widget Widget::OnDrop(PointerAction drop) const {
  return CatchPointer().Do([=](Object& object) { object.Add<DropRelay>(drop); });
}

Widget Widget::OnHover(std::function<void(bool)> changed) const {
  return CatchPointer().Do([=](Object& object) { object.Add<HoverRelay>(changed); });
}

// Flags the graphic that is already there, so that a picture or text keeps its look and merely
// starts to catch.
Widget Widget::CatchPointer() const {
  return Do([](Object& object) {
    if (auto* graphic = object.Get<Graphic>()) {
      graphic->catchesPointer = true;
    } else {
      // With no graphic to flag, an image is added that shows nothing while it has no sprite. A
      // later `Background` finds this same image and gives it a face.
      object.Add<Image>().blankWithoutSprite = true;
    }
  });
}

// The group's flag is combined with "and" on the way down, so no group further inside can let
// pointers in again.
Widget Widget::IgnorePointer() const {
  return Do([](Object& object) { object.GetOrAdd<CanvasGroup>().catchesPointer = false; });
}

Widget Widget::OnEdit(std::function<void(const std::string&)> changed) const {
  return Set<TextField>([changed = std::move(changed)](TextField& field) {
    if (changed) field.onValueChanged.Subscribe(field, changed);
  });
}

// Only the chord is set here; `HoldShortcut` and `FingerShortcut` each raise one more flag on the
// same kind of component.
Widget Widget::Shortcut(KeyChord chord) const {
  return With<KeyShortcut>([=](KeyShortcut& shortcut) { shortcut.chord = chord; });
}

Widget Widget::HoldShortcut(Key key) const {
  return With<KeyShortcut>([=](KeyShortcut& shortcut) {
    shortcut.chord = {key};
    shortcut.waitsForControl = true;
  });
}

Widget Widget::FingerShortcut(Key key) const {
  return With<KeyShortcut>([=](KeyShortcut& shortcut) {
    shortcut.chord = {key};
    shortcut.restsFinger = true;
  });
}

}  // namespace kavit::ui
