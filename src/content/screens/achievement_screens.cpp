/*
 * Makes the views for earned achievements: a pop-up for a new one, and a dialog that lists them.
 * Both the pop-up and the dialog's items carry an AchievementLogController, whose icon and text
 * fields the widgets fill through Into; Medal is the part that they share. The dialog leaves its
 * grid empty and hands AchievementList the template for the items.
 */
#include "content/screens/achievement_screens.h"

#include "content/screens/interface.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "online/achievements/achievement_views.h"

namespace kavit {
namespace {

using namespace ui;

// Distances from the top right corner that keep the pop-up below the top bar and to the left of
// the switches.
constexpr float kBelowTopBar = 104, kClearOfSwitches = 104;

// clang-format off
Widget Medal(AchievementLogController& view) {
  return Row({Picture(LoadSprite("achievements/trophy")).Size(96, 96).Into(view.achIcon)})
      .Background(theme::kLine).Padding(theme::kSmallGap);
}

const Template kAchievementItem{"Achievement", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& view = root.Add<AchievementLogController>();
  Row({Medal(view), Paragraph().Bold().Grow().Into(view.achName)})
      .Background(theme::kCard).Padding(theme::kSmallGap).BuildOn(root);
  return root;
}};

}  // namespace

const Template kAchievementPopUp{"Achievement pop-up", [](Scene& scene) -> Object& {
  Object& root = MakeCanvas(scene.Create(), kAchievementOrder);
  auto& view = root.Add<AchievementLogController>();
  // The sound starts as soon as the object is enabled, so nothing else has to play it.
  AddInterfaceSound(root, "interface/achievement").playOnEnable = true;
  Build(root, Panel({Row({
      Medal(view),
      Column({
          Caption("Achievement earned").Ink(theme::kAccent).Bold(),
          Heading("").Into(view.achName),
          Paragraph().FontSize(theme::kCaptionSize).Muted().Into(view.achText),
      }).Gap(0).Grow(),
  })}).Padding(theme::kGap).Width(640).Dock(Side::TopRight).Offset(-kClearOfSwitches, -kBelowTopBar)
      .IgnorePointer().Into(view.panel));
  return root;
}};

Widget AchievementsPanel(Action onClose) {
  return Dialog("Achievements", std::move(onClose), {
      Row({Icon("emoji_events").Ink(theme::kAccent), Heading("").Name("Count"), Label("earned").Muted()}),
      Scroll(Grid(3).Name("Earned")).MinHeight(256).WhenEmpty("None yet. Try odd things, and see what happens."),
  }).Width(1200).With<AchievementList>([](AchievementList& list) {
    // Both lookups go by name, so "Count" and "Earned" must stay the names given in the dialog
    // above.
    list.achievementCountText = list.Owner().Find("Count")->Get<Text>();
    list.achievementListContainer = list.Owner().Find("Earned");
    list.itemTemplate = &kAchievementItem;
  });
}
// clang-format on

}  // namespace kavit
