#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/vec.h"

namespace kavit {

// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Space, Tab, Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, LeftBracket, RightBracket,
};
// clang-format on

/// A key, and the modifiers held with it.
struct KeyChord {
  Key key = Key::None;
  bool ctrl = false;
  bool shift = false;

  bool operator==(const KeyChord&) const = default;
};

/// Reads a name such as "F", "Space", "Esc", "[" or "Ctrl+Z".
std::optional<KeyChord> ParseKeyChord(std::string_view name);

enum class MouseButton { Left, Right, Middle };

/// What the devices report, as plain data, so that a script can report the very same. Positions are screen pixels from
/// the bottom left corner.
namespace input_event {

struct MouseMove {
  Vec2 position;
};
struct MouseDown {
  MouseButton button;
};
struct MouseUp {
  MouseButton button;
};
struct Wheel {
  float notches;  ///< Positive away from the player.
};
struct FingerDown {
  long long finger;
  Vec2 position;
};
struct FingerMove {
  long long finger;
  Vec2 position;
};
struct FingerUp {
  long long finger;
};
/// Sent again and again while the keyboard repeats.
struct KeyDown {
  KeyChord chord;
};
struct KeyUp {
  Key key;
};
struct TextTyped {
  std::string text;  ///< UTF-8.
};
struct FileDrop {
  std::string path;
};
struct FocusChange {
  bool focused;
};

using Any = std::variant<MouseMove, MouseDown, MouseUp, Wheel, FingerDown, FingerMove, FingerUp, KeyDown, KeyUp,
                         TextTyped, FileDrop, FocusChange>;

}  // namespace input_event

using InputEvent = input_event::Any;

}  // namespace kavit
