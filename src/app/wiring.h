#pragma once

namespace kavit {

class SceneLoader;
class Services;

/// Makes the game's services that last as long as the app. The engine's and the platform's are there already.
void AddGameServices(Services& services);

/// Names every scene, and asks for the first.
void RegisterScenes(SceneLoader& loader);

}  // namespace kavit
