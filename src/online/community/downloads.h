#pragma once

#include <string_view>

#include "engine/platform/files.h"

namespace kavit {

struct WorkshopElementData;

/// Community items on the player's disk, where they lie among the player's own mods and saves.
namespace Downloads {

enum class State {
  Absent,
  Downloaded,
  PlayersOwn,  ///< The file of that name was not downloaded, or has been changed since.
};

inline constexpr std::string_view kPlayersOwnNotice = "A file of your own has this name";

Path PathOf(const WorkshopElementData& item);
State StateOf(const WorkshopElementData& item);

// These throw a `std::runtime_error` whose text is fit to show to the player. Neither touches the player's own file.

/// Checks `content`, writes it and lists it in the spawn menu.
void Install(const WorkshopElementData& item, std::string_view content);
/// Deletes the file and takes it out of the spawn menu.
void Remove(const WorkshopElementData& item);

}  // namespace Downloads
}  // namespace kavit
