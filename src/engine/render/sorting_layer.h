#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavit {

/// From back to front. Within a layer the higher order is in front, then the lower z, then the one enabled later.
enum class SortingLayer : uint8_t {
  Background,  ///< Sky and scenery.
  BackGroundItem,
  Default,
  FrontGroundItem,
  Foreground,  ///< Water, weather and effects that cover every item.
  Interface,   ///< Handles and menus that live in the world.
};

/// The enumerator's own name, as files hold it.
std::string_view SortingLayerName(SortingLayer layer);
std::optional<SortingLayer> FindSortingLayer(std::string_view name);

}  // namespace kavit
