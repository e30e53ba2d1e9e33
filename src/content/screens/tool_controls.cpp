#include "content/screens/tool_controls.h"

#include "content/screens/play_screen.h"
#include "content/screens/screen_kit.h"
#include "content/tools/tool_groups.h"
#include "core/game_controller.h"
#include "core/level_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "input/camera/camera_movement_for_phone.h"
#include "input/joints/views/constraint_view.h"
#include "input/tools/tool_choosers.h"
#include "input/tools/tool_palette.h"
#include "input/tools/tool_switcher.h"
#include "ui/motion/slide_drivers.h"
#include "ui/motion/ui_smooth_slide.h"
#include "ui/windows/custom_events_handler.h"

namespace kavit {
namespace {

using namespace ui;

/// Narrow enough that the first group fits beside the open spawn menu at the largest interface size.
constexpr float kToolWidth = 72, kToolHeight = 96, kToolIconSize = 46;
constexpr float kAbovePalette = 136;
/// The hint and the drawer lie this far above the foot of the palette, level with the fire buttons.
constexpr float kAboveTools = kToolHeight + theme::kLargeGap;
/// A drawer and the tab on its left fill the width that the tab travels with it. Two by two, its buttons have room for
/// the names of the breakable kinds.
constexpr float kDrawerTravel = ButtonTurnerByUiSMoothSlide::kAwayX;
constexpr float kDrawerWidth = kDrawerTravel - theme::kSmallGap;
constexpr float kDrawerToolWidth = (kDrawerWidth - 3 * theme::kSmallGap) / 2, kDrawerToolHeight = 56;
constexpr float kDrawerHeight = 2 * kDrawerToolHeight + 3 * theme::kSmallGap;
constexpr float kMagnifierSize = 280;
constexpr int kMagnifierPixels = 256;

/// Calls a method of a component on the button's own object when it is clicked.
template <class T, class Method>
void CallOnClick(T& component, Method method) {
  component.Owner().template Require<Button>().onClick.Subscribe(component,
                                                                 [&component, method] { (component.*method)(); });
}

ToolChooserButtonView& ToolButtonView(Object& button, Ref<Image> icon, Ref<Text> text) {
  auto& view = button.Add<ToolChooserButtonView>();
  view.icon = icon;
  view.text = text;
  view.button = button.Get<Button>();
  return view;
}

// clang-format off
const Template kToolButton{"Tool", [](Scene& scene) -> Object& {
  Ref<Image> icon;
  Ref<Text> text;
  Object& button = Build(scene, SquareButton(Column({
      Picture().Size(kToolIconSize, kToolIconSize).Into(icon),
      Paragraph().FontSize(kTinyText).Centered().Size(kToolWidth, 42).Into(text),
  }).Gap(0), "Tool").Padding({0, 0, 6, 0}).Size(kToolWidth, kToolHeight).Flat());
  ToolChooserButtonView& view = ToolButtonView(button, icon, text);
  view.toolChooser = button.Add<ToolChooser>();
  CallOnClick(*view.toolChooser, &ToolChooser::ChooseTool);
  return button;
}};

/// Nothing scrolls in a drawer, so a press can choose at once.
const Template kDrawerToolButton{"Tool", [](Scene& scene) -> Object& {
  Ref<Image> icon;
  Ref<Text> text;
  Object& button = Build(scene, SquareButton(Row({
      Picture().Size(theme::kInlineIconSize, theme::kInlineIconSize).Into(icon),
      Paragraph().FontSize(kTinyText).Grow().Into(text),
  }).Gap(theme::kSmallGap), "Tool").Padding(theme::kSmallGap).Size(kDrawerToolWidth, kDrawerToolHeight).Flat());
  ToolButtonView(button, icon, text).toolChooser = button.Add<ToolPointChooser>();
  return button;
}};

const Template kToolRow{"Tools", [](Scene& scene) -> Object& { return Build(scene, Row().Gap(0)); }};

const Template kSelectZone{"SelectZone", [](Scene& scene) -> Object& {
  return Build(scene, Swatch(theme::kAccent.WithAlpha(0.15f)).IgnorePointer().Set<Image>([](Image& face) {
    face.cornerRadius = 0;
    face.outlineColor = theme::kAccent;
  }));
}};

std::string CurrentHint() {
  const Tool* tool = Service<ToolSwitcher>().CurrentTool();
  return tool ? tool->hint : "";
}

/// The fire and activate buttons slide in where the hint lies, and so does the driving panel.
bool HasRoomForHint() {
  const Ref<LevelController>& level = GameController::Instance().currentLevelController;
  if (level && level->levelToolsState == LevelTools::DriveVehicle) return false;
  return std::ranges::none_of(CameraMovementForPhone::Instance().activationButtons,
                              [](const UISmoothSlide* panel) { return panel && panel->IsOpened(); });
}

/// It lies over the floor of the first view, where the things to be joined stand, so only its button catches the
/// pointer: a drag that begins on the words reaches the tool.
Widget ToolHint(Tool& hand, const Ref<UISmoothSlide>& drawer) {
  return Toolbar({
      Picture().Size(theme::kIconSize, theme::kIconSize).With<IconToolChanger>().IgnorePointer(),
      LiveLabel(CurrentHint).FontSize(theme::kCaptionSize).IgnorePointer(),
      IconButton("close", "Put the tool away").Small().Flat().With<ConstraintSelect>([&hand](ConstraintSelect& select) {
        select.tool = hand;
        CallOnClick(select, &ConstraintSelect::Select);
      }),
  }).Set<Image>([](Image& panel) { panel.catchesPointer = false; })
      .ShowWhen([drawer] { return !CurrentHint().empty() && HasRoomForHint() && !(drawer && drawer->IsOpened()); });
}

Widget SwitchButton(std::string icon, std::string caption, std::string name, bool& isOn) {
  return BarButton(std::move(icon), std::move(caption), std::move(name), [&isOn] { isOn = !isOn; }).SelectWhen([&isOn] { return isOn; });
}

/// Fires for as long as it is held.
Widget FireButton(CameraMovementForPhone& touch) {
  return TextButton("Fire [F]").Name("Fire").WithIcon("whatshot").Primary().Into(touch.fireButton).FingerShortcut(Key::F)
      .With<CustomEventsHandler>([&touch](CustomEventsHandler& events) {
        events.OnPointerDownEvent.Subscribe(touch, [&touch](const PointerEvent&) { touch.ActivateWeapon(); });
        events.OnPointerUpEvent.Subscribe(touch, [&touch](const PointerEvent&) { touch.DeactivateWeapon(); });
      });
}

Widget JointViewButton() {
  return CaptionedButton(Picture().Size(36, 36), "Joints", "Joint view").With<ChangeRopeViewMode>([](ChangeRopeViewMode& mode) {
    mode.modeSprites = {LoadSmoothSprite("tools/view_all"), LoadSmoothSprite("tools/view_no_wires"),
                        LoadSmoothSprite("tools/view_none")};
    for (Image* image : mode.Owner().GetAllInChildren<Image>()) mode.image = image;
    CallOnClick(mode, &ChangeRopeViewMode::ChangeMode);
  });
}

/// Points the tab's chevron the way that the drawer will go, and marks the tab while it is open.
void ShowWhichWayTheDrawerGoes(UISmoothSlide& drawer, Button& tab, IconView& chevron) {
  const auto show = [&tab, &chevron](bool open) {
    tab.selected = open;
    chevron.icon = open ? "chevron_right" : "chevron_left";
  };
  drawer.OnStartOpen.Subscribe(tab, [show] { show(true); });
  drawer.OnStartClose.Subscribe(tab, [show] { show(false); });
}

/// The drawer of a group's tools, which slides in from the right above the palette, beside the column of switches that
/// may reach down so far, and the tab that opens it and rides on its left edge. Both show only while one of the group's
/// tools is current.
UISmoothSlide& AddToolDrawer(Object& place, const ToolsGroup& group, const std::string& caption) {
  Ref<Object> buttons, shown;
  Ref<UISmoothSlide> slide;
  Ref<Button> tab;
  Ref<IconView> chevron;
  Build(place, Area({
      Row({Toolbar({Grid(2).Gap(theme::kSmallGap).Into(buttons)}).Size(kDrawerWidth, kDrawerHeight).Into(shown)})
          .Dock(Side::BottomRight, 0).Offset(kDrawerTravel, kAboveTools)
          .With<UISmoothSlide>([&shown](UISmoothSlide& drawer) {
            drawer.targetPos = {-kDrawerTravel, 0};
            drawer.deactivate = true;
            drawer.deactivateList = {shown};
          })
          .With<UiSmoothSlideOffTurnerByChangeTool>([](UiSmoothSlideOffTurnerByChangeTool& closer) {
            closer.uiSmoothSlide = closer.Get<UISmoothSlide>();
          }).Into(slide),
      Area({
          Toolbar({CaptionedButton(Icon("chevron_left", theme::kInlineIconSize).Into(chevron), caption,
                                   caption + " kinds").Size(kToolWidth, kDrawerHeight - 2 * theme::kSmallGap).Into(tab)})
              .Dock(Side::BottomRight, 0).Offset(0, kAboveTools)
              .With<ButtonTurnerByUiSMoothSlide>([&slide](ButtonTurnerByUiSMoothSlide& turner) {
                turner.uiSmoothSlide = slide;
                turner.buttonCanvas = turner.Owner();
              }),
      }).Cover().Offset(-kDrawerTravel, 0),
  }).Name(caption + " drawer").Offset(theme::kMargin - kRightColumnRoom, 0).With<Canvas>().With<ToolGroupSlideView>([&](ToolGroupSlideView& view) {
    view.toolsGroup = group;
    view.toolChooserButtonViewTemplate = &kDrawerToolButton;
    view.toolChooserParent = buttons;
    view.slide = slide;
    tab->onClick.Subscribe(view, [&view] { view.TurnSlide(); });
  }));
  ShowWhichWayTheDrawerGoes(*slide, *tab, *chevron);
  return *slide;
}

/// Keeps `content` hidden beyond the top or the bottom edge, from where it slides in to lie `inset` from that edge.
UISmoothSlide& AddSlidingPanel(Object& place, Side side, Vec2 inset, Widget content) {
  constexpr float kBeyond = 140;
  const float inwards = side == Side::Top ? -1 : 1;
  Ref<Object> shown;
  Object& panel = Build(place, Row({content.Into(shown)}).Dock(side, 0).Offset(inset.x, -inwards * kBeyond)
      .With<UISmoothSlide>([&](UISmoothSlide& slide) {
        slide.targetPos = {0, inwards * (kBeyond + inset.y)};
        slide.customLerpSpeed = true;
        slide.lerpTime = 0.12f;
        slide.deactivate = true;
        slide.deactivateList = {shown};
      }));
  return panel.Require<UISmoothSlide>();
}

void AddMagnifier(Object& place, CameraMovementForPhone& touch) {
  Camera& camera = CurrentScene().Create("PointCamera").Add<Camera>();
  camera.targetTexture = MakeTexture(kMagnifierPixels, kMagnifierPixels);
  camera.Owner().SetActive(false);
  touch.pointCamera = camera;
  touch.previewClearOnRight = kRightColumnRoom;
  touch.pointPreview = Build(place, Stack({
      Picture(Sprite(camera.targetTexture)),
      Icon("add", theme::kInlineIconSize).Ink(theme::kAccent),
  }).Name("Magnifier view").Background(theme::kPanel).Padding(theme::kSmallGap).Size(kMagnifierSize, kMagnifierSize)
      .IgnorePointer().Hidden()).Get<RectTransform>();
}

}  // namespace

void AddToolPalette(Object& place, const ToolGroups& groups) {
  Tool& hand = *groups.palette.front().tools.front();
  auto& palette = place.Add<ToolGroupChangerInScrollRect>();
  palette.toolsGroups = groups.palette;
  place.Add<ToolDefaultChooser>().tool = hand;
  palette.toolsParent = &kToolRow;
  palette.toolChooserButtonViewTemplate = &kToolButton;

  Build(place, Toolbar({
      CaptionedButton(Picture().Size(36, 36).Into(palette.currentIcon), "More", "Next tools", [&palette] { palette.ChangeOnNextGroup(); })
          .SelectWhen([&palette] { return palette.HidesCurrentTool(); }).Hidden(groups.palette.size() < 2),
      Scroll(Row()).Into(palette.scrollRect),
  }).Name("Palette").Dock(Side::BottomLeft, 0).Set<RectTransform>([](RectTransform& frame) { frame.parentMargin = 0; }));
  const Ref<UISmoothSlide> drawer = AddToolDrawer(place, groups.breakableJoints, "Breakable");
  Build(place, ToolHint(hand, drawer).Dock(Side::BottomLeft, 0).Offset(0, kAboveTools));
}

void AddViewSwitches(Object& place, CameraMovementForPhone& touch) {
  for (const Widget& button : {
      SwitchButton("grid_on", "Snap", "Snap", touch.snap),
      SwitchButton("open_with", "Pan", "Camera drag", touch.dragToggle),
      SwitchButton("center_focus_strong", "Lens", "Magnifier", touch.previewToggle),
      JointViewButton(),
      BarButton("zoom_in", "Closer", "Zoom in", [&touch] { touch.IncreaseZoom(); }),
      BarButton("zoom_out", "Wider", "Zoom out", [&touch] { touch.DecreaseZoom(); }),
  }) Build(place, button);
}

void AddGesturePanels(Object& place, CameraMovementForPhone& touch) {
  touch.selectZone = &kSelectZone;
  UISmoothSlide& activation = AddSlidingPanel(place, Side::BottomRight, {-kRightColumnRoom, kAbovePalette}, Toolbar({
      FireButton(touch),
      TextButton("Activate [E]", [&touch] { touch.ActivateTarget(); }).Name("Activate").WithIcon("power_settings_new")
          .FingerShortcut(Key::E),
  }));
  // They serve the hand, and would lie over the drawer of another tool.
  activation.Owner().Add<UiSmoothSlideOffTurnerByChangeTool>().uiSmoothSlide = activation;
  touch.activationButtons.push_back(activation);
  touch.shootingPanel = AddSlidingPanel(place, Side::Top, {0, 208}, Toolbar({
      Label("Aim"), SliderBar(0, 1, 0).Name("Fire slider").Width(400).Into(touch.shootingSlider), Label("Fire"),
  }).Padding({theme::kLargeGap, theme::kSmallGap}).IgnorePointer());
  touch.UnfollowMenu = AddSlidingPanel(place, Side::Top, {0, 128},
      TextButton("Stop following", [&touch] { touch.Unfollow(); }).WithIcon("videocam_off"));
  AddMagnifier(place, touch);
}
// clang-format on

}  // namespace kavit
