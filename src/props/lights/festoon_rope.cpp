/*
 * Keeps the number and positions of lamps in step with a line, frame by frame. The count is
 * settled before the lamps are moved, so a line of five points has three lamps, on points 1 to 3.
 * `LampSpawned` lets a garland give each new lamp its colour and state.
 */
#include "props/lights/festoon_rope.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"

namespace kavit {

void FestoonLamp::Initialize(Color color, Object& garland) {
  target = garland;
  InitColor(color);
}

void FestoonLamp::Drown() {
  // The event is raised here and not in `MakeBrokenByWater`, so a garland that breaks all its
  // lamps in reply sets off no further events.
  BrokeByWater.Raise();
  MakeBrokenByWater();
}

std::vector<LightBehaviour*> FestoonRope::Lamps() const {
  std::vector<LightBehaviour*> present;
  for (FestoonLamp* lamp : lamps)
    if (lamp) present.push_back(lamp);
  return present;
}

void FestoonRope::LateUpdate() {
  // The size is unsigned, so subtracting 2 from a shorter line would wrap to a huge count.
  if (!lineRenderer || lineRenderer->points.size() < 2) return;
  const std::vector<Vec2>& points = lineRenderer->points;
  UpdateLampCount(points.size() - 2);
  for (size_t i = 0; i < lamps.size(); ++i) {
    Object& lamp = lamps[i]->Owner();
    if (!NearlyEqual(lamp.Position(), points[i + 1]) || lamp.Angle() != 0) lamp.SetPose(points[i + 1], 0);
  }
}

void FestoonRope::UpdateLampCount(size_t count) {
  // Lamps destroyed elsewhere are dropped first, so that the loop below replaces them and the
  // caller meets no null.
  DropGone(lamps);
  for (; lamps.size() > count; lamps.pop_back()) lamps.back()->Owner().Destroy();
  while (lamps.size() < count) {
    lamps.push_back(Instantiate(*lampTemplate, {.parent = lampsParent}).Require<FestoonLamp>());
    LampSpawned.Raise(*lamps.back());
  }
}

}  // namespace kavit
