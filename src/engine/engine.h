#pragma once

#include <cstdint>

#include "engine/scene/scene.h"

namespace kavit {

struct EngineOptions {
  uint64_t seed = 1;
};

/// The scene with the engine's services around it, and the order of a frame.
class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});

  /// Runs one frame that begins `realSeconds` after the last.
  void Frame(float realSeconds);

  Scene scene;

 private:
  void Step();
};

}  // namespace kavit
