#pragma once

#include "engine/platform/json.h"

namespace kavit {

class Player;

/// What the `print` command shows. Each is an array of objects.
Json CatalogueReport();
Json ObjectsReport();
/// Rectangles are given as in a screenshot: from the top left corner.
Json ControlsReport(const Player& player);
Json LogReport(const Player& player);

}  // namespace kavit
