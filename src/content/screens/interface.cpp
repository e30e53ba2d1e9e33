/*
 * Sets up the interface that scenes have in common. `AddInterface` is the way in: it puts
 * components on the owner of `global`, records templates and services in `global`, and returns a
 * canvas for the scene's own widgets. The window manager is only registered there, as a template;
 * its root holds one canvas for windows and one in front for the console and the wipe. Every
 * canvas made here goes through `MakeCanvas`, whose order decides what covers what.
 */
#include "content/screens/interface.h"

#include "content/screens/color_picker_screen.h"
#include "content/screens/community_screen.h"
#include "content/screens/hint_cards.h"
#include "content/screens/pause_window_screen.h"
#include "content/screens/spawn_menu_screen.h"
#include "content/screens/theme_window_screen.h"
#include "content/screens/vote_screen.h"
#include "core/global_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "ui/layout/canvas_helpers.h"
#include "ui/log/console.h"
#include "ui/log/logger.h"
#include "ui/menus/ui_button_sound.h"
#include "ui/motion/gradient_menu.h"
#include "ui/settings/settings_data.h"
#include "ui/windows/window_manager.h"

namespace kavit {

namespace {

using namespace ui;

// clang-format off
/// Every kind of window, and what it is made from.
const WindowByTypeTemp kWindows[] = {
    {&kSpawnMenuWindow, WindowType::SpawnMenuWindow},
    {&kPauseWindow, WindowType::PauseWindow},
    {&kVoteWindow, WindowType::VoteWindow},
    {&kWorkshopWindow, WindowType::WorkshopWindow},
    {&kColorPickerWindow, WindowType::ColorPickerWindow},
    {&kChangeThemeWindow, WindowType::ChangeThemeWindow},
};

Widget Wipe() {
  Widget edge = Swatch(theme::kAccent).Width(theme::kLargeGap).MinWidth(0);
  // The two spacers share the free width equally, which keeps the logo in the middle between the
  // edges. Clip cuts the contents off while the band is narrower than they are.
  const Widget band = Row({edge, Spacer(), Picture(LoadSprite("menu/logo")).Size(390, 114), Spacer(), edge})
      .Name("Band").Items(Align::Stretch).Background(theme::kPanel, 0).Clip().Hidden();
  // Takes the band as the first child, so nothing may be put before it in the Area. The band
  // starts hidden, while the `GradientMenu` sits on the Area around it and stays active.
  return Area({band}).Name("Wipe").With<GradientMenu>([](GradientMenu& wipe) {
    wipe.rectTransform = wipe.Owner().Child(0)->Get<RectTransform>();
  });
}

// The console's component goes on the canvas and not on the panel, which starts hidden, so the
// volume buttons reach it while the panel is out of sight. The panel covers most of the screen and
// ignores the pointer, so that what lies beneath stays usable.
void AddConsole(Object& canvas) {
  auto& console = canvas.Add<ConsoleToGUI>();
  Build(canvas, Panel({Paragraph().FontSize(theme::kCaptionSize).Into(console.text)}).Name("Console")
      .Tint(theme::kWell.WithAlpha(0.85f)).Cover(40).IgnorePointer().With<ConsoleToUI>().Hidden().Into(console.view));
  canvas.Add<VolumeButtons>().OnVolumeButtonEvent.Subscribe(console, [&console](VolumeButtonsEventType button) {
    console.HandleVolumeButton(button);
  });
}

/// The part of the interface that outlasts the scenes.
const Template kWindowManager{"Window manager", [](Scene& scene) -> Object& {
  // The windows are at order 100 and the front canvas at 300, so the wipe covers open windows, and
  // the log at 200 as well.
  Object& root = scene.Create();
  root.Add<WindowManager>().windowTransform = MakeCanvas(root.AddChild("Windows"), kWindowOrder);
  Object& front = MakeCanvas(root.AddChild("Front"), kWipeOrder);
  AddConsole(front);
  Build(front, Wipe());
  return root;
}};

// One message of the log. It ignores the pointer, so a message that lies over a button does not
// swallow its clicks.
const Template kLogLine{"Log line", [](Scene& scene) -> Object& {
  const Widget bubble = Row({Paragraph().FontSize(24)}).Background(theme::kPanel.WithAlpha(0.94f)).Padding({20, 10}).MaxWidth(880);
  return Build(scene, Column({bubble}).Padding({0, 4}).Dock(Side::BottomRight, 0).With<CanvasGroup>().IgnorePointer()
      .With<LogMessage>().Set<RectTransform>([](RectTransform& line) { line.pivot = {0.5f, 0}; }));
}};
// clang-format on

Logger& AddLogger() {
  constexpr float kClearOfSwitches = 120;
  // The log gets a root object of its own in the current scene, apart from the camera's canvas,
  // and the lines are shifted left to leave the screen's right edge free.
  Object& canvas = MakeCanvas(CurrentScene().Create("Log"), kLogOrder);
  auto& logger = Build(canvas, Area().Name("Lines").Offset(-kClearOfSwitches, 0)).Add<Logger>();
  logger.logMessage = &kLogLine;
  return logger;
}

}  // namespace

// Adds both components without looking for existing ones, so call it once for an object. A higher
// order is drawn in front.
Object& MakeCanvas(Object& object, CanvasOrder order) {
  object.Add<Canvas>().sortingOrder = order;
  object.Add<UIScaler>();
  return object;
}

AudioSource& AddInterfaceSound(Object& object, std::string_view sound) {
  auto& source = object.Add<AudioSource>();
  source.clip = LoadClip(sound);
  source.group = MixerGroup::Interface;
  source.spatialBlend = 0;
  return source;
}

// Call it once for a scene's `global`: the components are added without a check for earlier ones.
// The pointers stored in `global` refer to templates at namespace scope and need no clean-up.
Object& AddInterface(Object& camera, GlobalSetting& global) {
  global.settings = global.Owner().Add<SettingsData>();
  global.Owner().Add<WindowManagerMonoInstaller>().windowManager = &kWindowManager;
  // Replaces whatever the table held, so no window type is listed twice.
  global.typedWindows.assign(std::begin(kWindows), std::end(kWindows));
  global.rotationTutorial = &kRotationHint;
  global.contextTutorial = &kContextHint;
  global.selectTutorial = &kSelectHint;
  global.weaponTutorial = &kWeaponHint;
  global.logger = AddLogger();
  global.Owner().Add<UIButtonSound>();
  global.UISoundSource = AddInterfaceSound(global.Owner(), "interface/click");

  Object& canvas = MakeCanvas(camera.AddChild("Canvas"), kSceneOrder);
  // The camera may have children already, and a new child would come after them. Code that takes
  // the camera's first child relies on this move.
  canvas.SetSiblingIndex(0);
  return canvas;
}

}  // namespace kavit
