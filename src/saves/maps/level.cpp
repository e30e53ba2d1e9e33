/*
 * Answers questions about maps and themes: their names, how they fit together and which theme the
 * player chose.
 */
#include "saves/maps/level.h"

#include "core/prefs/player_model.h"

namespace kavit {

std::string_view NameOf(LevelNameType map) {
  // Indexed by the enum's number, so both must keep the same order.
  constexpr std::string_view kNames[] = {"Default", "Blade", "Flatgrass", "Mountain", "Stairs",
                                         "Tiny",    "Water", "Skate",     "Hills",    "Moon"};
  return kNames[int(map)];
}

std::string_view NameOf(LevelBGNameType theme) {
  constexpr std::string_view kNames[] = {"Default", "Hills", "Moon"};
  return kNames[int(theme)];
}

BackgroundPlacement LevelBackgroundSO::PlacementFor(LevelNameType map) const {
  return placements.contains(map) ? placements.at(map) : BackgroundPlacement();
}

const LevelBackgroundSO& LevelSO::ChosenTheme() const {
  const int index = PlayerModel::Instance().GetBgIndexForMapIndex(int(levelNameType));
  // A stored choice may not fit this map: with two themes, -1 or 2 falls back to theme 0. At least
  // one theme must exist, or `at` throws.
  return *availableBackgrounds.at(index >= 0 && index < int(availableBackgrounds.size()) ? index : 0);
}

}  // namespace kavit
