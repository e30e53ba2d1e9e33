#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kavit {

class LineRenderer;

/// The base of the views that draw a line between a point on one object and a point on another.
class ConstraintLineRenderer : public Component {
 public:
  Ref<LineRenderer> linerenderer;
  Ref<Object> Point1, Point3;  ///< Kept at the two ends; they carry the fittings, and may be left out.
  Ref<Object> parent1, parent3;
  Vec2 localPos1{0}, localPos3{0};  ///< The ends, each in its parent's space.
  /// The length at rest. Unless it is given, it is measured at the start; and again when an end is moved while paused.
  std::optional<float> startDist;

  /// Hangs the line between the origins of two objects, as a garland's cable is.
  void Initialize(Object& firstParent, Object& secondParent);

 protected:
  void OnStart() override;
  void LateUpdate() override;

  /// Fills the line. Unless overridden, it is straight.
  virtual void DrawBetween(Vec2 start, Vec2 end);
  /// `startDist` has been measured anew, or taken over at the start.
  virtual void OnRestLengthChanged() {}

 private:
  float lastLength = 0;
  bool wasPaused = false;
};

}  // namespace kavit
