/*
 * Turns fingers into camera movement, joints and tool commands. The touch component sits on the
 * main camera and is passed on to the view switches and gesture panels, while the joint tool and
 * the tool installer share one object among the screen's tools. The play screen must be built
 * beforehand, since its parts are the parents here.
 */
#include "content/scenes/input_rig.h"

#include "content/screens/play_screen.h"
#include "content/screens/tool_controls.h"
#include "content/tools/joint_views.h"
#include "content/tools/tool_groups.h"
#include "core/global_setting.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/ui.h"
#include "input/camera/camera_companions.h"
#include "input/camera/camera_movement_for_phone.h"
#include "input/joints/constraint_controller.h"
#include "input/tools/tool_input_caller.h"
#include "input/tools/tool_switcher.h"

namespace kavit {
namespace {

/// An unseen sheet between the world and any map's background, on which the command tools feel the fingers.
void AddToolSurface() {
  // The sheet carries the background's tag and catches the pointer, so a finger that meets nothing
  // nearer still lands on something.
  Object& backdrop = CurrentScene().Create("ToolSurface");
  backdrop.Add<Canvas>(CanvasMode::Backdrop).sortingOrder = 1000;
  backdrop.Add<ToolInputCallerSpawnMarker>().spawnPlace =
      ui::Build(backdrop, ui::Area().Tag(std::string(tag::kBGEnvironment)).CatchPointer());
}

}  // namespace

void AddInputRig(Object& mainCamera, Object& canvas, const PlayScreen& screen) {
  auto& touch = mainCamera.Add<CameraMovementForPhone>();
  touch.mainCanvas = canvas;
  // Things on these three layers are left out of the mask, so a finger cannot grab them.
  touch.grabMask = LayerMask::AllBut({layer::kIgnoreRaycast, layer::kAir, layer::kWater});
  touch.maxZoom = 25;
  touch.rotationSnapScale = 1.0f / 15;
  auto& buckle = mainCamera.Add<AudioSource>();
  buckle.clip = LoadClip("gear/buckle");
  // At 0 the sound is not placed in space, so it is equally loud wherever the camera is.
  buckle.spatialBlend = 0;
  touch.seatedSound = buckle;
  mainCamera.Add<CameraSoundEffect>();

  Object& tools = screen.tools.AddChild("ConstraintButton");
  auto& jointTool = tools.Add<ConstraintController>();
  jointTool.snapScale = 10;
  GiveJointViews(jointTool);
  tools.Add<ConstraintControllerInstaller>().constraintController = jointTool;

  AddToolPalette(screen.tools, MakeToolGroups(tools.Add<ToolsInstaller>()));
  AddToolSurface();
  AddViewSwitches(screen.switches, touch);
  AddGesturePanels(screen.overlay, touch);
  // Nothing in this function sets the slider directly, so it is read last, after the calls that
  // are given `touch`.
  GlobalSetting::Instance().shootingSlider = touch.shootingSlider;
}

}  // namespace kavit
