#pragma once

#include <string_view>
#include <vector>

#include "content/things/materials.h"
#include "engine/scene/scene.h"

// Ground that is not made of blocks:
//
//     AddTerrain(map, {Profile({0, 0}).LineTo({10, 0}).CurveTo({20, 3}).StepsTo({25, 0}, 10), kGrassGround});

namespace kavit {

/// The top of the ground, drawn from left to right.
class Profile {
 public:
  explicit Profile(Vec2 start) : points{start} {}

  Profile& LineTo(Vec2 end);
  /// Level at both ends, like the side of a hill.
  Profile& CurveTo(Vec2 end);
  /// A ramp that is level at its lower end and steepest at its upper: part of a circle, at most a quarter.
  Profile& RampTo(Vec2 end);
  /// A line with crags along it.
  Profile& CragsTo(Vec2 end);
  /// Stairs going down.
  Profile& StepsTo(Vec2 end, int steps);

  const std::vector<Vec2>& Points() const { return points; }
  /// The point of the ground at `x`.
  Vec2 At(float x) const;

 private:
  std::vector<Vec2> points;
};

/// What the ground looks and feels like.
struct GroundKind {
  std::string_view fill;   ///< A grey sprite, which takes the theme's ground colour.
  std::string_view crust;  ///< A strip along the top, whose middle is the surface.
  const PhysicsMaterial& material = material::kGround;
};

inline constexpr GroundKind kConcreteGround{"maps/concrete", "maps/ground/nosing"};
inline constexpr GroundKind kGrassGround{"maps/ground/earth", "maps/ground/grass"};
inline constexpr GroundKind kSandGround{"maps/ground/earth", "maps/ground/sand"};
inline constexpr GroundKind kRampGround{"maps/ground/trestle", "maps/ground/plywood"};
inline constexpr GroundKind kRockGround{"maps/ground/rock", "maps/ground/scree"};
inline constexpr GroundKind kSnowGround{"maps/ground/rock", "maps/ground/snow", material::kSnow};
inline constexpr GroundKind kMoonGround{"maps/ground/regolith", "maps/ground/dust"};

struct Terrain {
  Profile profile;
  GroundKind kind;
};

/// Solid from the profile down to further than can be seen.
void AddTerrain(Object& map, const Terrain& terrain);

/// Fills the hollow of `bed` between two shores with water up to `level`. It darkens with depth.
void AddLake(Object& map, const Profile& bed, float level);

}  // namespace kavit
