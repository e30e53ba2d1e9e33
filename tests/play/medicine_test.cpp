/*
 * Plays the medical things in a live sandbox: syringes carried to a figure's thigh, a syringe shot
 * at a crate and at a water gun, and a heart monitor dragged up to a figure that then loses its
 * head's integrity. The tests act through the player and read the outcome from the scripts' own
 * fields. Effects take time to show, so the checks follow a wait or poll with WaitUntil.
 */
#include "content/things/people/medicine.h"

#include "core/sandbox.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "machines/simple/spray.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "people/medical/heart_monitor.h"
#include "people/medical/syringe.h"

namespace kavit {
namespace {

using namespace testing;

using Medicine = Sandbox;

TEST_F(Medicine, EachSyringeDoesWhatItSays) {
  using Part = const HumanController&;
  // Each check must be false before the injection and true after it, starting from a health and
  // blood of 80. Where it asks for exactly 80, it also proves that the syringe leaves the health
  // alone.
  const std::pair<const char*, bool (*)(Part)> cases[] = {
      {"Healing syringe", [](Part leg) { return leg.health == 100 && leg.blood == 100; }},
      {"Revival syringe", [](Part leg) { return leg.health == 100 && leg.blood == 1; }},
      {"Virus syringe", [](Part leg) { return leg.infected; }},
      {"Acid syringe", [](Part leg) { return leg.health == 0; }},
      {"Immortality syringe", [](Part leg) { return leg.isImmortal; }},
      {"Fireproof syringe", [](Part leg) { return !leg.properties->canBurn && leg.health == 80; }},
      {"Gills syringe", [](Part leg) { return leg.headScript->canBreathUnderWater && leg.health == 80; }},
  };
  for (const auto& [label, worked] : cases) {
    const Thing person = player.Spawn("Human", {10, 1.1f}), syringe = player.Spawn(label, {8, 0.2f});
    HumanController& leg = person.Part("ThighFront");
    leg.health = leg.blood = 80;
    player.Wait(0.5s);
    player.Grab(syringe);
    player.Carry({9, 1.4f});
    EXPECT_FALSE(worked(leg)) << label;
    player.Carry({9.85f, 1.4f});
    player.LetGo();
    player.Wait(0.5s);
    EXPECT_TRUE(player.WaitUntil([&] { return worked(leg); }, 12s)) << label;
    person->Destroy();
    syringe->Destroy();
  }
}

TEST_F(Medicine, ASyringeFillsAWaterGunButDoesNotGoIntoWood) {
  const auto jab = [&](const Thing& target) {
    target.Get<Properties>().Freeze();
    // Starts one unit to the left of the frozen target. At 10 units a second, the 0.3 s below give
    // it time for three.
    Properties& syringe = Place(kAcidSyringe, target.Position() - Vec2(1, -0.05f));
    syringe.rb->SetVelocity({10, 0});
    player.Wait(0.3s);
    return syringe.Get<Syringe>()->hitObjects.size();
  };
  EXPECT_EQ(jab(player.Spawn("Crate", {8, 3})), 0u);
  const Thing gun = player.Spawn("Water gun", {12, 3});
  EXPECT_EQ(jab(gun), 1u);
  EXPECT_EQ(gun.Get<Spray>().effectName, "Acid");
  EXPECT_FLOAT_EQ(gun.Get<Spray>().effectColor.a, 43 / 255.0f);
}

TEST_F(Medicine, TheMonitorShowsAPulseAndThenAFlatLine) {
  const Thing person = player.Spawn("Human", {10, 1.1f}), stand = player.Spawn("Heart monitor", {8.5f, 1.55f});
  const auto& monitor = stand.Get<HeartMonitor>();
  const auto spikes = [&] {
    return std::ranges::any_of(monitor.lineRenderer->points, [](Vec2 point) { return point.y > -0.1f; });
  };
  // WaitUntil gives false when the time runs out, so two whole seconds pass here without a spike.
  EXPECT_FALSE(player.WaitUntil(spikes, 2s));
  EXPECT_FALSE(monitor.heartSprite->Enabled());

  player.Drag(stand, {10, 1.52f}, 2s);
  ASSERT_TRUE(player.WaitUntil(spikes, 3s));
  player.Wait(0.3s);
  EXPECT_GT(monitor.heartSprite->color.g, monitor.heartSprite->color.r);
  EXPECT_FALSE(monitor.deadAudioSource->IsPlaying());

  // The frozen chest keeps the figure beside the monitor when it dies.
  person.Part("UpperBody").properties->Freeze();
  person.Get<Head>().integrity = 0;
  player.Wait(2s);
  EXPECT_TRUE(monitor.deadAudioSource->IsPlaying());
  EXPECT_EQ(monitor.heartSprite->color, kBlack);
  // These three seconds also give the sound time to end, on which the next check relies.
  EXPECT_FALSE(player.WaitUntil(spikes, 3s));
  EXPECT_FALSE(monitor.deadAudioSource->IsPlaying()) << "it sounds once";

  // The speed does not simply follow the integrity: it climbs to 7 at 400, then falls to 3.5 at
  // 200 and to 0 at 0.
  for (const auto& [integrity, speed] : {std::pair{1500, 2.0f}, {600, 4.5f}, {400, 7.0f}, {200, 3.5f}, {0, 0.0f}})
    EXPECT_FLOAT_EQ(HeartMonitor::BeatSpeed(float(integrity)), speed);
}

}  // namespace
}  // namespace kavit
