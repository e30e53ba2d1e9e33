/*
 * Fires the hand-held weapons at people and objects and checks harm, timing, recoil, limits and
 * effects. The first group takes `kHandHeld` through the ways of firing, mirrored or not. `Guns`
 * covers triggers and mechanisms, and `Bullets` covers what a projectile does on its way and where
 * it lands. Both are the plain `ShootingRange` under another name, which supplies helpers such as
 * `Pinned`, `FireOnce`, `Person` and `Harm`. Tests that loop over cases call `ClearRange` between
 * them, so that leftovers of one case do not count in the next.
 */
#include "machines/weapons/guns/gun.h"

#include "content/effects/bullet_hits.h"
#include "content/effects/gunfire.h"
#include "content/things/breakables/breakables.h"
#include "content/things/firearms/ammunition.h"
#include "content/things/materials.h"
#include "content/things/melee/blades.h"
#include "content/things/people/figure.h"
#include "content/things/vehicles/vehicles.h"
#include "engine/audio/mixer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "machines/shooting_range.h"
#include "machines/vehicles/armoured_car.h"
#include "machines/weapons/guns/bolts.h"
#include "machines/weapons/guns/bullet.h"
#include "machines/weapons/guns/item_thrower.h"
#include "machines/weapons/guns/lool_gun.h"

