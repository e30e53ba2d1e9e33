/*
 * Holds the table of built-in achievements and turns each row into the AchievementSO that the rest
 * of the game uses. A row's number becomes its id, its event count the condition to reach, and its
 * icon a sprite loaded from the achievements folder.
 */
#include "content/achievements.h"

#include <fmt/core.h>

namespace kavit {
namespace {

struct Row {
  int number;  ///< The rules count it, and the state file knows it, as "achievement" and this.
  int events;
  const char *icon, *name, *description;
};

// Ten crates are therefore written as 10 * 2 = 20 events; a bare 10 would be reached after five.
constexpr int kEventsPerCrate = 2;  ///< A crate reports its break twice.

// clang-format off
constexpr Row kAchievements[] = {
    {0, 1, "grey_head", "One in a million", "Meet the grey one."},
    {1, 1, "pinata", "Shaken to pieces", "Shake the paper off a pinata."},
    {2, 5, "broom", "Spotless", "Clear an empty scene five times in a row."},
    {3, 30, "popcorn", "Movie night", "Pop thirty grains of corn."},
    {4, 1, "plug", "Off the grid", "Lose the network, and play on."},
    {5, 1, "torn_file", "It worked yesterday", "Load a mod that is corrupted."},
    {6, 1, "frozen_flame", "Freezer burn", "Freeze someone who is on fire."},
    {7, 1, "hourglass", "Just looking", "Leave the main menu alone for ten minutes."},
    {8, 1, "soap", "Not a stain", "Switch decals off."},
    {9, 1, "copies", "Copycat", "Call a save \"copy\"."},
    {10, 1, "wrench", "Tinkerer", "Save or open a mod in the editor."},
    {11, 10 * kEventsPerCrate, "crate", "Crate expectations", "Break ten crates."},
    {12, 1, "tea", "Tea for everyone", "Break a cup of tea under water."},
    {13, 1, "healing_gun", "Friendly fire", "Make a gun that does less than no harm."},
    {15, 1, "trophy", "Window shopping", "Look at your achievements."},
};
// clang-format on

}  // namespace

std::vector<AchievementSO> BuiltInAchievements() {
  std::vector<AchievementSO> all;
  for (const Row& row : kAchievements) {
    // The id comes from the row's number, not its place: no row has number 14, so the last one, at
    // index 14, is "achievement15".
    all.push_back({.achievementId = fmt::format("achievement{}", row.number),
                   .conditionCount = row.events,
                   .name = row.name,
                   .description = row.description,
                   .sprite = LoadSprite(fmt::format("achievements/{}", row.icon))});
  }
  return all;
}

}  // namespace kavit
