#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kavit {

/// The streak of a bullet, on its object's `LineRenderer`. It runs along the path that it is given at an even pace, so
/// it is smooth in slow motion, turns the corners of ricochets, and shows even a shot that ends within one step.
class Tracer final : public Component {
 public:
  float length = 2;

  /// Adds a point to the path, which the streak nears at `unitsPerSecond`.
  void Extend(Vec2 point, float unitsPerSecond);
  /// The path is complete. The object goes once the streak has run into its end.
  void Finish() { finished = true; }

 private:
  struct Waypoint {
    Vec2 position;
    float distance;  ///< Along the path.
  };

  void LateUpdate() override;
  Vec2 PointAt(float distance) const;

  std::vector<Waypoint> path;
  float head = 0;
  float speed = 0;
  bool finished = false;
};

}  // namespace kavit
