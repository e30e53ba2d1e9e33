/*
 * Reads a key's written name by cutting off its modifiers and matching the rest exactly, capitals
 * included.
 */
#include "engine/platform/input_event.h"

#include <utility>

namespace kavit {
namespace {

constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"Space", Key::Space},   {"Tab", Key::Tab},        {"Esc", Key::Escape},  {"Enter", Key::Enter},
    {"Delete", Key::Delete}, {"Left", Key::Left},      {"Right", Key::Right}, {"Up", Key::Up},
    {"Down", Key::Down},     {"Home", Key::Home},      {"End", Key::End},     {"Backspace", Key::Backspace},
    {"[", Key::LeftBracket}, {"]", Key::RightBracket},
};

bool SkipPrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::optional<KeyChord> ParseKeyChord(std::string_view name) {
  // The order is fixed: "Ctrl+Shift+Z" is understood, but "Shift+Ctrl+Z" leaves "Ctrl+Z" as the
  // key's name and gives nothing.
  const bool ctrl = SkipPrefix(name, "Ctrl+");
  const bool shift = SkipPrefix(name, "Shift+");
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    // The enum lists the letters in order, so 'C' is Key::A + 2, or Key::C.
    return KeyChord{static_cast<Key>(static_cast<int>(Key::A) + name[0] - 'A'), ctrl, shift};
  }
  for (const auto& [keyName, key] : kKeyNames) {
    if (name == keyName) return KeyChord{key, ctrl, shift};
  }
  return std::nullopt;
}

}  // namespace kavit
