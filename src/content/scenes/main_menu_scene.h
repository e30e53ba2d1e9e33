#pragma once

namespace kavit {

class Scene;

/// The scene that the game starts in.
void BuildMainMenuScene(Scene& scene);

}  // namespace kavit
