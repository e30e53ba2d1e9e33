/*
 * Turns sorting layers into names and back through one table.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>
#include <array>

namespace kavit {
namespace {

// In the enumerators' order, as a layer's value is its index here.
constexpr std::array<std::string_view, 6> kNames{"Background",      "BackGroundItem", "Default",
                                                 "FrontGroundItem", "Foreground",     "Interface"};

}  // namespace

std::string_view SortingLayerName(SortingLayer layer) { return kNames[size_t(layer)]; }

// The match is exact, so "BackGroundItem" gives layer 1 but "BackgroundItem" gives none.
std::optional<SortingLayer> FindSortingLayer(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return SortingLayer(found - kNames.begin());
}

}  // namespace kavit
