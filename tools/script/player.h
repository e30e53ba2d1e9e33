#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/math/rect.h"
#include "engine/platform/file_picker.h"
#include "engine/platform/input_event.h"
#include "engine/platform/wall_clock.h"
#include "script/thing.h"

namespace kavit {

using Duration = std::chrono::duration<double>;

struct PlayerOptions {
  Path dataFolder;  ///< If empty, a temporary one that goes with the player.
  Vec2i screenSize{1920, 1080};
  uint64_t seed = 1;
};

struct LogLine {
  LogLevel level;
  std::string text;
};

/// Something on screen that can be clicked.
struct VisibleControl {
  std::string name;
  std::string text;
  Rect area;  ///< In screen pixels.
};

/// Plays the real game off screen, on a simulated clock, through the input that a player has. Every action lets the
/// frames pass that it needs, and throws `CannotPlay` if it cannot be done. There is one at a time.
class Player {
 public:
  /// Starts the game, which shows its main menu.
  explicit Player(const PlayerOptions& options = {});
  ~Player();

  /// Ends the game, lets `meanwhile` happen, and starts it again on the same data folder.
  void Restart(const std::function<void()>& meanwhile = {});
  /// From the main menu, past any first-start notice, into the map.
  void Open(std::string_view map);
  /// Accepts the privacy window and closes a hint card, if either is there.
  void CloseNotices();
  /// Whether the game has closed its window. Only `Restart` gets it going again.
  bool HasQuit() const;

  // Time

  void Frames(int count);
  void Wait(Duration time);
  /// Returns whether it came true before the time was up.
  bool WaitUntil(const std::function<bool()>& condition, Duration limit = Duration(10));

  // The world. The view is first moved to a point that cannot be reached on the screen.

  /// Finds the item in the spawn menu, drags it out and closes any hint card. Of a save, returns its first thing.
  Thing Spawn(std::string_view label, Vec2 point);
  /// Takes hold with the mouse, carries for `time`, rests a moment and lets go.
  void Drag(const Spot& from, const Spot& to, Duration time = Duration(0.5));
  /// The three parts of a drag, for what happens while something is held.
  void Grab(const Spot& spot);
  void Carry(const Spot& to, Duration time = Duration(0.5));
  void LetGo() { MouseUp(MouseButton::Left); }
  /// One click.
  void TapAt(const Spot& spot);
  /// A double tap, which opens a thing's menu.
  void Menu(const Spot& spot);
  /// Fingers on the touch screen, from 0 to 9. A move without a time is one jump.
  void Down(int finger, const Spot& spot);
  void Move(int finger, const Spot& to, Duration time = {});
  void Up(int finger);
  /// Places the camera; `size` is half the height of the view.
  void Look(Vec2 center, float size);
  Vec2 ToScreen(const Spot& spot) const;

  // Controls, each known by its text or its name

  /// Scrolls to it and clicks it. It may take a moment to slide in, but must not stay hidden or covered.
  void Tap(std::string_view label);
  /// Holds a key or, if none has that name, a control.
  void Press(std::string_view name);
  void Release(std::string_view name);
  /// What can be clicked now, without scrolling.
  std::vector<VisibleControl> Controls() const;
  bool CanTap(std::string_view label, const std::function<bool(const Object&)>& isWanted = {}) const;
  /// Whether any text on the screen contains this.
  bool Sees(std::string_view text) const;

  // Devices. The mouse is in screen pixels from the bottom left.

  /// Presses and releases a key such as "Esc" or "Ctrl+Z".
  void Key(std::string_view name);
  /// Into the text field that has the focus.
  void Type(std::string_view text);
  void MouseMove(Vec2 screenPoint);
  void MouseDown(MouseButton button);
  void MouseUp(MouseButton button);
  void Wheel(float notches);
  /// Answers the open file chooser; an empty path cancels it.
  void Pick(const Path& file);
  /// Drops a file on the window.
  void Drop(const Path& file);
  /// Reports any event, and lets frames pass until the game has seen it.
  void Send(const InputEvent& event);

  // What came of it

  /// Lets one frame pass and writes it as a PNG.
  void Shot(const Path& file);
  /// Every line since the player was made, restarts included.
  const std::vector<LogLine>& LogLines() const;
  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors();
  const std::vector<std::string>& OpenedLinks() const;
  const Path& DataPath() const;
  /// Runs with the frames, from a fixed date. It may be set.
  WallClock& Calendar();

  /// Called with the processor time that each frame took, for benchmarks.
  std::function<void(Duration)> onFrame;
  /// How long a frame lasts on the simulated clock. Longer is a machine that cannot keep up.
  Duration frameTime{1.0 / 60};

 private:
  struct Session;

  int FramesIn(Duration time) const;
  void Glide(Vec2 from, const Spot& to, Duration time, const std::function<InputEvent(Vec2)>& move);
  void BringIntoReach(const Spot& spot, bool mayBeCovered = false);
  Vec2 ScrollTo(std::string_view label, const std::function<bool(const Object&)>& isWanted = {});
  Vec2 ShowSpawnTile(std::string_view tab, std::string_view label);
  void TapScreen(Vec2 screenPoint);

  std::unique_ptr<Session> session;
};

}  // namespace kavit
