/*
 * Each update casts one ray and uses its result for the output, the indicator's colour and the
 * drawn beam.
 */
#include "machines/simple/ranger.h"

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace kavit {
namespace {

constexpr Color kSeesSomething{0, 0.435294f, 0.007843f, 1}, kSeesNothing{0.435294f, 0, 0.007843f, 1};

}  // namespace

void Ranger::AddInputData() {
  // Input 1 is unused, but saves count on its place.
  inputData.insert(inputData.end(), {{}, {"max dist", 1}});
  outputData.push_back({"dist", 0});
}

void Ranger::GetOutputData() {
  lineRenderer->SetEnabled(IsOn());
  indicatorRenderer->Owner().SetActive(IsOn());
  // Cleared first, so that being off or meeting nothing sends 0 and not the last reading.
  outputData[Dist].value = 0;
  if (!IsOn()) return;

  const Vec2 origin = laserTransform->Position(), direction = Owner().Right() * Owner().Facing();
  // A limit of 5 at an x scale of 2 reaches 10, and a negative limit counts as 0. The sign of the
  // scale is dropped because Facing already sets the direction.
  const float reach = std::max(inputData[MaxDist].value, 0.0f) * std::abs(Owner().WorldScale().x);
  const std::optional<RayHit> hit = Service<Physics>().Raycast(origin, direction, reach);
  if (hit) outputData[Dist].value = hit->distance;
  indicatorRenderer->color = hit ? kSeesSomething : kSeesNothing;
  lineRenderer->points = {{0, 0}, laserTransform->InverseTransformPoint(hit ? hit->point : origin + direction * reach)};
}

}  // namespace kavit
