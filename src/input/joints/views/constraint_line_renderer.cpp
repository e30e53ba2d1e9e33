#include "input/joints/views/constraint_line_renderer.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"

namespace kavit {
namespace {

constexpr float kSmallestMove = 0.001f;  ///< Less than this is rounding, as when both ends are carried together.

/// A fitting keeps its size whatever is done to the thing that it hangs from.
void Place(Object* fitting, Vec2 position) {
  if (!fitting) return;
  fitting->SetPosition(position);
  if (!NearlyEqual(fitting->WorldScale(), {1, 1})) fitting->SetWorldScale({1, 1});
}

}  // namespace

void ConstraintLineRenderer::Initialize(Object& firstParent, Object& secondParent) {
  parent1 = firstParent;
  parent3 = secondParent;
  localPos1 = localPos3 = {0, 0};
}

void ConstraintLineRenderer::OnStart() {
  if (!parent1 || !parent3) return;
  lastLength = Distance(parent1->TransformPoint(localPos1), parent3->TransformPoint(localPos3));
  if (!startDist) startDist = lastLength;
  OnRestLengthChanged();
}

void ConstraintLineRenderer::LateUpdate() {
  if (!parent1 || !parent3) return;
  const Vec2 start = parent1->TransformPoint(localPos1), end = parent3->TransformPoint(localPos3);
  const float length = Distance(start, end);
  if (!startDist || (wasPaused && Time::Paused() && std::abs(length - lastLength) > kSmallestMove)) {
    startDist = length;
    OnRestLengthChanged();
  }
  lastLength = length;
  wasPaused = Time::Paused();

  DrawBetween(start, end);
  Place(Point1, linerenderer->points.front());
  Place(Point3, linerenderer->points.back());
}

void ConstraintLineRenderer::DrawBetween(Vec2 start, Vec2 end) { linerenderer->points = {start, end}; }

}  // namespace kavit
