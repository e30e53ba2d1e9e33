#pragma once

namespace kavit {

class Scene;

/// The play scene, "Game". It builds the map named in `ScenesTransitionVariables`.
void BuildGameScene(Scene& scene);

/// The hidden scene "Lab": the play scene on a map of its own.
void BuildLabScene(Scene& scene);

}  // namespace kavit
