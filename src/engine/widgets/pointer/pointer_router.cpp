/*
 * Turns a frame's touches, hovering mouse, wheel and keys into calls on the listeners of widgets.
 * A touch picks its targets for press, click and drag when it begins, and keeps them until it is
 * lifted or canceled, wherever it goes. Touches are handled before hovering, which reads the
 * presses that are left. A key skips the touch path and holds its control through `heldKeys`,
 * unless its shortcut rests a finger, which the input is asked to do. First events of a pair go to
 * running listeners, closing ones also to hidden ones.
 */
#include "engine/widgets/pointer/pointer_router.h"

#include <ranges>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/pointer/key_shortcut.h"
#include "engine/widgets/pointer/listeners.h"
#include "engine/widgets/widgets.h"

namespace kavit {
namespace {

/// How far a press may wander, in pixels, and still be a click.
float DragThreshold() { return std::max(8.0f, ScreenSize().y / 100); }

// Goes by what the last layout found. An object without a rectangle counts as interactable, and
// null stays null.
Object* IfInteractable(Object* object) {
  const auto* rect = object ? object->Get<RectTransform>() : nullptr;
  return !rect || rect->State().interactable ? object : nullptr;
}

bool KeepsEveryDrag(const Object& object) {
  bool keeps = false;
  object.ForEach<IDragListener>([&](const IDragListener& listener) { keeps |= listener.KeepsEveryDrag(); });
  return keeps;
}

/// The nearest list, at or above the object, that this movement would scroll.
ScrollView* ListFor(const Object* object, Vec2 movement) {
  // A list that would not scroll with this movement is passed over, so a sideways list inside an
  // upright one leaves it the upright drags.
  for (; object; object = object->Parent()) {
    auto* list = object->Get<ScrollView>();
    if (list && list->Running() && list->ScrollsWith(movement)) return list;
  }
  return nullptr;
}

}  // namespace

void PointerRouter::Route(Input& input) {
  for (const Touch& touch : input.Touches()) {
    // The right button's finger only aims what the left one holds.
    if (touch.source == Touch::Source::RightButton) continue;
    if (touch.phase == TouchPhase::Began) {
      Begin(touch);
      continue;
    }
    const auto press = std::ranges::find(presses, touch.id, [](const Press& p) { return p.event.pointerId; });
    if (press == presses.end()) continue;
    // Needs the old position, so it comes before the new one is stored.
    press->event.delta = touch.position - press->event.position;
    press->event.position = touch.position;
    press->event.canceled = touch.phase == TouchPhase::Canceled;
    // Comes before the lift is looked at, so the last stretch of a quick swipe can still make it a
    // drag and not a click.
    if (press->event.delta != Vec2(0)) Move(*press);
    if (!touch.Lifted()) continue;
    // A copy, as the entry goes before any listener hears of the end: by then this press no longer
    // counts in `IsPressed`.
    const Press ended = *press;
    presses.erase(press);
    End(ended);
  }
  RouteHover(input);
  RouteWheel(input);
  RouteKeys(input);
}

bool PointerRouter::IsHovered(const Object& control) const { return Contains(hoveredControls, &control); }

// Once a drag has begun, only what is being dragged still counts as pressed: a button loses its
// pressed look when the list round it starts to scroll.
bool PointerRouter::IsPressed(const Object& control) const {
  const auto holds = [&](const Press& press) {
    return press.pressed == &control && (!press.dragBegun || press.event.dragged == &control);
  };
  return std::ranges::any_of(presses, holds) ||
         std::ranges::any_of(heldKeys, [&](const HeldKey& held) { return held.control == &control; });
}

void PointerRouter::Begin(const Touch& touch) {
  Object* hit = widgets.WidgetAt(touch.position);
  // A press anywhere but on the focused field, even on nothing, ends the typing.
  if (const TextField* field = widgets.Focus(); field && hit != &field->Owner()) widgets.SetFocus(nullptr);

  // Each kind is looked for on its own, so the three may be different objects, such as a button on
  // a panel that can be dragged.
  const Press& press = presses.emplace_back(Press{
      .event = {.pointerId = touch.id, .position = touch.position, .pressPosition = touch.position},
      .pressed = IfInteractable(NearestListener<IPressListener>(hit)),
      .clickable = IfInteractable(NearestListener<IClickListener>(hit)),
      .draggable = IfInteractable(NearestListener<IDragListener>(hit)),
      .byKey = touch.source == Touch::Source::Key,
  });
  if (ScrollView* list = hit ? hit->GetInParents<ScrollView>() : nullptr) list->Stop();
  Tell(press.pressed, &IPressListener::OnPointerDown, press.event);
}

void PointerRouter::Move(Press& press) {
  PointerEvent& event = press.event;
  if (!press.dragBegun) {
    // Measured straight from where the press began, not along its path. On a screen 1080 pixels
    // high it takes 10.8 pixels, and below 800 it stays at 8.
    if (!press.draggable || Distance(event.position, event.pressPosition) < DragThreshold()) return;
    BeginDrag(press);
  } else if (press.scrolling && press.draggable && press.scrolling->IsBeside(event.position)) {
    // The finger has left the list by its side, so the list's drag ends and the widget's own
    // begins. The list must hear its end before `dragged` changes. Clearing `scrolling` makes this
    // happen once at most in a drag.
    TellEvenIfHidden(event.dragged, &IDragListener::OnEndDrag, event);
    press.scrolling->Stop();
    press.scrolling = nullptr;
    event.dragged = press.draggable;
    Tell(event.dragged, &IDragListener::OnBeginDrag, event);
  }
  Tell(event.dragged, &IDragListener::OnDrag, event);
}

void PointerRouter::BeginDrag(Press& press) {
  PointerEvent& event = press.event;
  press.dragBegun = true;
  event.dragged = press.draggable;
  const bool isList = press.draggable->Get<ScrollView>();
  // Judged by the whole way since the press, as the last frame's step alone could point elsewhere.
  ScrollView* list = ListFor(press.draggable, event.position - event.pressPosition);
  // The list takes the drag unless the widget keeps every drag, or is no list itself and the
  // finger is already beside the list.
  if (list && !KeepsEveryDrag(*press.draggable) && (isList || !list->IsBeside(event.position))) {
    event.dragged = list->Owner();
    if (!isList) press.scrolling = list;
  }
  Tell(event.dragged, &IDragListener::OnBeginDrag, event);
}

void PointerRouter::End(const Press& press) {
  const PointerEvent& event = press.event;
  // What is dragged lies under the finger, so it is left out to find what it is dropped on. A
  // canceled touch finds nothing, so it neither drops nor clicks, but the release and the drag's
  // end are still told.
  Object* under = event.canceled ? nullptr : widgets.WidgetAt(event.position, event.dragged);
  TellEvenIfHidden(press.pressed, &IPressListener::OnPointerUp, event);
  if (press.dragBegun) {
    Tell(IfInteractable(NearestListener<IDropListener>(under)), &IDropListener::OnDrop, event);
    // Asked again, since the control may have stopped being interactable while it was held.
    TellEvenIfHidden(event.dragged, &IDragListener::OnEndDrag, event);
  } else if (!event.canceled && press.clickable && IfInteractable(press.clickable)) {
    // A key's finger stays where it was put, though its control may slide on.
    if (press.byKey || NearestListener<IClickListener>(under) == press.clickable) Click(*press.clickable, event);
  }
}

void PointerRouter::RouteHover(const Input& input) {
  std::swap(hovers, lastHovers);
  hovers.clear();
  hoveredControls.clear();
  for (const Press& press : presses) AddHover(press.event);
  // One mouse must not count as two pointers, so its hover position is left out while a touch of
  // its own is down.
  const bool mouseIsDown =
      std::ranges::any_of(input.Touches(), [](const Touch& touch) { return touch.FromMouse() && !touch.Lifted(); });
  if (const std::optional<Vec2> mouse = input.HoverPosition(); mouse && !mouseIsDown) AddHover({.position = *mouse});

  const auto lacks = [](const std::vector<Hover>& list, const Object* object) {
    return std::ranges::none_of(list, [&](const Hover& hover) { return hover.object == object; });
  };
  // All exits come before any entry. Hovers are kept by object, not by pointer: with two fingers
  // on a widget, it hears the exit only when both have left.
  for (const Hover& left : lastHovers) {
    if (lacks(hovers, left.object)) TellEvenIfHidden(left.object, &IHoverListener::OnPointerExit, left.event);
  }
  for (const Hover& entered : hovers) {
    if (lacks(lastHovers, entered.object)) Tell(entered.object, &IHoverListener::OnPointerEnter, entered.event);
  }
  for (const Hover& over : hovers) Tell(over.object, &IHoverListener::OnPointerOver, over.event);
}

void PointerRouter::AddHover(const PointerEvent& event) {
  Object* hit = widgets.WidgetAt(event.position, event.dragged);
  if (!hit) return;
  // A pointer that drags something marks no control as hovered, though the listeners below it
  // still hear it.
  if (const auto* control = hit->GetInParents<Control>(); control && !event.dragged) {
    hoveredControls.emplace_back(control->Owner());
  }
  for (Object* object = hit; (object = NearestListener<IHoverListener>(object)); object = object->Parent()) {
    const bool known = std::ranges::any_of(hovers, [&](const Hover& hover) { return hover.object == object; });
    if (!known) hovers.push_back({object, event});
  }
}

void PointerRouter::RouteWheel(Input& input) {
  const std::optional<ZoomGesture> wheel = input.Zoom();
  Object* listener = wheel ? NearestListener<IScrollListener>(widgets.WidgetAt(wheel->point)) : nullptr;
  if (!listener) return;
  // A list that shows all it has leaves the wheel to the one round it.
  if (const auto* list = listener->Get<ScrollView>(); list && list->MaxOffset() == 0) {
    // With no listener further out, the list keeps the wheel after all.
    if (Object* outer = NearestListener<IScrollListener>(listener->Parent())) listener = outer;
  }
  Tell(listener, &IScrollListener::OnScroll, {.position = wheel->point, .wheel = input.TakeWheel()});
}

/// Those on usable controls, the one with the best claim to its key first.
const std::vector<KeyShortcut*>& PointerRouter::ShortcutsByRank() {
  // Which widgets are on screen and whether each is interactable change only as a canvas shows others, and a shortcut
  // that is added to one is a new one. Most frames do neither, and then the hundreds of widgets on screen need not be
  // looked through again.
  const std::pair source{widgets.ShownChanges(), KeyShortcut::Made()};
  if (rankedFor != source) {
    rankedFor = source;
    ranked.clear();
    ptrdiff_t firstResorts = 0;
    for (const Canvas* canvas : std::views::reverse(widgets.Canvases())) {
      for (RectTransform* rect : std::views::reverse(canvas->Shown())) {
        if (!rect || !rect->State().interactable) continue;
        rect->ForEachShortcut([&](KeyShortcut& shortcut) {
          // Last resorts go to the end, others just before the first of them. Found as A, L, B, M,
          // with L and M last resorts, they rank A, B, L, M.
          ranked.insert(shortcut.isLastResort ? ranked.end() : ranked.begin() + firstResorts++, {rect, shortcut});
        });
      }
    }
  }
  // Those that are gone are left out, as their widgets would have been.
  shortcuts.clear();
  for (const auto& [rect, shortcut] : ranked)
    if (rect && shortcut) shortcuts.push_back(shortcut);
  return shortcuts;
}

/// A finger waits, for as long as its key is held, until its control has slid into place.
bool PointerRouter::IsStill(KeyShortcut& shortcut) {
  const Vec2 position = shortcut.Owner().Require<RectTransform>().ScreenRect().Center();
  return std::exchange(shortcut.lastPosition, position) == position;
}

void PointerRouter::RouteKeys(Input& input) {
  // Goes backwards, so that erasing one does not shift those still to come. A key is also released
  // when its control is gone or no longer active.
  for (size_t i = heldKeys.size(); i-- > 0;) {
    const HeldKey held = heldKeys[i];
    if (input.KeyHeld(held.key) && held.control && held.control->Active()) continue;
    heldKeys.erase(heldKeys.begin() + ptrdiff_t(i));
    TellEvenIfHidden(held.control, &IPressListener::OnPointerUp, held.event);
  }

  // A click may change the canvases, so all the keys' controls are found first.
  const size_t firstNew = heldKeys.size();
  std::vector<Key> taken;
  for (KeyShortcut* shortcut : ShortcutsByRank()) {
    const Key key = shortcut->chord.key;
    shortcut->pressWaiting = shortcut->pressWaiting && input.KeyHeld(key);
    // For a resting finger, `IsStill` is asked first because it also stores the position: it must
    // do so while the key is up too, or the first frame of a press would compare with an old
    // place.
    const bool asks = shortcut->restsFinger    ? IsStill(*shortcut) && input.KeyHeld(key)
                      : shortcut->pressWaiting ? IsStill(*shortcut)
                                               : input.KeyPressed(shortcut->chord);
    if (!shortcut->Running() || !asks || Contains(taken, key)) continue;
    const std::optional<Vec2> point = widgets.PointToReach(shortcut->Owner());
    // A control out of reach does not take the key, so the next in rank with the same key can
    // still have it in this frame.
    if (!point) {
      shortcut->pressWaiting = shortcut->waitsForControl && input.KeyHeld(key);
      continue;
    }
    shortcut->pressWaiting = false;
    taken.push_back(key);
    if (shortcut->restsFinger)
      input.RestFinger(key, *point);
    else
      heldKeys.push_back({key, shortcut->Owner(), {.position = *point, .pressPosition = *point}});
  }
  // Earlier entries were pressed in past frames: with two still held and one new, only the third
  // is told.
  for (const HeldKey& held : heldKeys | std::views::drop(firstNew)) {
    Tell(held.control, &IPressListener::OnPointerDown, held.event);
    Click(*held.control, held.event);
  }
}

// A key's control may hear presses and no clicks; then nothing is raised. Otherwise its own
// listeners hear the click before `onControlClicked` does.
void PointerRouter::Click(Object& control, const PointerEvent& event) {
  if (!Listens<IClickListener>(control)) return;
  Tell(&control, &IClickListener::OnClick, event);
  if (control.Get<Control>()) widgets.onControlClicked.Raise(control);
}

}  // namespace kavit
