#pragma once

namespace kavit {

class Scene;

/// The scene "ModEditor", in which the player makes a prop, a gun or a figure.
void BuildModEditorScene(Scene& scene);

}  // namespace kavit
