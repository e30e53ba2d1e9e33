#pragma once

namespace kavit {

class Object;

// What can be worked in the laboratory. Each is built on the object that marks its place.

void AddKeypad(Object& place);

/// It stands on that point.
void AddMorseKey(Object& place);

/// Clues to the keypad and the Morse key.
void AddWhiteboard(Object& place);

/// Switches and read-outs for looking into the game itself.
void AddTestConsole(Object& place);

}  // namespace kavit
