#include "saves/maps/level.h"

namespace kavit {

std::string_view NameOf(LevelNameType map) {
  constexpr std::string_view kNames[] = {"Default", "Blade", "Flatgrass", "Mountain", "Stairs",
                                         "Tiny",    "Water", "Skate",     "Hills",    "Moon"};
  return kNames[int(map)];
}

std::string_view NameOf(LevelBGNameType theme) {
  constexpr std::string_view kNames[] = {"Default", "Hills", "Moon"};
  return kNames[int(theme)];
}

}  // namespace kavit
