#pragma once

#include "machines/wiring/mechanic.h"

namespace kavit {

class AudioSource;
class DistanceJoint;

/// A ram that extends while switched on and draws back while off.
class Piston final : public Mechanic {
 public:
  enum Input { Speed = 1 };

  float startDist = 0.02f;  ///< Shortest length, at scale 1.
  float maxDist = 0.26f;
  Ref<DistanceJoint> distJoint;  ///< To the ram.
  Ref<Object> indicator;
  Ref<AudioSource> audioSource;

 private:
  void AddInputData() override { inputData.push_back({"speed", 1}); }
  void GetOutputData() override;
  void Update() override;
};

}  // namespace kavit
