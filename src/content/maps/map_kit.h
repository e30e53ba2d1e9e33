#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

// What maps and their backgrounds are assembled from. Areas are in the world.

namespace kavit {

/// A new root for a map, with its `MapController`.
Object& EmptyMap(Scene& scene);

/// A solid block of floor or wall, filled with a sprite that takes the theme's ground colour.
Object& AddGround(Object& map, std::string name, const Rect& area, std::string_view sprite = "maps/concrete");

/// Water that fills an area to the brim: it splashes, slows, cools and drowns, and carries whatever floats. Above it
/// lies the strip of "Air" at which a beam leaves it. The map adds the ground around it.
Object& AddWater(Object& map, const Rect& area);

/// Repeats a sprite over an area, from its bottom left corner.
SpriteRenderer& AddTiles(Object& parent, std::string_view sprite, const Rect& area, SortingLayer layer, int order = 0);

/// A layer of a background. `distance` is the share of the camera's motion that it follows: 0 stands in the scene, and
/// 1 is as far as the sky.
SpriteRenderer& AddScenery(Object& background, std::string_view sprite, const Rect& area, float distance = 0);

}  // namespace kavit
