#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/input_event.h"

namespace kavit {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Every touch is seen as `Began` for one frame and as `Ended` or `Canceled` for a later one,
/// however quick the tap.
struct Touch {
  enum class Source {
    Screen,
    LeftButton,   ///< Its dead zone is already applied: every `Moved` is meant.
    RightButton,  ///< The second finger, which aims, turns and fires.
    Key,          ///< Rests on a control for as long as a key is down.
  };

  int id = 0;  ///< The lowest number that was free when it began.
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};  ///< Screen pixels from the bottom left corner.
  Vec2 delta{0};     ///< Since the last frame.
  Source source = Source::Screen;

  bool FromMouse() const { return source == Source::LeftButton || source == Source::RightButton; }
  bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
  /// How much its distance from the first finger counts towards firing. A mouse has less room than two thumbs.
  float Reach() const { return source == Source::RightButton ? 2.0f : 1.0f; }
};

/// One thing done to a text field: either text was typed, or a key went down or repeated.
struct Keystroke {
  std::string text;
  KeyChord chord;
};

/// The wheel, as a request to zoom about a screen point.
struct ZoomGesture {
  Vec2 point;
  float notches;  ///< Positive zooms in.

  /// What to multiply the size of the view by.
  float SizeFactor() const;
};

/// A drag with the middle button: what was under `from` should come to lie under `to`.
struct PanGesture {
  Vec2 from;
  Vec2 to;
};

/// What the player does in this frame. A service.
///
/// The game reads touches. A touch screen gives them directly, and they are made here from the two mouse buttons. Right
/// click, wheel and middle drag are not touches, but gestures that each view handles within its own limits.
class Input {
 public:
  /// Moves the system's pointer. Set by the window.
  std::function<void(Vec2)> warpPointer;

  /// Queues an event for `BeginFrame`.
  void Push(InputEvent event);
  /// Takes in the queued events. Those that would hide another from this frame wait for the next.
  void BeginFrame();
  bool HasQueuedEvents() const { return !queue.empty(); }

  /// Oldest first.
  std::span<const Touch> Touches() const { return touches; }
  int TouchCount() const { return static_cast<int>(touches.size()); }
  /// The middle of the touches; without any, where the last one or the mouse was last seen.
  Vec2 PointerPosition() const { return pointer; }
  /// Where the mouse points. Empty until it has moved, and while the touch screen is in use.
  std::optional<Vec2> HoverPosition() const;

  /// Says whether the first finger holds something, as only then is the right button a second finger. Forgotten when
  /// the left button goes up.
  void SetHolding(bool isHolding) { holding = isHolding; }
  /// From the next frame, rests a finger on a screen point until `key` goes up. A key has only one.
  void RestFinger(Key key, Vec2 position);

  /// Where the right button was clicked.
  std::optional<Vec2> MenuAtPoint() const { return menuAt; }
  std::optional<ZoomGesture> Zoom() const;
  std::optional<PanGesture> Pan() const { return pan; }
  /// The wheel's turn, for a list under the mouse, which then no view sees as a zoom.
  float TakeWheel();

  /// Whether the key went down in this frame. Never while typing. Shift is ignored.
  bool KeyPressed(KeyChord chord) const;
  bool KeyPressed(Key key) const { return KeyPressed(KeyChord{key}); }
  /// Never while typing.
  bool KeyHeld(Key key) const;

  /// A text field says that it has or has lost the focus.
  void SetTyping(bool isTyping) { typing = isTyping; }
  bool Typing() const { return typing; }
  /// For the text field that has the focus, in order.
  std::span<const Keystroke> Keystrokes() const { return keystrokes; }

  /// Paths of the files dropped on the window in this frame. A file named on the command line comes in the first.
  std::span<const std::string> DroppedFiles() const { return droppedFiles; }
  bool HasFocus() const { return focused; }
  bool GainedFocus() const { return focused && !wasFocused; }

 private:
  /// What made a touch: a finger of the screen, a button or a key.
  struct Origin {
    Touch::Source source;
    long long number;

    bool operator==(const Origin&) const = default;
  };
  struct RestingFinger {
    Key key;
    Vec2 position;
  };
  enum class RightButton { Up, Click, Finger, Spent };

  static constexpr Origin kFirstFinger{Touch::Source::LeftButton, 0};
  static constexpr Origin kSecondFinger{Touch::Source::RightButton, 0};

  void ForgetLastFrame();
  void UpdatePointer();

  // Each returns false if the event has to wait for the next frame.
  bool Apply(const input_event::MouseMove& event);
  bool Apply(const input_event::MouseDown& event);
  bool Apply(const input_event::MouseUp& event);
  bool Apply(const input_event::Wheel& event);
  bool Apply(const input_event::FingerDown& event);
  bool Apply(const input_event::FingerMove& event);
  bool Apply(const input_event::FingerUp& event);
  bool Apply(const input_event::KeyDown& event);
  bool Apply(const input_event::KeyUp& event);
  bool Apply(const input_event::TextTyped& event);
  bool Apply(const input_event::FileDrop& event);
  bool Apply(const input_event::FocusChange& event);
  bool BeginTouch(Origin origin, Vec2 position);
  bool MoveTouch(Origin origin, Vec2 position);
  bool EndTouch(Origin origin);
  bool MoveMouseFingers(Vec2 position);
  bool ReleaseLeftButton();
  bool ReleaseRightButton();

  Touch* Find(Origin origin);
  bool CanEnd(Origin origin);

  std::vector<InputEvent> queue;
  std::vector<Touch> touches;
  std::vector<Origin> origins;  ///< One for each touch.
  std::vector<RestingFinger> fingersToRest;
  Vec2 pointer{0};

  Vec2 mouse{0};
  bool mouseInUse = false;
  bool inDeadZone = false;
  bool holding = false;
  bool middleDown = false;
  RightButton right = RightButton::Up;
  float wheel = 0;
  std::optional<Vec2> menuAt;
  std::optional<PanGesture> pan;

  std::vector<Key> heldKeys;
  std::vector<KeyChord> pressedKeys;
  std::vector<Keystroke> keystrokes;
  bool typing = false;

  std::vector<std::string> droppedFiles;
  bool focused = true;
  bool wasFocused = true;
};

}  // namespace kavit
