/*
 * Puts people and other figures into a running world, subjects them to pushes, falls, fire, frost,
 * water and pulling, and checks how their bodies come through. The figures are built by
 * EveryFigure, by Standing or by hand; simulated time passes only while the player waits or moves
 * things, so the waits set what each check sees. Figures keep finding their parts after a limb has
 * come off. Loops that reuse the same spot destroy the figure at the end of a round, so that the
 * next one starts on clear ground.
 */
#include "content/things/firearms/firearms.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joints.h"
#include "people/people.h"
#include "people/pixel.h"

namespace kavit {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Not;

// Wrapping the Figure checks as matchers lets them be combined with Each, AllOf and Not, and a
// failure then prints the figure through PrintTo.
MATCHER(Upright, "") { return arg.IsUpright(); }
MATCHER(Unhurt, "") { return arg.IsUnhurt(); }
MATCHER(Whole, "") { return arg.IsWhole(); }

TEST_F(People, EveryFigureStandsStillForAMinute) {
  const std::vector<Figure> figures = EveryFigure();
  // The figures settle first, so the recorded heads are resting positions and the 0.05 tolerance
  // covers only drift during the minute.
  player.Wait(2s);
  std::vector<Vec2> heads;
  for (const Figure& figure : figures) heads.push_back(figure.At(kHead));
  player.Wait(60s);
  EXPECT_THAT(figures, Each(AllOf(Upright(), Unhurt())));
  for (size_t i = 0; i < figures.size(); ++i) EXPECT_THAT(figures[i].At(kHead), IsNear(heads[i].x, heads[i].y, 0.05f));
}

TEST_F(People, ANudgeIsWithstoodAndAShoveFellsWithoutHarm) {
  const std::vector<Figure> figures = EveryFigure();
  player.Wait(1s);
  for (const float direction : {1.0f, -1.0f}) {
    for (const Figure& figure : figures) figure.Push(2 * direction);
    // The condition is that someone is no longer upright, so a false result means that nobody fell
    // within the two seconds.
    EXPECT_FALSE(player.WaitUntil([&] { return !std::ranges::all_of(figures, &Figure::IsUpright); }, 2s));

    for (const Figure& figure : figures) figure.Push(7 * direction);
    player.Wait(1.8s);
    // Falling is checked by height: 0.8 is about half of what IsUpright asks for at size 1.
    for (const Figure& figure : figures) EXPECT_LT(figure.At(kHead).y, 0.8f);
    // They need this time to get up, which also readies them for the push from the other side.
    player.Wait(7s);
    EXPECT_THAT(figures, Each(AllOf(Upright(), Unhurt())));
  }
}

TEST_F(People, EveryFigureSitsAndGetsUpAgain) {
  const std::vector<Figure> figures = EveryFigure();
  for (const Figure& figure : figures) figure.Animation().Command(AnimationController::Sit);
  player.Wait(30s);
  for (const Figure& figure : figures) {
    // Low hips with the head still above 0.7 tell sitting from lying down.
    EXPECT_LT(figure.At(kLowerBody).y, 0.3f);
    EXPECT_GT(figure.At(kHead).y, 0.7f);
    figure.Animation().Command(AnimationController::None);
  }
  player.Wait(5s);
  EXPECT_THAT(figures, Each(AllOf(Upright(), Unhurt())));
}

TEST_F(People, EveryFigureWalksTheWayThatItFaces) {
  for (const float facing : {1.0f, -1.0f}) {
    std::vector<Figure> figures;
    // The size is read before the new figure is added, so the seven kinds start at x = 20, 25 and
    // so on up to 50.
    for (const Template* kind : kKinds) figures.emplace_back(Vec2(20 + 5 * figures.size(), 0), *kind, facing);
    for (const Figure& figure : figures) figure.Animation().Command(AnimationController::Walk);
    // This is also the walking time: the wait runs its full eight seconds unless someone falls.
    EXPECT_FALSE(player.WaitUntil([&] { return !std::ranges::all_of(figures, &Figure::IsUpright); }, 8s));
    EXPECT_THAT(figures, Each(Unhurt()));
    for (size_t i = 0; i < figures.size(); ++i) {
      // Multiplying by the facing makes forward positive both ways: one that faces left from 20
      // and reaches 14 gives (14 - 20) * -1 = 6, which passes.
      EXPECT_GT((figures[i].At(kHead).x - float(20 + 5 * i)) * facing, 5);
      figures[i].Root().Destroy();
    }
  }
}

TEST_F(People, AShortFallDoesNoHarm) {
  const std::vector<Figure> figures = EveryFigure(0.25f);
  player.Wait(3s);
  EXPECT_THAT(figures, Each(AllOf(Upright(), Unhurt())));
}

TEST_F(People, OneDroppedFromTheMenuIntoTheFloorStandsOnIt) {
  // Figure puts its root about 1.01 above the soles, so by that measure these heights sink the
  // feet roughly 0.2, 0.7 and 1.3 into the floor.
  for (const float hips : {0.8f, 0.3f, -0.3f}) {
    const Thing person = player.Spawn("Human", {10, hips});
    player.Wait(2s);
    EXPECT_GT(person.Child("Head").Position().y, 1.6f) << hips;
    for (const HumanController* part : person->GetAllInChildren<HumanController>())
      EXPECT_EQ(part->health, 100) << part->Owner().name << " from " << hips;
    person->Destroy();
  }
}

TEST_F(People, TheWoundsOfOneWhoHasBledOutLeaveNothingBehind) {
  const Figure figure = Standing();
  const auto openWounds = [&] { return figure.Root().GetAllInChildren<ParticleSystem>().size(); };
  for (const BodyPart part : {kThighFront, kThighFront, kForearmBack}) figure[part].Hit(figure.At(part), 10, 0);
  player.Wait(5s);
  // Without open wounds at this point, the final count of zero would prove nothing.
  ASSERT_GT(openWounds(), 0u);
  // Setting the blood almost to nothing spares the test the wait for a slow bleed.
  figure[kThighFront].blood = 1;
  player.Wait(6s);
  EXPECT_EQ(openWounds(), 0u);
}

TEST_F(People, AFallOfTwoUnitsHurtsOnlyTheLegs) {
  const std::vector<Figure> figures = EveryFigure(2);
  player.Wait(4s);
  EXPECT_THAT(figures, Each(Whole()));
  // Head and hips must both still have 100; the legs are left unchecked, as they may be hurt.
  for (const Figure& figure : figures) EXPECT_EQ(figure[kHead].health + figure[kLowerBody].health, 200);
}

TEST_F(People, ALongFallBreaksBonesOrBurstsParts) {
  const std::vector<Figure> figures = EveryFigure(30);
  player.Wait(5s);
  for (const Figure& figure : figures)
    EXPECT_TRUE(!figure.IsWhole() || figure.Count([](const HumanController& part) { return part.isBoneBreak; }) > 0)
        << testing::PrintToString(figure);
}

TEST_F(People, BeingCarriedAboutDoesNoHarm) {
  for (const BodyPart handle : {kHead, kUpperBody, kThighFront, kFootFront, kForearmFront}) {
    const Figure figure = Standing();
    player.Look({12, 3}, 6);
    player.Grab(figure[handle]);
    for (const Vec2 to : {Vec2(13, 5), Vec2(9, 4), Vec2(14, 4), Vec2(10, 4)}) player.Carry(to, 0.8s);
    // The last carry ends at y = 4, so a handle above 3 shows that the grip held and the figure
    // really was swung about.
    EXPECT_GT(figure.At(handle).y, 3);
    EXPECT_THAT(figure, Unhurt()) << "by part " << handle;
    player.LetGo();
    figure.Root().Destroy();
  }
}

TEST_F(People, AHardPullTearsALimbOffUnlessThePersonIsImmortal) {
  for (const bool immortal : {false, true}) {
    const Figure figure = Standing();
    if (immortal) figure[kHead].MakeImmortal();
    // With the chest fixed in place the pull goes into the arm's joints instead of moving the
    // whole person.
    figure[kUpperBody].properties->Freeze();
    player.Look({12, 3}, 6);
    player.Grab(figure[kForearmFront]);
    player.Carry({15, 4});
    player.Wait(2s);
    // Both rounds share the checks with opposite results: a mortal's forearm is off, dead and past
    // x = 14, an immortal's is joined, alive and short of it.
    EXPECT_EQ(figure[kForearmFront].IsJoinedToHead(), immortal);
    EXPECT_EQ(figure[kForearmFront].health > 0, immortal);
    EXPECT_EQ(figure.At(kForearmFront).x > 14, !immortal);
    player.LetGo();
    figure.Root().Destroy();
  }
}

TEST_F(People, FallingOnAThingCaughtBetweenItsPartsDoesNotTearAPersonApart) {
  for (const float direction : {1.0f, -1.0f}) {
    const Figure figure = Standing();
    // The rifle appears at the figure's own x, one unit up, and so among its parts.
    Object& rifle = Instantiate(kAssaultRifle, {.position = Vec2(10, 1)});
    player.Wait(1s);
    figure.Push(7 * direction);
    player.Wait(12s);
    EXPECT_THAT(figure, Whole()) << "falling " << direction;
    figure.Root().Destroy();
    rifle.Destroy();
  }
}

TEST_F(People, ABurningFigurePanicsCharsAndDies) {
  const Figure figure = Standing();
  // Taken before the fire, as charring darkens the same texture.
  const float fresh = Brightness(figure[kHead]);
  figure[kShinFront].properties->Ignite();
  player.Wait(2s);
  EXPECT_TRUE(figure.Animation().IsPlaying("Panic"));
  EXPECT_THAT(figure, Not(Upright()));
  player.Wait(13s);
  EXPECT_EQ(figure[kHead].health, 0);
  EXPECT_LT(Brightness(figure[kHead]), fresh / 2);
}

TEST_F(People, FireHurtsOnTheSecondsCountedFromTheFiguresMakingEachTimeItIsLit) {
  const Figure figure = Standing();  // Made half a second ago.
  HumanController& shin = figure[kShinFront];
  const auto healthAfter = [&](float seconds) {
    player.Wait(Duration(seconds));
    return shin.health;
  };
  shin.properties->Ignite();
  // Lit at 0.5 seconds, the shin is at 0.9 here and unharmed; the next check, at 1.1, lies past
  // the first full second.
  EXPECT_EQ(healthAfter(0.4f), HumanController::kFull);
  EXPECT_LT(healthAfter(0.2f), HumanController::kFull);

  shin.properties->Extinguish();
  player.Wait(5.6s);  // Until it may burn again, at 6.7 seconds.
  shin.properties->Ignite();
  ASSERT_TRUE(shin.properties->isOnFire);
  const float relit = shin.health;
  // Relit at 6.7, it is unharmed at 6.95 and hurt by 7.05: the harm falls on the whole second, not
  // a fixed time after lighting.
  EXPECT_EQ(healthAfter(0.25f), relit);
  EXPECT_LT(healthAfter(0.1f), relit);
}

TEST_F(People, FrostStiffensABodyUntilItThaws) {
  const Figure figure = Standing();
  const auto heatTo = [&](float temperature) {
    for (int i = 0; i < kBodyPartCount; ++i) figure[i].properties->temperature = temperature;
  };
  const auto length = [&] { return Distance(figure.At(kHead), figure.At(kFootFront)); };
  const float standing = length();
  // The cold comes before death and the push, so that the body is already stiff when it falls.
  heatTo(-200);
  figure[kHead].KillSubtree();
  figure.Push(3);
  player.Wait(4s);
  // A limp body would fold and bring head and foot closer together.
  EXPECT_NEAR(length(), standing, 0.1f);

  heatTo(20);
  player.Frames(2);
  EXPECT_FALSE(figure.Root().GetInChildren<FrictionJoint>());
}

TEST_F(People, OneWhoHasDiedComesToRestAndLiesStill) {
  const Figure figure = Standing();
  figure[kHead].KillSubtree();
  figure.Push(3);
  player.Wait(8s);
  EXPECT_EQ(figure.Count([](const HumanController& part) { return part.rb->IsAwake(); }), 0)
      << testing::PrintToString(figure);
}

TEST_F(People, SomeoneHeldUnderWaterDrownsAfter26Seconds) {
  const Figure diver({105, -3.2f}), fish({109, -3.2f});
  fish[kFootFront].UnderWaterBreath();
  // Fixing the chests keeps both at their depth for the whole test.
  for (const Figure* figure : {&diver, &fish}) (*figure)[kUpperBody].properties->Freeze();
  player.Wait(19s);
  EXPECT_TRUE(diver.Animation().IsPlaying("Drowning"));
  // The drowning animation has to start before the head takes any damage.
  EXPECT_EQ(diver.Mind().integrity, Head::kFullIntegrity);
  player.Wait(6.5s);
  // This is 25.5 seconds in and the next check 26.5, so death must fall between the two.
  EXPECT_GT(diver[kHead].health, 0);
  player.Wait(1s);
  EXPECT_EQ(diver[kHead].health, 0);
  EXPECT_THAT(fish, Unhurt());
}

}  // namespace
}  // namespace kavit
