#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/widgets/builder/widget.h"

namespace kavit {

// What stands on maps to be found. docs/secrets.md gives it all away.

/// Canvas units to a world unit, on panels in the world.
inline constexpr float kPanelResolution = 200;

/// Widgets that stand in the world, behind every thing, centred on `place`'s position.
Object& AddWallPanel(Object& place, const ui::Widget& content);

/// A picture behind every thing and every wall panel, which nothing touches.
Object& AddFixture(Object& parent, std::string name, std::string_view sprite, Vec2 center);

/// The screen of the cake show, on a map whose floor is at y = 0 where `CodeChecker::kStage` is.
void AddCakeShow(Object& map);

/// The locked door to the laboratory, standing on that point.
void AddLabDoor(Object& map, Vec2 foot);

}  // namespace kavit
