/*
 * Builds the pause window: a menu, with settings and achievements panels waiting below the screen.
 * The buttons only call PauseWindow, which holds Refs to the three slides and the shade. Each
 * slide is given its distance here, so that the menu can leave upwards while another panel comes
 * up from below. The panels' own way out is PauseWindow's Back.
 */
#include "content/screens/pause_window_screen.h"

#include "content/screens/achievement_screens.h"
#include "content/screens/screen_kit.h"
#include "content/screens/settings_panel.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui.h"
#include "online/achievements/achievement_views.h"
#include "ui/menus/change_scene.h"
#include "ui/menus/theme_controls.h"
#include "ui/motion/open_tweens.h"
#include "ui/motion/ui_smooth_slide.h"
#include "ui/windows/pause_window.h"

namespace kavit {

namespace {

using namespace ui;

/// Far enough to be off any screen.
constexpr float kAway = 1500;

/// A panel that waits, switched off, below the screen until its slide is opened.
Widget SlidesUp(const Widget& panel) {
  // The offset of -1500 and the slide's 1500 cancel out, so an opened panel stands in its normal
  // place. The inner panel is switched off instead of the area around it, because the area carries
  // the slide, which must stay active to bring the panel back.
  return Area({panel}).Offset(0, -kAway).With<UISmoothSlide>([](UISmoothSlide& slide) {
    slide.targetPos = {0, kAway};
    slide.deactivate = true;
    slide.deactivateList = {slide.Owner().Child(0)};
  });
}

}  // namespace

// clang-format off
const Template kPauseWindow{"Pause window", [](Scene& scene) -> Object& {
  // The components are added to the root before any widget is described, since the callbacks refer
  // to the window and Into writes to its fields.
  Object& root = scene.Create();
  auto& window = root.Add<PauseWindow>();
  window.changeScene = root.Add<ChangeScene>();
  window.changeScene->sceneName = "MainMenu";

  auto& themeSwitch = root.Add<PauseMenuUIController>();
  window.pauseMenuUIController = themeSwitch;
  const Widget menu = Dialog("Menu", [&window] { window.Close(); }, {
      // The scene runs on behind this menu, so its way out does not speak of resuming.
      TextButton("Back to the scene", [&window] { window.Close(); }).WithIcon("arrow_back").Primary().MinHeight(80),
      TextButton("Settings", [&window] { window.OpenSettings(); }).WithIcon("settings"),
      TextButton("Achievements", [&window] { window.OpenAchievements(); }).WithIcon("emoji_events"),
      TextButton("Theme", [&window] { window.ChangeTheme(); }).WithIcon("palette").Into(themeSwitch.changeThemeButton),
      Divider(),
      TextButton("Main menu", [&window] { window.Exit(); }).WithIcon("exit_to_app"),
  }).Width(520);

  // Later entries lie over earlier ones, so both dark layers come first and the panels after them.
  // The menu starts in place, and its slide carries it up by 1500.
  Area({
      FadingScrim(),
      Widget("Shade").Background(theme::kScrim.WithAlpha(0), 0).Cover()
          .With<UISmoothColor>([](UISmoothColor& shade) { shade.targetColor = theme::kScrim.WithAlpha(0.4f); })
          .Into(window.backgroundSmoothColor),
      Area({PopsIn(menu)}).With<UISmoothSlide>([](UISmoothSlide& slide) { slide.targetPos = {0, kAway}; })
          .Into(window.pauseSmoothSlide),
      SlidesUp(SettingsPanel([&window] { window.Back(); })).Into(window.settingsSmoothSlide),
      SlidesUp(AchievementsPanel([&window] { window.Back(); }).Into(window.achievementList)).Into(window.achievementsSmoothSlide),
  }).BuildOn(root);
  // By now BuildOn has filled the Refs of the window and of the theme switch.
  return root;
}};
// clang-format on

}  // namespace kavit