namespace kavit {
namespace {

using namespace testing;

// A weapon added here goes through each test of `EveryFirearm`, and the one for single shots
// leaves three of them out.
const Template* const kHandHeld[] = {&kPistol,          &kRevolver,    &kSubmachineGun, &kAssaultRifle,
                                     &kShotgun,         &kSniperRifle, &kMinigun,       &kRailgun,
                                     &kHomingGun,       &kBlaster,     &kLaserGun,      &kRocketLauncher,
                                     &kGrenadeLauncher, &kCrossbow,    &kPaintballGun,  &kRandomGun};

class EveryFirearm : public ShootingRange {
 protected:
  /// `use` fires the weapon at the person, who stands two units in front of x = 20.
  void ExpectEachToHurt(const std::function<void(const Template&, float facing)>& use) {
    player.Look({20, 2}, 5);
    for (const Template* weapon : kHandHeld)
      for (const float facing : {1.0f, -1.0f}) {
        SCOPED_TRACE(weapon->name + (facing < 0 ? ", mirrored" : ""));
        // The person stands where the muzzle points: at x = 22 for a facing of 1 and at x = 18 for
        // a mirrored weapon.
        const Thing person = Person(20 + 2 * facing);
        use(*weapon, facing);
        EXPECT_GT(Harm(person), 0);
        ClearRange();
      }
  }
  static Thing Make(const Template& source, Vec2 position, float facing) {
    Object& weapon = Instantiate(source, {.position = position, .scale = Vec2(facing, 1)});
    // The gun with random effects is held to its plain shot, as another outcome might not hurt the
    // person. The other weapons have no `LoolGun` and pass through unchanged.
    if (auto* random = weapon.Get<LoolGun>()) random->effectEvents = {&LoolGun::GunShot};
    return weapon;
  }
  // Returns with the right button still down, so the caller has to release it.
  void AimWithTheMouse(Vec2 point) {
    player.MouseDown(MouseButton::Right);
    player.MouseMove(player.ToScreen(point));
  }
};

TEST_F(EveryFirearm, IsAimedAndFiredWithTheMouseOrWithF) {
  for (const bool byKey : {false, true})
    ExpectEachToHurt([&](const Template& source, float facing) {
      const Thing weapon = Make(source, {20, 0.3f}, facing);
      player.Wait(0.7s);
      player.Grab(weapon.Get<Body>().WorldCenterOfMass());
      player.Carry({20, 1.4f});
      AimWithTheMouse({20 + facing * 2, 1.4f});
      player.Wait(0.3s);
      // By key, aiming ends first and F fires. By mouse, the right button stays down and pulling
      // the pointer from 2 to 6 units away fires, until the button is released below.
      if (byKey) {
        player.MouseUp(MouseButton::Right);
        player.Press("F");
      } else {
        player.MouseMove(player.ToScreen({20 + facing * 6, 1.4f}));
      }
      player.Wait(1s);
      byKey ? player.Release("F") : player.MouseUp(MouseButton::Right);
      player.LetGo();
    });
}

TEST_F(EveryFirearm, IsFiredFromAFiguresHand) {
  ExpectEachToHurt([&](const Template& source, float facing) {
    const Thing shooter = Instantiate(kHuman, {.position = Vec2(20, 1.1f), .scale = Vec2(facing, 1)});
    player.Wait(0.5s);
    // The weapon is made right beside the hand and picked up at once, before it can fall out of
    // reach.
    const Thing weapon = Make(source, {20 + facing * 0.9f, 1}, facing);
    shooter.Part("ForearmFront").PickupClosestObject();
    // The hand takes whatever is closest, so this makes sure that it is the weapon and not
    // something else nearby.
    ASSERT_EQ(shooter.Part("ForearmFront").takenObj, &*weapon);
    player.Frames(2);
    player.Grab(weapon.Get<Body>().WorldCenterOfMass());
    player.Wait(0.3s);
    player.Press("F");
    player.Wait(1s);
    player.Release("F");
    player.LetGo();
  });
}

TEST_F(EveryFirearm, FiresSingleShotsWithoutJammingAndLeavesNothingBehind) {
  for (const Template* source : kHandHeld) {
    if (source == &kLaserGun || source == &kRandomGun || source == &kPaintballGun) continue;
    const Thing weapon = Pinned(*source, {50, 30}, 80);
    int shots = 0;
    // The arrow yields a pointer that may be null, which tells guns from item throwers, and the
    // dot yields a reference to a component that must be there.
    Event<>& onShoot = weapon->Get<Gun>() ? weapon.Get<Gun>().onShoot : weapon.Get<ItemThrower>().onShoot;
    // The handler refers to the local `shots`, so the weapon is destroyed before the end of each
    // round, while `shots` still exists.
    onShoot.Subscribe(*weapon, [&] { ++shots; });
    FireOnce(weapon, 2.5s);
    // A weapon that jams after its first shot would leave the count at 1.
    FireOnce(weapon, 1s);
    EXPECT_EQ(shots, 2) << source->name;
    weapon->Destroy();
  }
  // Arrows do not go away by themselves within the wait, so they are cleared by hand. Everything
  // else that the shots made has 10 s to vanish, after which only the range's own roots may
  // remain.
  for (Object* arrow : InstancesOf(kArrow)) arrow->Destroy();
  player.Wait(10s);
  for (const Object* root : CurrentScene().Roots()) EXPECT_TRUE(Contains(fixtures, root)) << root->name;
}

using Guns = ShootingRange;

TEST_F(Guns, OneThatDanglesFromAFingerIsSteadyWhileItFires) {
  const Thing gun = player.Spawn("Submachine gun", {10, 0.3f});
  player.Wait(1s);
  player.Grab(gun);
  player.Carry({10, 3});
  player.Press("F");
  player.Wait(0.1s);
  // The reference angle is taken once the gun is already firing, so the first jerk does not count.
  // `DeltaAngle` compares across the full turn: 359 and 1 are 2 degrees apart.
  const float aim = gun->Angle();
  for (int i = 0; i < 10; ++i) {
    player.Wait(0.1s);
    EXPECT_NEAR(DeltaAngle(aim, gun->Angle()), 0, 12);
  }
}

TEST_F(Guns, FireOnceOnEAndSteadilyFromTheRotationBall) {
  const Thing rifle = player.Spawn("Assault rifle", {10, 0.3f});
  int shots = 0;
  rifle.Get<Gun>().onShoot.Subscribe(*rifle, [&] { ++shots; });
  player.Wait(1s);
  player.Grab(rifle);
  player.Wait(0.4s);
  // One press of E gives a single shot, even from a rifle that fires steadily in other ways.
  player.Key("E");
  player.Wait(0.5s);
  player.LetGo();
  EXPECT_EQ(shots, 1);

  player.Wait(1s);
  player.Tap("Rotate");
  player.Drag(rifle, {10, 3});
  player.Wait(1s);
  // The ball is gripped 1 unit in front of the rifle. Drawn out to 3 units it fires steadily, and
  // back at 1 unit it stops. The count still includes the shot from E, so more than 4 means at
  // least four from the ball.
  player.MouseMove(player.ToScreen(rifle.Position() + rifle->Right()));
  player.MouseDown(MouseButton::Left);
  player.Carry({13, 3});
  player.Wait(0.5s);
  EXPECT_GT(shots, 4);
  player.Carry({11, 3});
  EXPECT_FALSE(rifle.Get<Gun>().IsOn());
}

TEST_F(Guns, AWindUpDelaysEachShot) {
  Gun& gun = Pinned(kBaseFirearm, {20, 5}).Get<Gun>();
  gun.delay = 0.5f;
  gun.shootingDelay = 1;
  std::vector<double> times;
  gun.onShoot.Subscribe(gun, [&, start = Time::Now()] { times.push_back(Time::Now() - start); });
  gun.PullTrigger();
  player.Wait(4s);
  // Each shot waits for `delay`, and `shootingDelay` follows it: the first comes at 0.5, the next
  // at 0.5 + 1 + 0.5 = 2 and the third at 3.5. A fourth would come at 5, after the wait is over.
  EXPECT_THAT(times, Pointwise(DoubleNear(0.12), {0.5, 2.0, 3.5}));
}

TEST_F(Guns, StaySilentUnderWaterAndOnceBroken) {
  const Thing pistol = Instantiate(kPistol, {.position = Vec2(107, -2)});
  int shots = 0;
  pistol.Get<Gun>().onShoot.Subscribe(*pistol, [&] { ++shots; });
  player.Wait(0.1s);
  FireOnce(pistol, 0.5s);
  EXPECT_EQ(shots, 0);
  // The same pistol works again on dry land, so water silences it only while it is in there. The
  // one counted shot is this one: none came before it, and none comes after it breaks.
  pistol->SetPosition({90, 1});
  player.Wait(0.1s);
  FireOnce(pistol, 0.5s);
  pistol.Get<Gun>().BrokeGun();
  FireOnce(pistol);
  EXPECT_EQ(shots, 1);
}

TEST_F(Guns, KickBackUnlessTheyLevitate) {
  for (const auto& [facing, levitate] : {std::pair{1.0f, false}, {-1.0f, false}, {1.0f, true}}) {
    const Thing shotgun = Instantiate(kShotgun, {.position = Vec2(20, 9), .scale = Vec2(facing, 1)});
    shotgun.Get<Properties>().levitate = levitate;
    FireOnce(shotgun, 0.1s);
    // Multiplying by the facing makes a kick backwards positive either way: a mirrored gun that
    // ends at 20.4 gives (20 - 20.4) * -1 = 0.4. `Matcher<float>` gives both branches of the
    // conditional one type.
    EXPECT_THAT((20 - shotgun.Position().x) * facing, levitate ? Matcher<float>(FloatNear(0, 0.01f)) : Gt(0.3f));
    ClearRange();
  }
}

TEST_F(Guns, AModsNumbersCannotFloodTheScene) {
  Gun& gun = Pinned(kBaseFirearm, {20, 20}).Get<Gun>();
  gun.bulletsPerShot = 1'000'000'000;
  gun.Active();
  EXPECT_THAT(InstancesOf(kBullet), SizeIs(Gun::kMostPerShot));
  // No time passes between these calls, so no bullet can end meanwhile, and the total has to stop
  // at the limit for the whole scene.
  for (int i = 0; i < 20; ++i) gun.Active();
  EXPECT_THAT(InstancesOf(kBullet), SizeIs(Projectile::kMostInFlight));
  // The limit applies when bullets are made and leaves the mod's own number as it was set.
  EXPECT_EQ(gun.bulletsPerShot, 1'000'000'000);
  player.Wait(3s);
  // Each projectile that ends must give its place back, or the guns would run out of room after a
  // while.
  EXPECT_EQ(Projectile::RoomForMore(), Projectile::kMostInFlight);
}

TEST_F(Guns, EveryFlashThatAModCanChooseTakesItsColour) {
  Gun& gun = Pinned(kBaseFirearm, {20, 20}).Get<Gun>();
  gun.customMuzzleFlashColor = true;
  gun.muzzleFlashColor = Color::Hex(0x00ff00);
  for (const Template* flash : MuzzleFlashEffects()) {
    gun.muzzle = flash;
    gun.Active();
    // `at(0)` also fails the test if the shot made no flash of this kind.
    EXPECT_EQ(InstancesOf(*flash).at(0)->Require<ParticleSystem>().Settings().color, gun.muzzleFlashColor)
        << flash->name;
  }
}

TEST_F(Guns, TheArmouredCarShootsWhatIsAhead) {
  const Thing car = Instantiate(kArmouredCar, {.position = Vec2(20, 1.3f)});
  player.Wait(1s);
  auto& controller = car.Get<BTRVehicleController>();
  // The crate is pinned level with the muzzle and 4 units ahead, so it cannot drop out of the line
  // of fire.
  const Thing crate = Pinned(kCrate, controller.gun->bulletTrowerPos->Position() + Vec2(4, 0));
  controller.OnActivateButton();
  player.Wait(0.3s);
  EXPECT_FALSE(crate.Exists());
}

using Bullets = ShootingRange;

TEST_F(Bullets, APistolWoundsAndASecondShotInThePartDrainsBlood) {
  const Thing person = Person(20);
  const HumanController& belly = person.Part("MiddleBody");
  const auto shoot = [&] {
    // The place is worked out anew for each shot, because the first may have moved the body. The
    // pistol faces left from 0.6 units to the right.
    const Thing pistol = Pinned(kPistol, belly.Owner().Position() + Vec2(0.6f, -0.08f), 0, -1);
    FireOnce(pistol, 0.1s);
    pistol->Destroy();
  };
  shoot();
  EXPECT_LT(belly.health, 90);
  EXPECT_EQ(belly.woundCount, 1);
  // `belly` refers to the live part, so its blood is copied before the second shot. The 4 s that
  // follow give the wound time to drain more than 2.
  const float bloodLeft = belly.blood;
  shoot();
  player.Wait(4s);
  EXPECT_LT(belly.blood, bloodLeft - 2);
}

TEST_F(Bullets, ASnipersPassesThroughAPlankAndAPersonAndAPistolsDoesNot) {
  for (const auto& [source, passes] : {std::pair{&kSniperRifle, true}, {&kPistol, false}}) {
    const Thing first = Person(20), second = Person(23);
    // The upright plank stands between the muzzle at x = 15 and the people at 20 and 23. The
    // sniper's bullet must go through the plank and the first person to harm the second, while the
    // pistol's ends before it reaches either.
    Pinned(kPlank, {18, 1.4f}, 90);
    FireOnce(Pinned(*source, {15, 1.35f}));
    EXPECT_EQ(Harm(first) > 0, passes) << source->name;
    EXPECT_EQ(Harm(second) > 0, passes) << source->name;
    ClearRange();
  }
}

TEST_F(Bullets, ALevelShotAtTheNeckHits) {
  // Pixels below the centre of the head's picture, between the shoulders and the chin.
  for (const float below : {9.0f, 8.0f, 7.0f, 6.0f}) {
    const Thing person = Person(20);
    const float neck = PartOf(*person, kHead).Position().y - below / kPixelsPerUnit;
    Instantiate(kBullet, {.position = Vec2(19, neck)});
    player.Wait(0.1s);
    EXPECT_GT(Harm(person), 0) << below << " pixels below";
    ClearRange();
  }
}

TEST_F(Bullets, WoundEachPartThatTheyPassOnceWhateverTheyHitNext) {
  // What a bullet has passed through is left in the next step that hits something: here, the wall.
  for (const bool wallBehind : {false, true}) {
    const Thing person = Person(20);
    if (wallBehind) Pinned(kConcreteBlock, {26, 1.5f});
    const float belly = person.Part("MiddleBody").Owner().Position().y;
    // The high penetration carries the bullet through all the parts in its way, and with a wall
    // behind them it has one more thing to hit.
    Instantiate(kBullet, {.position = Vec2(15, belly)}).Require<Bullet>().penetration = 600;
    player.Wait(0.2s);
    const std::vector<HumanController*> parts = person->GetAllInChildren<HumanController>();
    EXPECT_THAT(parts, Each(Field(&HumanController::woundCount, Le(1)))) << wallBehind;
    // Without this, a bullet that missed the person altogether would pass the check above.
    EXPECT_THAT(parts, Contains(Field(&HumanController::woundCount, 1))) << wallBehind;
    ClearRange();
  }
}

TEST_F(Bullets, GlanceOffSteelOnlyAtFlatAngles) {
  const Thing beam = Pinned(kSteelBeam, {20, 10});
  const Vec2 spot(20, beam.Get<Collider>().Bounds().max.y);
  const auto shareThatBounces = [&](float angle) {
    constexpr int kShots = 200;
    // Each bullet starts one unit back along its own path, so all of them meet the beam's top at
    // `spot`. At -10 degrees that is about 0.98 to the left and 0.17 above.
    for (int i = 0; i < kShots; ++i)
      Instantiate(kBullet, {.position = spot - Direction(angle)}).Require<Bullet>().angle = angle;
    player.Wait(0.06s);
    const std::vector<Bullet*> flying = CurrentScene().FindAll<Bullet>();
    // A bounce mirrors the angle, -10 becoming about 10. A bullet that had not yet reached the
    // beam would still be at -10 and fail here, so those counted below have really bounced.
    EXPECT_THAT(flying, Each(Field(&Bullet::angle, FloatNear(-angle, 2.1f))));
    for (const Bullet* bullet : flying) bullet->Owner().Destroy();
    return float(flying.size()) / kShots;
  };
  // With 200 shots the tolerance accepts between 134 and 174 bounces, as each is a matter of
  // chance. At the steep angle not a single one may bounce.
  EXPECT_NEAR(shareThatBounces(-10), 0.77f, 0.1f);
  EXPECT_EQ(shareThatBounces(-50), 0);
}

TEST_F(Bullets, WoundNobodyBehindTheGround) {
  const Thing person = Person(20);
  const Thing wall = Pinned(kPlank, {19.4f, 1.4f}, 90);
  // A sniper's bullet goes through an ordinary plank, so it is the ground material alone that
  // stops it here.
  wall.Get<Collider>().SetMaterial(&material::kGround);
  FireOnce(Pinned(kSniperRifle, {18, 1.35f}));
  EXPECT_EQ(Harm(person), 0);
}

TEST_F(Bullets, EachMaterialShowsItsOwnHit) {
  for (const auto& [target, effect] : {std::pair{&kMetalCube, &kMetalSpark},
                                       {&kCrate, &kWoodGib},
                                       {&kRubberBall, &kHitSmoke},
                                       {&kConcreteBlock, &kGroundHit},
                                       {&kCardboardBox, &kChips}}) {
    Pinned(*target, {20, 10});
    // The bullet starts 1 unit to the left of the target and level with it. A single hit must
    // leave exactly one effect of the material's kind.
    Instantiate(kBullet, {.position = Vec2(19, 10)});
    player.Wait(0.1s);
    EXPECT_THAT(InstancesOf(*effect), SizeIs(1)) << target->name;
    ClearRange();
  }
}

TEST_F(Bullets, AreHeardOnceAsWhatTheyGoIntoSounds) {
  const auto heard = [] {
    std::vector<std::string> clips = Service<Mixer>().Playing();
    // Other sounds may be playing too, so only the clips of bullet hits are kept.
    std::erase_if(clips, [](const std::string& clip) { return !clip.starts_with("bullet_hits/"); });
    return clips;
  };
  const Thing person = Person(20);
  const float belly = person.Part("MiddleBody").Owner().Position().y;
  Instantiate(kBullet, {.position = Vec2(15, belly)}).Require<Bullet>().penetration = 600;
  player.Wait(0.1s);
  EXPECT_THAT(heard(), ElementsAre("bullet_hits/flesh")) << "once, for the arm and the body";
  // The flesh clip has to be gone before the next target, or `heard()` would list it beside the
  // new one.
  ClearRange();

  for (const auto& [target, clip] : {std::pair{&kCrate, "bullet_hits/wood"},
                                     {&kMetalCube, "bullet_hits/metal"},
                                     {&kConcreteBlock, "bullet_hits/stone"}}) {
    Pinned(*target, {20, 10});
    Instantiate(kBullet, {.position = Vec2(19, 10)});
    player.Wait(0.1s);
    EXPECT_THAT(heard(), ElementsAre(clip)) << target->name;
    ClearRange();
  }
}

TEST_F(Bullets, AllKindsEndFarOutsideTheMap) {
  std::vector<Thing> shots;
  for (const Template* kind : {&kBullet, &kBlasterBolt, &kHomingBolt})
    shots.push_back(Instantiate(*kind, {.position = Vec2(kFarOutside - 10, 0)}));
  player.Wait(2s);
  EXPECT_THAT(shots, Each(Property(&Thing::Exists, false)));
}

TEST_F(Bullets, AHomingBoltFliesOnWhenItsTargetHasGone) {
  const Thing cube = Pinned(kMetalCube, {25, 20});
  const Thing bolt = Instantiate(kHomingBolt, {.position = Vec2(20, 20)});
  bolt.Get<ProtoBullet>().speed = 100;
  // Two frames let the bolt take up its target without reaching it.
  player.Frames(2);
  cube->Destroy();
  player.Wait(0.3s);
  // At a speed of 100 it covers some 30 units in 0.3 s, from x = 20 to about 50. Stopping or
  // ending where the cube was, at 25, would fail this.
  EXPECT_GT(bolt.Position().x, 40);
}

}  // namespace
}  // namespace kavit
