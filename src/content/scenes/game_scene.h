#pragma once

namespace kavit {

class Scene;

/// The play scene, "Game". It builds the map named in `ScenesTransitionVariables`.
void BuildGameScene(Scene& scene);

}  // namespace kavit
