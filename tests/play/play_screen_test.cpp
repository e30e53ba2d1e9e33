/*
 * Checks the layout of the play screen, the marking of its tool buttons and the effect of slow
 * motion on sound. The controls are worked by name and by key, then measured in the live scene
 * through their rectangles, flags and reachability. The two layout tests make their own players,
 * to set the screen size or to raise the interface scale to its maximum.
 */
#include "core/global_setting.h"
#include "engine/audio/mixer.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/widgets.h"
#include "play/play.h"
#include "ui/motion/ui_smooth_slide.h"
#include "ui/settings/settings_data.h"
#include "ui/spawn/spawn_menu_window.h"

namespace kavit {
namespace {

TEST_F(Play, ThePaletteStaysClearOfTheSpawnMenuAndStillWhileItSlidesOrChangesTools) {
  const auto& menu = *CurrentScene().FindFirst<SpawnMenuWindow>();
  const auto& palette = CurrentScene().Find("Palette")->Require<RectTransform>();
  ASSERT_TRUE(menu.IsWindowShown());
  player.Wait(1s);
  // Measured once with the menu open and at rest. All later positions are held against it to
  // within half a pixel.
  const float left = palette.ScreenRect().min.x;
  EXPECT_GT(left, menu.mainSmoothSlide->Owner().Require<RectTransform>().ScreenRect().max.x);
  // The first Tab slides the menu shut and the second opens it again. Looking at every frame
  // catches a jump that is over by the end of the slide.
  for (int slide = 0; slide < 2; ++slide) {
    player.Key("Tab");
    for (int frame = 0; frame < 40; ++frame) {
      player.Frames(1);
      ASSERT_NEAR(palette.ScreenRect().min.x, left, 0.5f) << "slide " << slide << ", frame " << frame;
    }
  }
  player.Tap("Next tools");
  player.Wait(0.5s);
  EXPECT_NEAR(palette.ScreenRect().min.x, left, 0.5f) << "with the other tools, \"More\" is where it was";
}

TEST_F(Play, MoreIsMarkedWhileTheCurrentToolIsInTheGroupThatItHides) {
  const auto& more = CurrentScene().Find("Next tools")->Require<Button>();
  // The steps build on each other. Rope is in view, so the button is plain; switching groups hides
  // Rope and marks it; Fire spray is in the group now shown and clears it; switching back hides
  // Fire spray and marks it again.
  const std::pair<const char*, bool> steps[]{
      {"Rope", false},           {"Next tools", true},       {"Fire spray", false},     {"Next tools", true},
      {"Breakable rope", false}, {"Breakable kinds", false}, {"Breakable weld", false}, {"Next tools", false},
  };
  for (const auto& [control, marked] : steps) {
    player.Tap(control);
    player.Wait(0.5s);
    EXPECT_EQ(more.selected, marked) << "after " << control;
  }
}

TEST(PlayScreenLayout, TheSwitchesStayInReachWhileTheBreakableKindsAreOut) {
  for (const Vec2i size : {Vec2i(1024, 600), Vec2i(3840, 2160)}) {
    Player player({.screenSize = size});
    player.CloseNotices();
    player.Open("Default");
    GlobalSetting::Instance().settings->UIScale = kUIScaleRange.max;
    player.Key("Tab");
    player.Tap("Breakable rope");
    player.Tap("Breakable kinds");
    player.Wait(1s);
    const Object& column = *CurrentScene().Find("Switches")->Parent();
    int switches = 0;
    for (const ControlInfo& control : Service<Widgets>().Controls()) {
      if (!control.object->IsWithin(column)) continue;
      ++switches;
      EXPECT_TRUE(Service<Widgets>().PointToReach(*control.object)) << size.x << "x" << size.y << ": " << control.name;
    }
    // Guards against a loop that matched no controls and so tested nothing.
    EXPECT_GT(switches, 5);
    // There is no fixture here to look for logged errors, so each player is asked before it goes.
    EXPECT_THAT(player.TakeErrors(), testing::IsEmpty());
  }
}

TEST(PlayScreenLayout, TheFirstToolsFitBesideTheOpenSpawnMenuAtTheLargestInterfaceSize) {
  Player player;
  player.CloseNotices();
  player.Open("Default");
  GlobalSetting::Instance().settings->UIScale = kUIScaleRange.max;
  player.Wait(1s);
  const ScrollView* tools = CurrentScene().Find("Palette")->GetInChildren<ScrollView>();
  ASSERT_NE(tools, nullptr);
  // An offset of 0 means that the whole content fits and there is nowhere to scroll.
  EXPECT_EQ(tools->MaxOffset(), 0) << "the palette scrolls";
}

TEST_F(Play, SlowMotionSlowsTheSoundsOfThings) {
  AudioSource& source = player.Spawn("Crate", {10, 1}).Get<AudioSource>();
  player.Wait(2s);
  player.Tap("Slow motion");
  player.Wait(2s);
  ASSERT_LT(Time::Scale(), 0.9f);

  source.pitch = 1;
  AudioClip silence{"Silence"};
  silence.samples.resize(5 * 44100);
  source.clip = std::make_shared<AudioClip>(silence);
  source.Play();
  const double began = Time::RealNow();
  player.Frames(60);
  // Sound played per second of real time must match the time scale: at a scale of 0.2, one real
  // second moves the clip on by 0.2 s.
  EXPECT_NEAR(source.PlayPosition() / (Time::RealNow() - began), Time::Scale(), 0.02);
}

}  // namespace
}  // namespace kavit
