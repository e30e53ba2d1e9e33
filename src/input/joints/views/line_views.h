#pragma once

#include <memory>

#include "input/joints/views/constraint_line_renderer.h"

namespace kavit {

class Mechanic;
struct MechanicConnection;

/// A rope, which sags by as much as it is slack.
class RopeRender : public ConstraintLineRenderer {
 public:
  static constexpr int kMinimumPointsCount = 2;
  static constexpr int kMaximumPointsCount = 256;

  int vertexCount = 6;  ///< Segments; the line has one point more.
  bool tiling = false;  ///< Keeps `vertexCount` at what gives points `dynamicPointSpacing` apart.
  float dynamicPointSpacing = 0.15f;

 protected:
  void DrawBetween(Vec2 start, Vec2 end) override;

 private:
  int CalculateTiling() const;
};

/// A rope whose second end shoots out from the first when it is made.
class ElasticRender final : public RopeRender {
 private:
  void DrawBetween(Vec2 start, Vec2 end) override;

  float wayLeft = 1;  ///< As a share of the whole.
};

/// A rod or a weld.
class FixedRopeRender final : public ConstraintLineRenderer {};

/// A spring: its coils are counted at rest, and stretch with it.
class FixedSpringRender final : public ConstraintLineRenderer {
 private:
  void OnRestLengthChanged() override;
};

/// The line from where the joint tool went down to the finger. Both ends lie on `parent1`.
class RopePreviewRender final : public ConstraintLineRenderer {
 private:
  void OnStart() override;
  void LateUpdate() override;
};

/// A wire between two machines, in a colour of its own. Its connection and its record go with it.
class ActivationRope final : public ConstraintLineRenderer {
 public:
  std::shared_ptr<MechanicConnection> connection;

 private:
  void OnStart() override;
  void LateUpdate() override;
  void OnDestroy() override;
};

}  // namespace kavit
