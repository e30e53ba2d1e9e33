/*
 * Checks the small components that choose tools, open panels and place things in the world, each
 * set up on a widget in the running game. Tests add a component, fill in its fields as a scene
 * would, give it its cue through the player, and wait for it to act. The current tool, the slide's
 * displacement or the spawned object then shows the result.
 */
#include "input/tools/tool_choosers.h"

#include "core/global_setting.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/services.h"
#include "engine/scene/template.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/ui.h"
#include "input/tools/tool.h"
#include "input/tools/tool_switcher.h"
#include "play/play.h"
#include "ui/layout/canvas_helpers.h"
#include "ui/motion/slide_drivers.h"
#include "ui/motion/ui_smooth_slide.h"
#include "ui/spawn/ghost.h"

namespace kavit {
namespace {

using namespace ui;

class Choosing : public Play {
 protected:
  static Object& Show(const Widget& widget) {
    // Widgets are built under the first child of the main camera's object, so that child has to
    // exist.
    return Build(*GlobalSetting::Instance().mainCamera->Owner().Child(0), widget);
  }
  static Tool& NewTool() { return CurrentScene().FindFirst<ToolsInstaller>()->AddTool("Trial"); }
  static Tool* Current() { return Service<ToolSwitcher>().CurrentTool(); }
};

// clang-format off
TEST_F(Choosing, EachChooserTakesItsToolOnItsOwnCue) {
  Tool &atStart = NewTool(), &onPress = NewTool(), &overTag = NewTool();
  Show(Widget("Default").With<ToolDefaultChooser>([&](auto& chooser) { chooser.tool = atStart; }));
  Show(TextButton("Press me").With<ToolPointChooser>([&](auto& chooser) { chooser.tool = onPress; }));
  auto& watcher = Show(Widget("Watcher")).Add<ToolChooserByRaycast>();
  watcher.tool = overTag;
  // Nothing carries this tag, so the watcher stays quiet and leaves the first two choosers to be
  // tested.
  watcher.tag = "On nothing";
  player.Wait(1s);
  EXPECT_EQ(Current(), &atStart);

  player.Press("Press me");
  player.Wait(100ms);
  EXPECT_EQ(Current(), &onPress);

  // Turns the condition round: finding something without the tag is now the cue.
  watcher.isContainsTag = false;  // The floor is below the pointer.
  player.Wait(100ms);
  EXPECT_EQ(Current(), &overTag);
}

TEST_F(Choosing, APanelOpensToItsPlaceInThisSceneAndShutsWithAChangeOfTool) {
  auto& slide = Show(Widget("Panel").With<UISmoothSlide>()
      .With<UiSmoothSlideOffTurnerByChangeTool>([](auto& closer) { closer.uiSmoothSlide = closer.template Get<UISmoothSlide>(); })
      .With<UiSliderTargetPosBySceneChanger>([](UiSliderTargetPosBySceneChanger& places) {
        places.uiSmoothSlide = places.Get<UISmoothSlide>();
        // Two scenes are listed, and the first is not the current one. Ending at (0, 200) shows
        // that the place was picked by scene and not by order.
        places.positionByScenes = {{"MainMenu", {1, 1}}, {Service<SceneLoader>().Current(), {0, 200}}};
      })).Require<UISmoothSlide>();
  slide.Open();
  player.Wait(1s);
  EXPECT_EQ(slide.Displacement(), Vec2(0, 200));
  // Picking another tool is the cue to close, which brings the displacement back to zero.
  player.Tap("Rope");
  player.Wait(1s);
  EXPECT_EQ(slide.Displacement(), Vec2(0));
}

TEST_F(Choosing, WorldHelpersFollowThePointerAndTheScreen) {
  const Template marker{"Marker", [](Scene& scene) -> Object& { return scene.Create(); }};
  Object& holder = Show(Widget("Holder").With<WorldCanvasToCamera>());
  auto& spawner = holder.Add<GhostSpawner>();
  // The spawner is given the address alone, so the template must still exist when Spawn is called.
  spawner.GO = &marker;
  player.MouseMove({900, 500});
  player.Wait(100ms);
  const Camera& camera = *GlobalSetting::Instance().mainCamera;
  const Vec2 size = holder.Require<RectTransform>().ActualSize();
  EXPECT_NEAR(size.x / size.y, camera.Aspect(), 0.01f);

  spawner.Spawn();
  const Ref<Object> made = CurrentScene().Find("Marker");
  // The marker must appear under the pointer, with the screen point (900, 500) turned into a place
  // in the world.
  EXPECT_LT(glm::distance(made->Position(), camera.ScreenToWorld({900, 500})), 0.01f);
  spawner.DestroyLast();
  player.Wait(100ms);
  // The reference turns false once its object is gone, so it can be tested after the destruction.
  EXPECT_FALSE(made);
}
// clang-format on

}  // namespace
}  // namespace kavit
