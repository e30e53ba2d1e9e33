/*
 * Bounds a material's values, works out how far a vertex may still move, and looks up shared
 * presets.
 */
#include "machines/deformation/deformation_parameters.h"

namespace kavit::Deformation2D {

DeformationParameters DeformationParameters::Bounded() const {
  // Mass and hardness are divided by, so they may not reach 0.
  constexpr float kLeast = 0.0001f;
  DeformationParameters bounded = *this;
  for (float* value : {&bounded.mass, &bounded.hardness, &bounded.forceRatio}) *value = std::max(*value, kLeast);
  for (float* value : {&bounded.forceDamping, &bounded.damping}) *value = Clamp(*value, kLeast, 1);
  for (float* value : {&bounded.elasticityRatio, &bounded.resistanceRatio}) *value = std::max(*value, 0.0f);
  return bounded;
}

float DeformationParameters::ResistanceAt(Vec2 vertex, Vec2 startVertex, float startDistance) const {
  // A vertex that began 2 from the centre and is now at 2.5 reads the curve at 0.5; one pushed
  // inwards reads it below 0.
  const float way = ResistanceMethod == ResistanceType::DistanceToCenter ? Length(vertex) - startDistance
                                                                         : Distance(vertex, startVertex);
  return ResistanceCurve.At(way) * resistanceRatio;
}

const DeformationParameters* DeformationPresets::Find(const std::string& guid) const {
  // The first preset wins if two have the same `GUID`. The pointer leads into `Presets`, so it is
  // lost if that vector reallocates.
  const auto found = std::ranges::find(Presets, guid, &DeformationParameters::GUID);
  return found == Presets.end() ? nullptr : &*found;
}

}  // namespace kavit::Deformation2D
