#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

// What maps and their backgrounds are assembled from. Areas are in the world.

namespace kavit {

/// In front of things, so that what sinks in a little does not show it.
inline constexpr int kGroundOrder = 100;
/// Of what stands behind everything that can be touched, in the layer `BackGroundItem`.
inline constexpr int kDecorOrder = -100;
/// Of the sheets of snow and rain, in the layer `Background`. Scenery above it is indoors: the weather is seen only
/// through its windows.
inline constexpr int kWeatherOrder = 10000;
/// How far ground and scenery go on beyond the part of a map that the camera can move over.
inline constexpr float kOutOfSight = 90;

/// A new root for a map, with its `MapController`.
Object& EmptyMap(Scene& scene);

/// A solid block of floor or wall, filled with a sprite that takes the theme's ground colour.
Object& AddGround(Object& map, std::string name, const Rect& area, std::string_view sprite = "maps/concrete");

/// A block of ground with a striped kerb, from `left` to `right` and up to `top`.
void AddFloor(Object& map, float left, float right, float top = 0);

/// The walls and ceiling of a room.
void AddWalls(Object& map, const Rect& room);

/// The limits of a map in the open: a mast at each end, and an unseen roof far above the highest view.
void AddMasts(Object& map, float left, float right);

/// Something to look at, which nothing touches. The middle of its bottom edge is sunk a little into `foot`.
SpriteRenderer& AddDecor(Object& map, std::string_view sprite, Vec2 foot);

/// A white stencilled digit.
Sprite DigitSprite(int digit);

/// Water that fills an area to the brim: it splashes, slows, cools and drowns, and carries whatever floats. Above it
/// lies the strip of "Air" at which a beam leaves it. The map adds the ground around it.
Object& AddWater(Object& map, const Rect& area);

/// Repeats a sprite over an area, from its bottom left corner.
SpriteRenderer& AddTiles(Object& parent, std::string_view sprite, const Rect& area, SortingLayer layer, int order = 0);

/// A layer of a background. `distance` is the share of the camera's motion that it follows: 0 stands in the scene, and
/// 1 is as far as the sky.
SpriteRenderer& AddScenery(Object& background, std::string_view sprite, const Rect& area, float distance = 0);

/// A strip of a background between two heights, wider than any map.
constexpr Rect Band(float bottom, float top) { return {{-108, bottom}, {340, top}}; }

/// A sky: a smooth sprite stretched over an area.
void AddSky(Object& background, std::string_view sprite, const Rect& area);

/// A range of hills that stands on the height `foot`. Its lowest row of pixels is carried on downwards.
Object& AddRange(Object& background, std::string_view sprite, float foot, float distance = 0);

}  // namespace kavit
