/*
 * Builds the mod editor's scene: the editor's settings and textures go on the main camera's
 * object, and its screen on the interface canvas.
 */
#include "content/scenes/mod_editor_scene.h"

#include "content/scenes/scene_kit.h"
#include "content/screens/interface.h"
#include "content/screens/mod_editor/mod_editor_screen.h"
#include "engine/render/camera.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/editor/textures.h"

namespace kavit {

void BuildModEditorScene(Scene& scene) {
  GlobalSetting& global = AddSceneBasics(scene, SceneType::Mod);
  Object& camera = global.mainCamera->Owner();
  auto& editor = camera.Add<ModMenuGlobalSettings>();
  camera.Add<Textures>();
  editor.preview = scene.Create("Preview");
  editor.preview->SetActive(false);
  // The canvas has to be stored before the screen is built, as the next line dereferences it.
  editor.mainCanvas = AddInterface(camera, global);
  BuildModEditorScreen(*editor.mainCanvas);
}

}  // namespace kavit
