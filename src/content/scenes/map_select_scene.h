#pragma once

namespace kavit {

class Scene;

/// "MapSelect", between the main menu and the play scene.
void BuildMapSelectScene(Scene& scene);

}  // namespace kavit
