/*
 * Builds the game's own advert, a full-screen tip with an optional reward, and the play screen's
 * button for it. TipView and RewardView read the AdvertCard through callbacks, so they follow its
 * number, countdown and flags as these change. Each button that leaves the advert calls Close on
 * that card. AddAdvertButton ties the button's view and its flourish to one NoAdsTimer.
 */
#include "content/screens/advert_screens.h"

#include <fmt/format.h>

#include "content/screens/interface.h"
#include "content/screens/screen_kit.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "online/ads/house_adverts.h"
#include "online/ads/no_ads_button.h"
#include "online/ads/no_ads_timer.h"

namespace kavit {
namespace {

using namespace ui;

struct Tip {
  const char *icon, *title, *text;
};

// clang-format off
constexpr Tip kTips[] = {
    {"slow_motion_video", "See every bullet", "Switch on slow motion before you pull the trigger. How slow it goes is in the settings."},
    {"pan_tool", "Arm them", "Lay a weapon beside a person, then hold their arm and press E or tap Activate: they take it. Once more, and they let go."},
    {"rotate_right", "A second hand", "While you hold something, drag with the right button or a second finger to turn it and take aim."},
    {"event_seat", "Take the wheel", "Pause, then drag a person by the head onto a vehicle's seat. Choose Drive in the vehicle's menu, then drive it with A and D."},
    {"save", "Keep your contraptions", "Select a build and choose Save in its menu. It joins the spawn menu, joints, wires and all."},
    {"pause", "Build in mid-air", "Nothing falls while the game is paused, and you can still spawn, move and join things."},
    {"sensors", "Build a hovercraft", "Weld two thrusters, a gyroscope and a range finder to a plank, and wire the distance to the thrusters."},
    {"undo", "Second thoughts", "Undo takes back the last thing that you spawned or joined. On a keyboard it is Ctrl+Z."},
    {"build", "Make your own", "The mod editor turns any picture into a prop, a person or a gun."},
    {"emoji_events", "Fifteen achievements", "Some are earned by doing nothing at all. Yours are listed in the menu of every map."},
};

// Any number finds a tip. The ten tips repeat, so card 23 shows the one at index 3, "Take the
// wheel"; the cast to an unsigned type keeps even a negative number within the array.
const Tip& TipOf(const AdvertCard& card) { return kTips[size_t(card.number) % std::size(kTips)]; }

// The icon is set every frame and the labels are live, so a number given to the card after the
// template has run still changes the tip.
Widget TipView(const AdvertCard& card) {
  return Column({
      Icon("lightbulb", 200).Ink(theme::kAccent).EveryFrame([&card](Object& icon) { icon.Require<IconView>().icon = TipOf(card).icon; }),
      LiveLabel([&card] { return TipOf(card).title; }).FontSize(64).Bold().Centered(),
      LiveLabel([&card] { return TipOf(card).text; }).FontSize(34).Muted().Centered().Set<Text>([](Text& text) { text.wrap = true; }),
  }).Gap(theme::kLargeGap);
}

// Holds three parts, each shown by a condition of its own: the countdown while seconds remain, the
// reward button once it is earned, and the way back on a card without a reward. The fixed height
// keeps the tip above from moving when they change places.
Widget RewardView(AdvertCard& card) {
  // The countdown shows only above 0 seconds, so rounding up gives at least 1: with 4.2 seconds
  // left it reads 5. The bar goes the other way and fills towards 1 as the time runs down.
  const auto isWaiting = [&card] { return card.secondsToWatch > 0; };
  const auto close = [&card] { card.Close(); };
  return Column({
      Column({
          LiveLabel([&card] { return fmt::format("Your reward in {}", std::ceil(card.secondsToWatch)); }).Centered(),
          ProgressBar([&card] { return 1 - card.secondsToWatch / HouseAdverts::kRewardSeconds; }),
      }).ShowWhen(isWaiting),
      TextButton("Collect reward", close).WithIcon("redeem").Primary().ShowWhen([&card] { return card.HasEarnedReward(); }),
      TextButton("Back to the game", close).Primary().ShowWhen([&card] { return !card.isRewarded; }),
  }).Width(440).Height(96).Justify(Align::Center);
}

}  // namespace

const Template kAdvertCard{"Advert", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  root.Add<Canvas>().sortingOrder = kAdvertOrder;
  auto& card = root.Add<AdvertCard>();
  Build(root, Area({
      Picture(LoadSprite("menu/logo")).Size(260, 76).Dock(Side::TopLeft, theme::kDialogPadding),
      IconButton("close", "Close advert", [&card] { card.Close(); }).Shortcut(Key::Escape).Dock(Side::TopRight, theme::kDialogPadding),
      Column({TipView(card).Width(1000), RewardView(card)}).Gap(64).Items(Align::Center),
  }).Background(theme::kPanel, 0));
  return root;
}};

void AddAdvertButton(Object& row, NoAdsTimer& timer) {
  Object& bar = row.AddChild("Adverts");
  auto& view = bar.Add<NoAdsButtonView>();
  view.spriteNoAdsActivated = LoadSprite("menu/advert_free");
  view.spriteNoAdsDeactivated = LoadSprite("menu/advert_due");
  auto& flourish = bar.Add<NoAdsTimerFinishEffect>();
  // Both get the same timer, so the picture on the button and the flourish go by one clock.
  view.noAdsTimer = flourish.noAdsTimer = timer;

  const Widget face = Stack({
      Picture().Into(view.imageButton),
      Label().FontSize(theme::kHeadingSize).Bold().Centered().Ink(theme::kAccent).Into(view.textButton),
  });
  // A ring without a fill: the background is clear and only the outline has colour. It lies over
  // the button but ignores the pointer, so presses still reach what is below.
  const Widget ripple = Widget("Ripple").Background(kClear).Cover().IgnorePointer().Set<Image>([](Image& ring) {
    ring.outlineColor = theme::kAccent;
    ring.outlineWidth = 4;
  });
  Row({
      CaptionedButton(face.Size(44, 44), "Adverts", "Advert-free time", [&view] { view.WatchAdvert(); }),
      ripple.Into(flourish.image),
  }).BuildOn(bar);
}
// clang-format on

}  // namespace kavit
