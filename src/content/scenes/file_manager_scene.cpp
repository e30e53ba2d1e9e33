/*
 * Sets up a scene that holds the file browser; the basics come first, as they supply the main
 * camera that the interface is built with.
 */
#include "content/scenes/file_manager_scene.h"

#include "content/scenes/scene_kit.h"
#include "content/screens/file_screens.h"
#include "content/screens/interface.h"
#include "core/game_controller.h"
#include "core/global_setting.h"
#include "engine/render/camera.h"

namespace kavit {

void BuildFileManagerScene(Scene& scene) {
  GlobalSetting& global = AddSceneBasics(scene, SceneType::FileManager);
  BuildFileBrowser(AddInterface(global.mainCamera->Owner(), global));
}

}  // namespace kavit
