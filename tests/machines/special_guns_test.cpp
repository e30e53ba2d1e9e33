/*
 * Fires the laser, the launchers and the turret at targets on a shooting range and checks what
 * reaches them. Weapons are mostly pinned in mid-air, so that recoil and gravity do not spoil the
 * aim, and a test either pulls the trigger itself or sends the activation message and waits. Tests
 * that go through several cases in one scene clear the range after each, or the remains of one
 * case would count in the next.
 */
#include "content/things/melee/blades.h"
#include "core/spawn/object_catalogue.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/line_renderer.h"
#include "machines/shooting_range.h"
#include "machines/weapons/guns/gun.h"
#include "machines/weapons/guns/item_thrower.h"
#include "machines/weapons/guns/laser_gun.h"
#include "machines/weapons/guns/lool_gun.h"
#include "machines/weapons/guns/paintball.h"
#include "machines/weapons/guns/turret.h"

namespace kavit {
namespace {

using namespace testing;

class LaserBeam : public ShootingRange {
 protected:
  // The frames after the trigger give the beam time to be drawn before its lines are read.
  Thing Shine(Vec2 position, float angle) {
    const Thing laser = Pinned(kLaserGun, position, angle);
    laser.Get<LaserGun>().PullTrigger();
    player.Frames(3);
    return laser;
  }
  // One angle in degrees for each straight stretch of the beam, from its first two points. Lines
  // without points are skipped, so a beam that is out gives an empty list.
  static std::vector<float> SegmentAngles(const Thing& laser) {
    std::vector<float> angles;
    for (const auto* line : laser->GetAllInChildren<LineRenderer>())
      if (!line->points.empty()) angles.push_back(AngleOf(line->points[1] - line->points[0]));
    return angles;
  }
};

TEST_F(LaserBeam, BouncesOffTheMirrorAndHeatsOnlyWhatSwallowsIt) {
  // The beam runs right along y = 10, meets the mirror at x = 20 and turns straight up to the
  // block 4 above. That gives the angles 0 and 90.
  const Thing mirror = Pinned(kMirror, {20, 10}, -45), block = Pinned(kConcreteBlock, {20, 14});
  const Thing laser = Shine({15, 10}, 0);
  EXPECT_THAT(SegmentAngles(laser), Pointwise(FloatNear(1), {0, 90}));
  player.Wait(0.5s);
  EXPECT_NEAR(mirror.Get<Properties>().temperature, 20, 1);
  EXPECT_NEAR(block.Get<Properties>().temperature, 440, 60);

  player.Key("Space");
  player.Wait(1.5s);
  EXPECT_THAT(SegmentAngles(laser), IsEmpty());
}

TEST_F(LaserBeam, BendsInWaterAndGoesOutThere) {
  const Thing laser = Shine({104, 1.6f}, -45);
  // Snell's law with a ratio of 0.75: the beam comes in at 45 degrees from the vertical, and
  // asin(0.75 * 0.7071) is about 32, so below the surface it points at 32 - 90 = -58.
  EXPECT_THAT(SegmentAngles(laser), Pointwise(FloatNear(1), {-45.0f, Degrees(std::asin(0.75f * 0.7071f)) - 90}));
  laser->SetPosition({106, -2});
  player.Wait(0.1s);
  EXPECT_THAT(SegmentAngles(laser), IsEmpty());
  laser->Destroy();
  player.Frames(2);
  // The beam's effects must go with the gun, not stay behind in the scene.
  EXPECT_THAT(CurrentScene().FindAll<LaserEffect>(), IsEmpty());
}

using Launchers = ShootingRange;

TEST_F(Launchers, AMirroredCrossbowLoosesOneArrowThatCanBeSaved) {
  FireOnce(Pinned(kCrossbow, {50, 10}, 0, -1));
  const std::vector<Object*> arrows = InstancesOf(kArrow);
  ASSERT_THAT(arrows, SizeIs(1));
  // Flight and picture are checked apart: an arrow could fly left while still pointing right.
  EXPECT_LT(arrows[0]->Require<Body>().Velocity().x, -15);
  EXPECT_LT(arrows[0]->Right().x, -0.9f);
  // Finding the template by the arrow's id is what lets a save name it.
  EXPECT_EQ(ObjectCatalogue::Instance().Find(arrows[0]->Require<Properties>().objectId), &kArrow);
}

TEST_F(Launchers, ReloadWhileTheTriggerIsReleased) {
  auto& launcher = Pinned(kRocketLauncher, {20, 30}).Get<ItemThrower>();
  int shots = 0;
  launcher.onShoot.Subscribe(launcher, [&] { ++shots; });
  // The trigger is held for only 0.1 s at each tap, so the second shot depends on reloading during
  // the 2 s of release.
  for (int tap = 0; tap < 2; ++tap) {
    launcher.PullTrigger();
    player.Wait(0.1s);
    launcher.ReleaseTrigger();
    player.Wait(2s);
  }
  EXPECT_EQ(shots, 2);
}

TEST_F(Launchers, TheRandomGunActsOnWhatIsInFrontOfItAlsoWhenMirrored) {
  struct Case {
    std::string_view name;
    LoolGun::Effect effect;
    std::function<bool(const Thing&)> happened;
  };
  const Case cases[] = {
      {"scale", &LoolGun::RandomScaler, [](const Thing& chair) { return chair->LocalScale() != Vec2(1); }},
      {"explode", &LoolGun::MakeExplosive, [](const Thing& chair) { return !chair.Exists(); }},
      {"push", &LoolGun::AddRandomForce,
       [](const Thing& chair) {
         return Distance(chair.Position(), {30, 20}) > 0.05f;
       }},
      {"ignite", &LoolGun::Ignite, [](const Thing& chair) { return chair.Get<Properties>().isOnFire; }},
      {"throw", &LoolGun::ThrowerShot, [](const Thing&) { return !CurrentScene().FindAll<Rocket>().empty(); }},
  };
  for (const auto& [name, effect, happened] : cases) {
    const Thing gun = Pinned(kRandomGun, {40, 20}, 0, -1), chair = Pinned(kChair, {30, 20});
    // With a single effect in the list, the random choice can only fall on the one under test.
    gun.Get<LoolGun>().effectEvents = {effect};
    FireOnce(gun);
    EXPECT_TRUE(happened(chair)) << name;
    // Also needed for the last case, which accepts a rocket anywhere in the scene.
    ClearRange();
  }
}

TEST_F(Launchers, PaintLandsWhereTheBallDoesAndTheBallIsUsedAgain) {
  const Thing block = Pinned(kConcreteBlock, {22, 10}), gun = Pinned(kPaintballGun, {20, 10});
  FireOnce(gun, 1s);
  ASSERT_THAT(block.Get<Properties>().decals, SizeIs(1));
  // The gun stands to the left of the block, so the paint belongs on the block's left face, at the
  // height of the shot.
  EXPECT_THAT(block.Get<Properties>().decals[0]->Position(), IsNear(block.Get<Collider>().Bounds().min.x, 10, 0.15f));
  FireOnce(gun, 1s);
  // Inactive objects are included because a spent ball is put away rather than destroyed. Two
  // shots and one ball show that it was used again.
  EXPECT_THAT(CurrentScene().FindAll<PaintballBullet>(Inactive::Include), SizeIs(1));
  gun->Destroy();
  player.Frames(2);
  EXPECT_THAT(CurrentScene().FindAll<PaintballBullet>(Inactive::Include), IsEmpty());
}

TEST_F(Launchers, APaintballSlowsInWater) {
  // The short wait catches the ball above the water, where its speed serves as the measure for the
  // later one.
  FireOnce(Pinned(kPaintballGun, {107, 2}, -90), 0.03s);
  const Body& ball = CurrentScene().FindFirst<PaintballBullet>()->Owner().Require<Body>();
  const float speedInAir = Length(ball.Velocity());
  ASSERT_TRUE(player.WaitUntil([&] { return ball.Position().y < -1; }));
  EXPECT_LT(Length(ball.Velocity()), 0.6f * speedInAir);
}

using Turrets = ShootingRange;

TEST_F(Turrets, FindAndShootAPersonOnEitherSideAndThenStop) {
  // Four cases: the person stands at x = 36 or 24, and the turret at 30 faces towards or away from
  // them.
  for (const float facing : {1.0f, -1.0f})
    for (const float side : {1.0f, -1.0f}) {
      SCOPED_TRACE(Message() << "facing " << facing << ", side " << side);
      const Thing person = Person(30 + 6 * side);
      const Thing turret = Instantiate(kTurret, {.position = Vec2(30, 0.4f), .scale = Vec2(facing, 1)});
      EXPECT_TRUE(player.WaitUntil([&] { return person.Part("Head").health == 0; }, 6s));
      player.Wait(1s);
      EXPECT_FALSE(turret.Get<Gun>().IsOn());
      // It must also have stayed upright in spite of its recoil.
      EXPECT_NEAR(turret->Angle(), 0, 3);
      ClearRange();
    }
}

TEST_F(Turrets, HoldFireAtSomeoneBehindCoverAndAfterBreaking) {
  Person(36);
  // Turned upright at x = 35, the beam stands between the turret at 30 and the person at 36.
  const Thing cover = Pinned(kSteelBeam, {35, 1.4f}, 90);
  const Thing turret = Instantiate(kTurret, {.position = Vec2(30, 0.4f)});
  int shots = 0;
  turret.Get<Gun>().onShoot.Subscribe(*turret, [&] { ++shots; });
  player.Wait(3s);
  // The hinge breaks before the cover goes. In the other order the turret would have a clear view
  // while still whole, and a shot would prove nothing about breaking.
  turret.Get<HingeJoint>().Break();
  cover->Destroy();
  player.Wait(2s);
  EXPECT_EQ(shots, 0);
}

}  // namespace
}  // namespace kavit
