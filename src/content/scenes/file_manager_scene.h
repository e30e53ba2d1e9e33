#pragma once

namespace kavit {

class Scene;

void BuildFileManagerScene(Scene& scene);

}  // namespace kavit
