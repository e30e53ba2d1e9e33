#include "app/wiring.h"

#include "engine/scene/scene_loader.h"
#include "engine/scene/services.h"

namespace kavit {

void AddGameServices(Services&) {
  // TODO(core): the game's app-wide services.
}

void RegisterScenes(SceneLoader&) {
  // TODO(core): register "Game".

  // TODO(ui): register the main menu, and load it.
}

}  // namespace kavit
