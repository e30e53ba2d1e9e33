/*
 * Plays the effect tools by touch in the full game and checks what they do to spawned things.
 * Tests pick a tool by name, hold, move or tap a finger, let game time pass, and then read the
 * thing's properties or position, or which effect plays. The waits matter, since a short press, a
 * flick and a held finger mean different things to the tools.
 */
#include "content/effects/explosions.h"
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "engine/render/camera.h"
#include "input/tools/effects/pooled_effects.h"
#include "play/play.h"

namespace kavit {
namespace {

class EffectTools : public Play {
 protected:
  void Choose(std::string_view tool) {
    // Turns the page at most once, so a tool has to be on the page shown or the one after it.
    if (!player.CanTap(tool)) player.Tap("Next tools");
    player.Tap(tool);
  }

  void Spray(std::string_view tool, Vec2 point, Duration time) {
    Choose(tool);
    player.Down(0, point);
    player.Wait(time);
    player.Up(0);
  }

  /// The name of the effect that plays, or nothing.
  static std::string Playing() {
    // Stops at the first effect found playing, so it does not tell whether others play as well.
    for (const Object* root : CurrentScene().Roots())
      for (const PooledEffect* effect : root->GetAllInChildren<PooledEffect>())
        if (effect->IsPlaying()) return effect->Owner().name;
    return "";
  }
};

class EachTarget : public EffectTools, public testing::WithParamInterface<const char*> {
 protected:
  // The members below are set up before this body runs, so the wait gives the spawned thing time
  // to settle.
  EachTarget() { player.Wait(1s); }
  Vec2 Middle() const { return properties.Owner().Position(); }

  Thing target = player.Spawn(GetParam(), {5, 1.1f});
  Properties& properties = target.Get<Properties>();
};
INSTANTIATE_TEST_SUITE_P(Sprays, EachTarget, testing::Values("Crate", "Human"));

TEST_P(EachTarget, IsLitByFireAndPutOutByWater) {
  Spray("Fire spray", Middle(), 0.5s);
  EXPECT_TRUE(properties.isOnFire);
  Spray("Water spray", Middle(), 1s);
  EXPECT_FALSE(properties.isOnFire);
}

TEST_P(EachTarget, FreezesAndIsThawedByWater) {
  Spray("Freeze spray", Middle(), 2s);
  EXPECT_TRUE(properties.isOnFrozen);
  player.Wait(2s);
  Spray("Water spray", Middle(), 2s);
  EXPECT_FALSE(properties.isOnFrozen);
}

TEST_P(EachTarget, IsBlownAwayByAir) {
  // Aimed to the left of the middle and a little below it, so that the air pushes to the right,
  // from about 5 to beyond 6.
  Spray("Air spray", Middle() - Vec2(0.5f, 0.1f), 1.5s);
  EXPECT_GT(Middle().x, 6);
}

TEST_F(EffectTools, AFlickPansAndATapSpraysNothing) {
  const Thing crate = player.Spawn("Crate", {5, 0.4f});
  // A press this short must not light the crate; that is checked at the end, together with the
  // flick.
  Spray("Fire spray", crate.Position(), 0.1s);
  player.Wait(1s);
  const Object& camera = GlobalSetting::Instance().mainCamera->Owner();
  const float before = camera.Position().x;

  player.Down(0, crate);
  player.Move(0, {3, 0.4f}, 0.15s);
  player.Wait(1s);
  // The finger is still down after a second. Having begun as a flick, the touch must not become a
  // spray later.
  EXPECT_EQ(Playing(), "");
  player.Up(0);
  EXPECT_GT(camera.Position().x, before + 1);
  EXPECT_FALSE(crate.Get<Properties>().isOnFire);
}

TEST_F(EffectTools, ASprayFollowsTheFingerDosesTenTimesASecondAndStopsForASecondFinger) {
  const Thing cube = player.Spawn("Metal cube", {5, 0.4f});
  cube.Get<Properties>().canBurn = false;
  Choose("Fire spray");
  player.Down(0, {3, 1});
  player.Wait(0.5s);
  player.Move(0, cube);
  player.Wait(1s);
  // The expected value is 65, so anything from 59 to 71 passes.
  EXPECT_NEAR(cube.Get<Properties>().temperature, 20 + 50 - 5, 6);
  player.Down(1, {3, 2});
  player.Frames(2);
  EXPECT_EQ(Playing(), "");
}

TEST_F(EffectTools, TheWaterSprayBubblesOnlyInWater) {
  Choose("Water spray");
  // The water's surface lies between the heights used here, 1 above it and -1.5 below.
  player.Look({107, 0}, 4);
  player.Down(0, {107, 1});
  player.Wait(0.5s);
  EXPECT_EQ(Playing(), "Water spray");
  player.Move(0, {107, -1.5f}, 0.2s);
  EXPECT_EQ(Playing(), "Bubble spray");
  player.Move(0, {107, 1}, 0.2s);
  EXPECT_EQ(Playing(), "Water spray");
}

TEST_F(EffectTools, EachTapBlastsButADragDoesNot) {
  const Thing cube = player.Spawn("Metal cube", {5, 0.4f});
  Choose("Blast");
  player.Drag({4, 0.3f}, {3.5f, 0.3f}, 0.1s);
  player.Wait(1s);
  EXPECT_NEAR(cube.Position().x, 5, 0.05f);
  for (int tap = 0; tap < 2; ++tap) {
    const float before = cube.Position().x;
    // Aimed anew from where the cube now lies, as the first blast has already pushed it along.
    player.TapAt({before - 0.7f, 0.2f});
    player.Wait(3s);
    EXPECT_GT(cube.Position().x, before + 0.5f);
  }
}

TEST_F(EffectTools, ABlastKnowsWhetherItIsUnderWater) {
  Choose("Blast");
  player.Look({107, 0}, 4);
  for (const auto& [height, look] : {std::pair(-1.5f, &kUnderWaterExplosion), std::pair(1.5f, &kExplosion)}) {
    player.TapAt({107, height});
    player.Wait(0.3s);
    // Counts root objects by the template they came from. The two blasts use different templates,
    // so what is left of the first cannot be taken for the second.
    EXPECT_EQ(std::ranges::count(CurrentScene().Roots(), look, &Object::Source), 1) << look->name;
  }
}

}  // namespace
}  // namespace kavit
