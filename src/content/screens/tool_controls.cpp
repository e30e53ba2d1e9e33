#include "content/screens/tool_controls.h"

#include "content/screens/screen_kit.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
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
#include "ui/motion/ui_smooth_slide.h"
#include "ui/windows/custom_events_handler.h"

namespace kavit {
namespace {

using namespace ui;

constexpr float kToolWidth = 80, kToolHeight = 96, kToolIconSize = 46;
constexpr float kAbovePalette = 136;
constexpr float kMagnifierSize = 280;
constexpr int kMagnifierPixels = 256;

/// Calls a method of a component on the button's own object when it is clicked.
template <class T, class Method>
void CallOnClick(T& component, Method method) {
  component.Owner().template Require<Button>().onClick.Subscribe(component,
                                                                 [&component, method] { (component.*method)(); });
}

// clang-format off
const Template kToolButton{"Tool", [](Scene& scene) -> Object& {
  Ref<Image> icon;
  Ref<Text> text;
  Object& button = Build(scene, SquareButton(Column({
      Picture().Size(kToolIconSize, kToolIconSize).Into(icon),
      Paragraph().FontSize(kTinyText).Centered().Size(kToolWidth, 42).Into(text),
  }).Gap(0), "Tool").Padding({0, 0, 6, 0}).Size(kToolWidth, kToolHeight).Flat());
  auto& view = button.Add<ToolChooserButtonView>();
  view.icon = icon;
  view.text = text;
  view.button = button.Get<Button>();
  view.toolChooser = button.Add<ToolChooser>();
  CallOnClick(*view.toolChooser, &ToolChooser::ChooseTool);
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

/// The fire and activate buttons slide in where the hint lies.
bool HasRoomForHint() {
  return std::ranges::none_of(CameraMovementForPhone::Instance().activationButtons,
                              [](const UISmoothSlide* panel) { return panel && panel->IsOpened(); });
}

Widget ToolHint(Tool& hand) {
  return Toolbar({
      Picture().Size(theme::kIconSize, theme::kIconSize).With<IconToolChanger>(),
      LiveLabel(CurrentHint).FontSize(theme::kCaptionSize),
      IconButton("close", "Put the tool away").Small().Flat().With<ConstraintSelect>([&hand](ConstraintSelect& select) {
        select.tool = hand;
        CallOnClick(select, &ConstraintSelect::Select);
      }),
  }).ShowWhen([] { return !CurrentHint().empty() && HasRoomForHint(); });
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
  touch.pointPreview = Build(place, Stack({
      Picture(Sprite(camera.targetTexture)),
      Icon("add", theme::kInlineIconSize).Ink(theme::kAccent),
  }).Name("Magnifier view").Background(theme::kPanel).Padding(theme::kSmallGap).Size(kMagnifierSize, kMagnifierSize)
      .IgnorePointer().Hidden()).Get<RectTransform>();
}

}  // namespace

void AddToolPalette(Object& place, const std::vector<ToolsGroup>& groups) {
  Tool& hand = *groups.front().tools.front();
  auto& palette = place.Add<ToolGroupChangerInScrollRect>();
  palette.toolsGroups = groups;
  place.Add<ToolDefaultChooser>().tool = hand;
  palette.toolsParent = &kToolRow;
  palette.toolChooserButtonViewTemplate = &kToolButton;

  Build(place, Toolbar({
      CaptionedButton(Picture().Size(36, 36).Into(palette.currentIcon), "More", "Next tools", [&palette] { palette.ChangeOnNextGroup(); })
          .Hidden(groups.size() < 2),
      Scroll(Row()).Into(palette.scrollRect),
  }).Name("Palette").Dock(Side::Bottom, 0).Set<RectTransform>([](RectTransform& frame) { frame.parentMargin = 0; }));
  Build(place, ToolHint(hand).Dock(Side::Bottom, 0).Offset(0, kToolHeight + theme::kLargeGap));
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
  touch.activationButtons.push_back(AddSlidingPanel(place, Side::BottomRight, {-104, kAbovePalette}, Toolbar({
      FireButton(touch),
      TextButton("Activate [E]", [&touch] { touch.ActivateTarget(); }).Name("Activate").WithIcon("power_settings_new")
          .FingerShortcut(Key::E),
  })));
  touch.shootingPanel = AddSlidingPanel(place, Side::Top, {0, 208}, Toolbar({
      Label("Aim"), SliderBar(0, 1, 0).Name("Fire slider").Width(400).Into(touch.shootingSlider), Label("Fire"),
  }).Padding({theme::kLargeGap, theme::kSmallGap}).IgnorePointer());
  touch.UnfollowMenu = AddSlidingPanel(place, Side::Top, {0, 128},
      TextButton("Stop following", [&touch] { touch.Unfollow(); }).WithIcon("videocam_off"));
  AddMagnifier(place, touch);
}
// clang-format on

}  // namespace kavit
