/*
 * Leaves the current scene, either for another one behind the wipe or by asking the window to
 * close.
 */
#include "ui/menus/change_scene.h"

#include <utility>

#include "core/global_setting.h"
#include "engine/log.h"
#include "engine/platform/window.h"
#include "engine/scene/scene_loader.h"
#include "ui/motion/gradient_menu.h"

namespace kavit {

void ChangeScene::Change() {
  if (std::exchange(changing, true)) return;
  GradientMenu& transition = *GlobalSetting::Instance().levelLoaderAnimator;
  // The scene loads halfway through the wipe: after 0.45 of 0.9 seconds.
  transition.lerpTime = 2 * transitionTime;
  transition.Open();
  // Comes before `After`, or it would cancel the load too.
  transition.StopTimers();
  transition.After(
      transitionTime, [name = sceneName] { Service<SceneLoader>().Load(name); }, TimeBase::Real);
}

void Exit::GameExit() {
  Log::Info("Exit");
  Service<Window>().RequestClose();
}

}  // namespace kavit
