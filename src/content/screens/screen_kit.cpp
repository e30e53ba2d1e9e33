/*
 * Supplies the building blocks that the screens share: window animations, captioned buttons,
 * headings and notes. Nearly all of them only describe a widget, and the callbacks inside run
 * later, when the caller builds it. OpenDialog is the exception, since it creates an object and
 * builds on it at once.
 */
#include "content/screens/screen_kit.h"

#include "engine/scene/scene.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "ui/menus/change_scene.h"
#include "ui/motion/base_animation.h"

namespace kavit {

using namespace ui;

Widget PopsIn(const Widget& panel) {
  constexpr float kRise = 80;
  // Both animations take their times from here, so that the scaling and the 80-unit move start and
  // end together.
  const auto pop = [](BaseAnimation& animation) {
    animation.setInBegin = true;
    animation.showUiAnimationInfo = {.duration = 0.22f, .ease = Ease::OutBack};
    animation.hideUiAnimationInfo = {.duration = 0.14f, .ease = Ease::InQuad};
  };
  return panel.With<ScaleAnimation>(pop).With<LocalMoveAnimation>([pop](LocalMoveAnimation& move) {
    pop(move);
    move.offset = {0, kRise};
    move.isSetOnFinish = true;
  });
}

// The fade starts from the same colour at alpha 0, and hides in 0.14 seconds like the panel in
// PopsIn, so that both are gone at the same moment.
Widget FadingScrim() {
  return Widget("Scrim").Background(theme::kScrim, 0).Cover().With<ColorAnimation>([](ColorAnimation& fade) {
    fade.color = theme::kScrim.WithAlpha(0);
    fade.hideUiAnimationInfo.duration = 0.14f;
  });
}

Widget SceneButton(std::string text, std::string sceneName) {
  // The name is captured by value because this callback runs after SceneButton has returned.
  return TextButton(std::move(text)).With<ChangeScene>([sceneName](ChangeScene& change) {
    change.sceneName = sceneName;
    change.Owner().Require<Button>().onClick.Subscribe(change, [&change] { change.Change(); });
  });
}

Widget CaptionedButton(const Widget& picture, std::string caption, std::string name, Action onClick) {
  const Widget face = Column({picture, Label(std::move(caption)).FontSize(kTinyText).Centered()});
  return SquareButton(face.Gap(0).Justify(Align::Center), std::move(name), std::move(onClick)).Padding(0);
}

Widget BarButton(std::string icon, std::string caption, std::string name, Action onClick) {
  return CaptionedButton(Icon(std::move(icon), theme::kInlineIconSize), std::move(caption), std::move(name),
                         std::move(onClick));
}

void OpenDialog(Object& canvas, std::string name, const std::function<Widget(Object&, Action close)>& content) {
  CurrentScene().Assemble([&] {
    // The object comes first because `content` needs it, both to add components and for its close
    // action. The dialog is built on this very object, so destroying it takes everything along.
    // The action refers to the window and may be used only while that exists.
    Object& window = canvas.AddChild(name);
    Modal(content(window, [&window] { window.Destroy(); })).BuildOn(window);
  });
}

Widget SectionHeading(std::string text) {
  return Row({Caption(std::move(text)).Bold(), Swatch(theme::kEdge).Height(theme::kHairline).MinHeight(0).Grow()})
      .Padding({0, 0, theme::kSmallGap, 0});
}

Widget KeyCap(std::string text) {
  return Row({Label(std::move(text)).FontSize(20).Bold()})
      .Background(theme::kControl, theme::kSmallGap)
      .Padding({12, 4});
}

Widget EmptyNote(std::string icon, const Widget& sentence) {
  const Widget wrapped =
      sentence.FontSize(theme::kCaptionSize).Centered().Muted().Set<Text>([](Text& text) { text.wrap = true; });
  // The note ignores the pointer, so that it can cover a list without catching its drags.
  return Column({Icon(std::move(icon), 72).Ink(theme::kLine), wrapped})
      .Padding(theme::kLargeGap)
      .Justify(Align::Center)
      .IgnorePointer();
}

}  // namespace kavit
