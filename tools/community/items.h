#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "mods/format/mod_records.h"

namespace kavit {

class Object;

/// What the community window says of an item.
struct Listing {
  std::string name;
  std::vector<std::string> descriptions;
  bool costsAdvert = false;
};

struct ShippedMod {
  Listing listing;
  ModType type;
  std::string tab, category;
  /// Turns the editor's base into the mod, given the picture in art/ that is named after it. Returns its icon.
  std::function<Sprite(Object& base, const Sprite& art)> make;
};

struct ShippedSave {
  Listing listing;
  /// Sets it up on the floor of an empty map, from the origin to the right.
  std::function<void()> build;
};

std::vector<ShippedMod> ShippedMods();
std::vector<ShippedSave> ShippedSaves();

}  // namespace kavit
