#pragma once

#include "core/game_controller.h"
#include "core/global_setting.h"
#include "engine/scene/scene.h"

namespace kavit {

/// What every scene begins with: its `GlobalSetting` with all that is the same everywhere, its kind, and the main
/// camera with the sound bank.
GlobalSetting& AddSceneBasics(Scene& scene, SceneType type);

}  // namespace kavit
