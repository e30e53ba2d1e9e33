/*
 * Gives lines their own shape or lifetime on top of ConstraintLineRenderer, whose LateUpdate finds
 * the ends and then calls DrawBetween. Ropes bend by their slack, and the elastic one passes a
 * shortened line to the rope's drawing. Preview and wire destroy themselves when a parent they
 * depend on is gone, where the base would merely skip the frame.
 */
#include "input/joints/views/line_views.h"

#include "core/body/properties.h"
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"
#include "input/joints/constraint.h"
#include "machines/wiring/mechanic.h"

namespace kavit {
namespace {

constexpr float kCoilsPerUnit = 10;
constexpr float kElasticTravel = 6 * Time::kStep;  ///< The share of the remaining way that each frame covers.
constexpr float kElasticArrival = 0.001f;

}  // namespace

void RopeRender::DrawBetween(Vec2 start, Vec2 end) {
  if (tiling) vertexCount = CalculateTiling();
  // With a rest length of 5 and ends 3 apart, this is 4; the curve itself dips half as far, by 2.
  // A rope stretched past its rest length gives 0 and is drawn straight.
  const float sag = std::sqrt(std::max(0.0f, *startDist * *startDist - LengthSquared(end - start)));
  const Vec2 control = (start + end) / 2.0f - Vec2(0, sag);

  const int segments = Clamp(vertexCount, 1, kMaximumPointsCount - 1);
  linerenderer->points.resize(segments + 1);
  for (int i = 0; i <= segments; ++i) {
    const float t = float(i) / float(segments);
    linerenderer->points[i] = Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
  }
}

// Measures the points drawn last, so the count lags one drawing behind the curve.
int RopeRender::CalculateTiling() const {
  const std::vector<Vec2>& points = linerenderer->points;
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  if (!(length > dynamicPointSpacing)) return kMinimumPointsCount;
  return int(std::min(std::ceil(Snap(length, 10) / dynamicPointSpacing) + 1, float(kMaximumPointsCount)));
}

void ElasticRender::DrawBetween(Vec2 start, Vec2 end) {
  wayLeft *= 1 - kElasticTravel;
  if (wayLeft * Distance(start, end) < kElasticArrival) wayLeft = 0;
  RopeRender::DrawBetween(start, Lerp(end, start, wayLeft));
}

void FixedSpringRender::OnRestLengthChanged() { linerenderer->OwnMaterial().tiling = {*startDist * kCoilsPerUnit, 1}; }

// The base OnStart is not called, so `startDist` is first measured in LateUpdate.
void RopePreviewRender::OnStart() { parent3 = parent1; }

void RopePreviewRender::LateUpdate() {
  if (!parent1) return Owner().Destroy();
  ConstraintLineRenderer::LateUpdate();
}

void ActivationRope::OnStart() { linerenderer->SetColor(Color::FromHsv({Random::Value(), 0.7f, 1})); }

void ActivationRope::LateUpdate() {
  if (!parent3) return Owner().Destroy();
  ConstraintLineRenderer::LateUpdate();
}

void ActivationRope::OnDestroy() {
  // A wire destroyed before its output is chosen has nothing to unlink.
  if (!parent1 || !connection) return;
  if (Properties* properties = parent1->Get<Properties>())
    std::erase_if(properties->constraints, [this](const Constraint& record) { return record.mechCon == connection; });
  if (Mechanic* sender = parent1->Get<Mechanic>()) std::erase(sender->connections, connection);
}

}  // namespace kavit
