#pragma once

#include <string>
#include <vector>

#include "engine/math/easing.h"

namespace kavit::Deformation2D {

/// What the resistance curve is read at.
enum class ResistanceType { DistanceToCenter, DistanceToStartPosition };

/// How a material gives way. Sheet metal heeds only `mass`; the rest is for the elastic system.
struct DeformationParameters {
  std::string Name;
  std::string GUID;  ///< Names the preset that replaces these values, if there is one.
  float mass = 10;   ///< A blow moves a vertex by its impulse over this.
  float hardness = 30;
  float forceDamping = 1;               ///< The share of a blow's remaining force that acts in each frame.
  Curve ForceCurve{{0, 1}, {1, 0.5f}};  ///< Over the distance from the blow, as a share of the mesh's size.
  float forceRatio = 1;
  float elasticity = 0;
  float damping = 1;                      ///< The share of a vertex's speed that is lost in each frame.
  Curve ElasticityCurve{{0, 1}, {1, 1}};  ///< Over how far two neighbours are stretched apart.
  float elasticityRatio = 1;
  bool resistance = false;
  ResistanceType ResistanceMethod = ResistanceType::DistanceToCenter;
  Curve ResistanceCurve{{0.5f, 0}, {1, 1}};
  float resistanceRatio = 1;

  /// The same with every value within what the systems can work with.
  DeformationParameters Bounded() const;
  /// The share of its motion that a vertex keeps. `startDistance` is how far from the centre it began.
  float ResistanceAt(Vec2 vertex, Vec2 startVertex, float startDistance) const;
};

/// Materials that several parts share.
struct DeformationPresets {
  std::vector<DeformationParameters> Presets;

  /// Null when there is none.
  const DeformationParameters* Find(const std::string& guid) const;
};

}  // namespace kavit::Deformation2D
