/*
 * Turns queued device events into the touches, gestures, keys and text of one frame. BeginFrame
 * clears what belonged to the last frame, rests the fingers asked for, and applies events in order
 * until one returns false. That event and those behind it stay queued, so their order is kept. An
 * event that has to wait must leave the state fit for applying it again. The lists touches and
 * origins run in parallel and must change together.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/ref.h"

namespace kavit {
namespace {

constexpr float kDeadZonePixels = 4;
/// Nearer than this, the angle between the two fingers would jump with every pixel.
constexpr float kSecondFingerPixels = 24;
constexpr float kSizePerNotch = 0.85f;

}  // namespace

// Two notches in give 0.85 * 0.85 = 0.7225 of the size, and two notches out about 1.38 times the
// size.
float ZoomGesture::SizeFactor() const { return std::pow(kSizePerNotch, notches); }

void Input::Push(InputEvent event) { queue.push_back(std::move(event)); }

void Input::BeginFrame() {
  ForgetLastFrame();
  // Before the queue, so that a KeyUp waiting there finds the touch and ends it a frame later. A
  // key that is no longer held gets no finger.
  for (const RestingFinger& finger : fingersToRest) {
    if (KeyHeld(finger.key)) BeginTouch({Touch::Source::Key, static_cast<int>(finger.key)}, finger.position);
  }
  fingersToRest.clear();

  auto next = queue.begin();
  while (next != queue.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) ++next;
  queue.erase(queue.begin(), next);
  UpdatePointer();
}

void Input::ForgetLastFrame() {
  // Backwards, so that erasing does not shift the entries still to be visited.
  for (int i = TouchCount() - 1; i >= 0; --i) {
    if (!touches[i].Lifted()) continue;
    touches.erase(touches.begin() + i);
    origins.erase(origins.begin() + i);
  }
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  wheel = 0;
  menuAt.reset();
  pan.reset();
  pressedKeys.clear();
  keystrokes.clear();
  droppedFiles.clear();
  wasFocused = focused;
}

void Input::UpdatePointer() {
  // A touch that was lifted in this frame still counts. With neither touches nor a mouse, the
  // pointer stays where it was.
  if (!touches.empty()) {
    Vec2 sum(0);
    for (const Touch& touch : touches) sum += touch.position;
    pointer = sum / static_cast<float>(touches.size());
  } else if (mouseInUse) {
    pointer = mouse;
  }
}

std::optional<Vec2> Input::HoverPosition() const { return mouseInUse ? std::optional(mouse) : std::nullopt; }

void Input::RestFinger(Key key, Vec2 position) { fingersToRest.push_back({key, position}); }

std::optional<ZoomGesture> Input::Zoom() const {
  if (wheel == 0) return std::nullopt;
  return ZoomGesture{mouse, wheel};
}

float Input::TakeWheel() { return std::exchange(wheel, 0); }

bool Input::KeyPressed(KeyChord chord) const {
  return !typing && std::ranges::any_of(pressedKeys, [&](KeyChord pressed) {
    return pressed.key == chord.key && pressed.ctrl == chord.ctrl;
  });
}

bool Input::KeyHeld(Key key) const { return !typing && Contains(heldKeys, key); }

Touch* Input::Find(Origin origin) {
  const auto found = std::ranges::find(origins, origin);
  // The pointer holds only until touches gains or loses an entry.
  return found == origins.end() ? nullptr : &touches[found - origins.begin()];
}

bool Input::BeginTouch(Origin origin, Vec2 position) {
  // A finger that is already down is left as it is. If it was lifted in this frame, the new touch
  // waits until that end has been seen.
  if (const Touch* earlier = Find(origin)) return !earlier->Lifted();
  // With 0 and 2 taken, the new touch gets 1, so ids do not tell the age of a touch; the order of
  // the list does.
  int id = 0;
  while (std::ranges::find(touches, id, &Touch::id) != touches.end()) ++id;
  touches.push_back({.id = id, .position = position, .source = origin.source});
  origins.push_back(origin);
  return true;
}

bool Input::MoveTouch(Origin origin, Vec2 position) {
  Touch* touch = Find(origin);
  if (!touch || touch->Lifted() || touch->position == position) return true;
  // The first frame shows the touch where it began, and the movement follows in the next.
  if (touch->phase == TouchPhase::Began) return false;
  touch->phase = TouchPhase::Moved;
  // Several moves in one frame add up: from 10 to 13 and on to 18 gives 8.
  touch->delta += position - touch->position;
  touch->position = position;
  return true;
}

// A touch that began or moved in this frame must be seen so before it can end.
bool Input::CanEnd(Origin origin) {
  const Touch* touch = Find(origin);
  return !touch || touch->Lifted() || touch->phase == TouchPhase::Stationary;
}

bool Input::EndTouch(Origin origin) {
  if (!CanEnd(origin)) return false;
  if (Touch* touch = Find(origin); touch && !touch->Lifted()) touch->phase = TouchPhase::Ended;
  return true;
}

bool Input::Apply(const input_event::MouseMove& event) {
  // Comes first because a refused move is applied again, and must not have changed the pan or the
  // mouse yet.
  if (!MoveMouseFingers(event.position)) return false;
  // Keeps the start of the frame's first move, so that several moves make one drag. It needs the
  // old mouse position, which the next line replaces.
  if (middleDown) pan = PanGesture{pan ? pan->from : mouse, event.position};
  mouse = event.position;
  mouseInUse = true;
  return true;
}

bool Input::MoveMouseFingers(Vec2 position) {
  const Touch* first = Find(kFirstFinger);
  if (!first || first->Lifted()) return true;
  const float distance = Distance(first->position, position);
  // As a second finger, the right button holds the first one still and the mouse moves the second.
  // That one begins only at 24 pixels or more from the first; nearer moves are taken in without
  // effect.
  if (right == RightButton::Finger) {
    const Touch* second = Find(kSecondFinger);
    if (second && !second->Lifted()) return MoveTouch(kSecondFinger, position);
    return distance < kSecondFingerPixels || BeginTouch(kSecondFinger, position);
  }
  // A move to 3 pixels away is swallowed. One to 4 pixels moves the touch the whole way, and from
  // then on even the smallest counts until the next press.
  if (inDeadZone && distance < kDeadZonePixels) return true;
  if (!MoveTouch(kFirstFinger, position)) return false;
  inDeadZone = false;
  return true;
}

bool Input::Apply(const input_event::MouseDown& event) {
  mouseInUse = true;
  const Touch* first = Find(kFirstFinger);
  switch (event.button) {
    case MouseButton::Left:
      if (!BeginTouch(kFirstFinger, mouse)) return false;
      inDeadZone = true;
      holding = false;
      // A left press during a right click uses it up, so that its release opens no menu.
      if (right == RightButton::Click) right = RightButton::Spent;
      break;
    case MouseButton::Right:
      // The game has yet to say whether the press took hold of anything.
      if (first && first->phase == TouchPhase::Began) return false;
      // With no first finger down this may become a menu click. Otherwise it is a second finger if
      // something is held, and nothing if not.
      if (!first || first->Lifted()) {
        right = RightButton::Click;
      } else {
        right = holding ? RightButton::Finger : RightButton::Spent;
      }
      break;
    case MouseButton::Middle:
      middleDown = true;
      break;
  }
  return true;
}

bool Input::Apply(const input_event::MouseUp& event) {
  if (event.button == MouseButton::Left) return ReleaseLeftButton();
  if (event.button == MouseButton::Right) return ReleaseRightButton();
  middleDown = false;
  return true;
}

bool Input::ReleaseLeftButton() {
  // The second finger goes too: left alone, it would be taken for a new first one.
  if (!CanEnd(kFirstFinger) || !CanEnd(kSecondFinger)) return false;
  // Neither call can fail after the check above, so the release is never left half done.
  EndTouch(kFirstFinger);
  EndTouch(kSecondFinger);
  holding = false;
  if (right == RightButton::Finger) right = RightButton::Spent;
  return true;
}

bool Input::ReleaseRightButton() {
  if (!EndTouch(kSecondFinger)) return false;
  if (right == RightButton::Click) menuAt = mouse;
  // The mouse has wandered off with the second finger. It is put back on the first, which would
  // otherwise leap to it at the next move.
  if (const Touch* first = Find(kFirstFinger); first && right == RightButton::Finger) {
    mouse = first->position;
    if (warpPointer) warpPointer(mouse);
  }
  right = RightButton::Up;
  return true;
}

bool Input::Apply(const input_event::Wheel& event) {
  wheel += event.notches;
  return true;
}

bool Input::Apply(const input_event::FingerDown& event) {
  mouseInUse = false;
  return BeginTouch({Touch::Source::Screen, event.finger}, event.position);
}

bool Input::Apply(const input_event::FingerMove& event) {
  return MoveTouch({Touch::Source::Screen, event.finger}, event.position);
}

bool Input::Apply(const input_event::FingerUp& event) { return EndTouch({Touch::Source::Screen, event.finger}); }

bool Input::Apply(const input_event::KeyDown& event) {
  // Repeats are recorded too, for text fields; only the first press gets past the check below.
  keystrokes.push_back({.chord = event.chord});
  if (Contains(heldKeys, event.chord.key)) return true;
  heldKeys.push_back(event.chord.key);
  // Decided here, so that the Esc that leaves a text field does not go on to close its window.
  if (!typing) pressedKeys.push_back(event.chord);
  return true;
}

bool Input::Apply(const input_event::KeyUp& event) {
  // Waits while the press is new, so that even a quick tap is seen as held for a frame.
  if (std::ranges::find(pressedKeys, event.key, &KeyChord::key) != pressedKeys.end()) return false;
  if (!EndTouch({Touch::Source::Key, static_cast<int>(event.key)})) return false;
  std::erase(heldKeys, event.key);
  return true;
}

bool Input::Apply(const input_event::TextTyped& event) {
  keystrokes.push_back({.text = event.text});
  return true;
}

bool Input::Apply(const input_event::FileDrop& event) {
  droppedFiles.push_back(event.path);
  return true;
}

bool Input::Apply(const input_event::FocusChange& event) {
  // One change in a frame: losing and regaining the focus together would leave GainedFocus false.
  if (focused != wasFocused) return false;
  if (!event.focused) {
    // The releases will go to another window, so nothing may stay held.
    if (std::ranges::find(touches, TouchPhase::Began, &Touch::phase) != touches.end()) return false;
    for (Touch& touch : touches) {
      if (!touch.Lifted()) touch.phase = TouchPhase::Canceled;
    }
    heldKeys.clear();
    holding = middleDown = false;
    right = RightButton::Up;
  }
  focused = event.focused;
  return true;
}

}  // namespace kavit
