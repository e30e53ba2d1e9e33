#include "engine/audio/mixer.h"
#include "engine/widgets/layout/rect_transform.h"
#include "play/play.h"
#include "ui/spawn/spawn_menu_window.h"

namespace kavit {
namespace {

TEST_F(Play, ThePaletteIsCentredInWhatTheSpawnMenuLeavesFree) {
  const auto offCentre = [this] {
    player.Wait(1s);
    const auto& palette = CurrentScene().Find("Palette")->Require<RectTransform>();
    return palette.ScreenRect().Center().x - palette.Parent()->Parent()->ScreenRect().Center().x;
  };
  ASSERT_TRUE(CurrentScene().FindFirst<SpawnMenuWindow>()->IsWindowShown());
  EXPECT_GT(offCentre(), 100);
  player.Key("Tab");
  EXPECT_NEAR(offCentre(), 0, 1);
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
  EXPECT_NEAR(source.PlayPosition() / (Time::RealNow() - began), Time::Scale(), 0.02);
}

}  // namespace
}  // namespace kavit
