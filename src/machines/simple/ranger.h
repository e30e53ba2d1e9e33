#pragma once

#include "machines/wiring/mechanic.h"

namespace kavit {

class LineRenderer;
class SpriteRenderer;

/// A range finder. While on, its output "dist" is how far its beam reaches, or 0 if it meets nothing.
class Ranger final : public Mechanic {
 public:
  enum Input { MaxDist = 2 };
  enum Output { Dist = 1 };

  Ref<Object> laserTransform;             ///< Where the beam starts, outside its own collider.
  Ref<LineRenderer> lineRenderer;         ///< The beam, in the local space of `laserTransform`.
  Ref<SpriteRenderer> indicatorRenderer;  ///< Green while the beam meets something, else red.

 private:
  void AddInputData() override;
  void GetOutputData() override;
};

}  // namespace kavit
