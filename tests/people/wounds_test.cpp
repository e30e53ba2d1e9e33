/*
 * Hurts, heals, infects and kills simulated figures, then reads back health, blood, integrity,
 * wound counts and pixels. A test builds a Figure, picks its parts by index and acts on them
 * directly; effects that need time show up after player has run some seconds or frames. State sits
 * at three levels: a part has its own health, blood and wounds, the Mind of a figure holds
 * integrity and blood colour for the whole, and the global settings hold the kill count and the
 * gore switch. Pictures are compared as copies, so the one to compare against has to be taken
 * before the part is touched.
 */
#include "content/effects/bullet_hits.h"
#include "content/effects/gore.h"
#include "content/effects/gunfire.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/sprite_renderer.h"
#include "people/effects.h"
#include "people/people.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

// The three-argument Hit takes a third of the damage from health, so the default of 30 costs a
// part 10 and opens one wound.
void Shoot(HumanController& part, float damage = 30) { part.Hit(part.Owner().Position(), damage, 0); }
// This kind of hit opens no wound on the part it strikes, so wounds that a test later finds on
// neighbours come from the bursting.
void Burst(HumanController& part) { part.HitWithoutBloodAndWounds(part.Owner().Position(), 20001); }

// A part starts with 100 health and a figure with 1500 integrity. For damage of 60 the
// two-argument Hit takes 60 health and 36 integrity, while the three-argument one takes 20 and 6.
// Infection shrinks the health loss: 6 in place of 60 in the first row, 1 in place of 20 in the
// second, 3 in place of 60 in the third. A burn costs 8 either way and no integrity.
TEST_F(People, EachKindOfHitTakesItsShareOfHealthAndIntegrity) {
  const struct {
    std::function<void(HumanController&, Vec2)> hit;
    float health, infectedHealth, integrity;
    int wounds;
    bool drawn;
  } kCases[]{
      {[](auto& part, Vec2 at) { part.Hit(at, 60); }, 40, 94, 1464, 0, true},
      {[](auto& part, Vec2 at) { part.Hit(at, 60, 0); }, 80, 99, 1494, 1, true},
      {[](auto& part, Vec2 at) { part.HitBloodPuff(at, 60, 0); }, 40, 97, 1494, 1, true},
      {[](auto& part, Vec2 at) { part.HitWithoutBloodAndWounds(at, 60); }, 80, 99, 1494, 0, false},
      {[](auto& part, Vec2) { part.Burn(); }, 92, 92, 1500, 0, true},
  };
  float x = 10;
  for (const auto& test : kCases) {
    SCOPED_TRACE(&test - kCases);
    // x grows before it is used, so the five rows stand at 13, 16, 19, 22 and 25.
    const Figure figure = Standing(x += 3);
    HumanController &plain = figure[kThighFront], &infected = figure[kForearmFront], &immortal = figure[kForearmBack];
    infected.infected = immortal.isImmortal = true;
    const std::vector<Color32> before = PictureOf(plain);
    test.hit(plain, figure.At(kThighFront));
    EXPECT_FLOAT_EQ(plain.health, test.health);
    // Integrity is shared by the figure, so it is read here, before the infected and the immortal
    // part of the same figure are hit too.
    EXPECT_FLOAT_EQ(figure.Mind().integrity, test.integrity);
    EXPECT_EQ(plain.woundCount, test.wounds);
    EXPECT_EQ(PictureOf(plain) != before, test.drawn);
    test.hit(infected, figure.At(kForearmFront));
    EXPECT_FLOAT_EQ(infected.health, test.infectedHealth);
    test.hit(immortal, figure.At(kForearmBack));
    EXPECT_EQ(immortal.health, 100);
  }
}

TEST_F(People, TwoWoundsBleedABodyOutUnlessItIsFrozen) {
  const Figure figure = Standing();
  HumanController& arm = figure[kForearmFront];
  Shoot(arm);
  player.Wait(2s);
  // One wound alone does not bleed: two seconds on, the arm still has all its blood.
  EXPECT_EQ(arm.blood, 100);
  Shoot(arm);
  player.Wait(2s);
  // The second wound starts a loss of about 1 a second, so 100 has become 98 after two seconds.
  EXPECT_NEAR(arm.blood, 98, 0.1f);

  // The whole body is cooled, not just the arm. Below freezing the bleeding stops, and another two
  // seconds leave the blood at 98.
  for (int i = 0; i < kBodyPartCount; ++i) figure[i].properties->temperature = -10;
  player.Wait(2s);
  EXPECT_NEAR(arm.blood, 98, 0.1f);

  for (int i = 0; i < kBodyPartCount; ++i) figure[i].properties->temperature = 20;
  const int kills = Global().settings->KillCount;
  // With 1 left and about 1 lost each second, the arm runs dry well within the 1.5 seconds that
  // follow.
  arm.blood = 1;
  player.Wait(1.5s);
  // One empty part drains and kills all the others, yet the death counts as one kill and not as
  // one for each part.
  EXPECT_EQ(figure.Count([](const HumanController& part) { return part.blood > 0 || part.health > 0; }), 0);
  EXPECT_EQ(Global().settings->KillCount, kills + 1);
}

TEST_F(People, APartBurstsOnceAndWoundsItsNeighbours) {
  const Figure figure = Standing();
  HumanController& hips = figure[kLowerBody];
  Burst(hips);
  // The second burst comes in the same frame, before any time has passed. It must add nothing, so
  // each neighbour ends with one wound and not two.
  Burst(hips);
  player.Frames(2);
  EXPECT_FALSE(figure.Has(kLowerBody));
  for (const BodyPart neighbour : {kMiddleBody, kThighFront, kThighBack}) EXPECT_EQ(figure[neighbour].woundCount, 1);
  // Without the hips the body falls into three pieces under the root: what was above, and two legs
  // whose feet now carry root index 1 and 2.
  EXPECT_EQ(figure.Root().ChildCount(), 3);
  EXPECT_EQ(figure[kFootFront].rootIndex, 1);
  EXPECT_EQ(figure[kFootBack].rootIndex, 2);
  EXPECT_EQ(figure.Mind().ControllersCount(), 7);

  // A severed leg no longer draws on the integrity that the head sees, so even a hit of 500 on it
  // leaves that number unchanged.
  const float integrity = figure[kHead].Integrity();
  Shoot(figure[kThighFront], 500);
  EXPECT_EQ(figure[kHead].Integrity(), integrity);
}

TEST_F(People, WhatIsLeftOfABodyCanStillBeHitAndHealed) {
  for (const BodyPart lost : {kHead, kUpperBody, kLowerBody, kFootFront}) {
    SCOPED_TRACE(lost);
    const Figure figure = Standing(10, kRobot);
    // The colour is noted while the figure is whole, because the shin has to go on answering with
    // it after the part is lost, even when that part is the head.
    const Color blood = figure.Mind().color;
    Burst(figure[lost]);
    player.Wait(1s);
    HumanController& shin = figure[kShinBack];
    EXPECT_EQ(shin.BloodColor(), blood);
    // Integrity is checked just for the round that loses the head; in the other rounds the left
    // side is already true.
    EXPECT_TRUE(lost != kHead || shin.Integrity() == 0);

    const std::vector<Color32> before = PictureOf(shin);
    Shoot(shin, 300);
    EXPECT_NE(PictureOf(shin), before);
    // SendEffect has to report success for each of these on a body that lacks a part. The healing
    // among them must also clear the wound from the shot above.
    for (const char* effect : {"Acid", "InfectPx", "Regen", "UnderWaterBreath", "HealPx", "MakeImmortal"}) {
      EXPECT_TRUE(SendEffect(shin.Owner(), effect));
      player.Wait(1s);
    }
    EXPECT_EQ(shin.woundCount, 0);
    // The next round stands its figure on the same spot, so this one has to be out of the way.
    figure.Root().Destroy();
  }
}

TEST_F(People, TheRootGoesWithTheLastPart) {
  const Figure figure = Standing();
  const Ref<Object> root = figure.Root();
  // Destroying the object of the head is enough to bring down the root within three frames; no
  // other part is destroyed by hand.
  figure[kHead].Owner().Destroy();
  player.Frames(3);
  EXPECT_FALSE(root);
}

// A fight leaves hundreds of these at once: a layer that has shown all it will must cost nothing while the rest play
// on.
TEST_F(People, AnEffectsSpentLayersSwitchOffAndTheEffectGoesWithItsLastParticle) {
  for (const Template* effect : {&kBloodPuff, &kFleshBurst, &kBite, &kRifleFlash, &kMetalSpark}) {
    SCOPED_TRACE(effect->name);
    const Ref<Object> root = Instantiate(*effect, {.position = Vec2(10, 1)});
    int switchedOff = 0;
    // The limit keeps an effect that never ends from hanging the test: after 600 frames the loop
    // stops and the check on root fails.
    for (int frame = 0; root && frame < 600; ++frame) {
      player.Frames(1);
      // The frame just played may have removed the effect, and its children can be walked only
      // while it exists.
      if (!root) break;
      for (const Object* layer : root->Children())
        if (const auto* particles = layer->Get<ParticleSystem>(); particles && layer->Active())
          EXPECT_TRUE(particles->IsPlaying()) << layer->name << " in frame " << frame;
        else if (particles)
          ++switchedOff;
    }
    EXPECT_FALSE(root);
    // The count grows by one per idle layer and frame, so just its being above zero has a meaning:
    // some layer was off while the effect still lived.
    EXPECT_GT(switchedOff, 0);
  }
}

TEST_F(People, ADeathReachesWhatHangsBelowEachTimeItComesBack) {
  const Figure figure = Standing();
  const auto alive = [&] { return figure.Count([](const HumanController& part) { return part.health > 0; }); };
  // Integrity of zero kills all parts within two frames, without one of them being hit.
  figure.Mind().integrity = 0;
  player.Frames(2);
  EXPECT_EQ(alive(), 0);
  // Two rounds show that death is passed down anew each time and not just on the first occasion.
  for (int round = 0; round < 2; ++round) {
    figure[kShinFront].health = 50;  // While the head stays gone.
    player.Frames(3);
    EXPECT_EQ(figure[kShinFront].health, 0) << round;
  }

  // Regen on the head alone revives the whole body, which the next loop needs as its starting
  // point.
  figure[kHead].Regen();
  player.Frames(2);
  EXPECT_EQ(alive(), kBodyPartCount);
  for (int round = 0; round < 2; ++round) {
    // By the shares above, 1500 costs the thigh 500 health, far more than the 100 it has. One
    // frame later the foot below it must be dead as well.
    figure[kThighFront].Hit(figure.At(kThighFront), 1500, 0);
    player.Frames(1);
    EXPECT_EQ(figure[kFootFront].health, 0) << round;
    figure[kHead].Regen();
    player.Frames(2);
    EXPECT_GT(figure[kFootFront].health, 0) << round;
  }
}

TEST_F(People, AMendedBoneKeepsItsRangeAndHolds) {
  // Both facings are tried, at x 20 and at x 10, as the hinge limits of a mirrored arm must
  // survive the mending too.
  for (const float facing : {1.0f, -1.0f}) {
    const Figure figure = Standing(15 + 5 * facing, kHuman, facing);
    HumanController& arm = figure[kForearmFront];
    // The limits are noted before the break, for comparison with those of the mended hinge.
    const Vec2 range(arm.hinge->LowerLimit(), arm.hinge->UpperLimit());
    arm.BreakBone();
    EXPECT_EQ(arm.health, 0);
    // A broken bone costs the figure 300 of its 1500 integrity.
    EXPECT_EQ(figure.Mind().integrity, 1200);
    arm.Owner().SetAngle(arm.Owner().Angle() + 360);  // A broken limb can swing right round.
    player.Wait(1s);
    // The bone does not mend with time alone; it takes the heal below.
    EXPECT_TRUE(arm.isBoneBreak);

    arm.HealPx({0, 0});
    player.Wait(4s);
    EXPECT_TRUE(figure.IsUnhurt());
    EXPECT_THAT(range, IsNear(arm.hinge->LowerLimit(), arm.hinge->UpperLimit(), 0.01f));
  }
}

TEST_F(People, AHealSpreadsThroughTheBodyAndRestoresTheSkin) {
  const Figure figure = Standing();
  const float skin = Brightness(figure[kThighBack]);
  // The skin and the numbers of the thigh are spoiled separately, and the heal then starts at a
  // forearm, so it has to travel through the body to reach them.
  figure[kThighBack].pixel->DirectHit(figure.At(kThighBack), 6, 8, 2);
  figure[kThighBack].health = figure[kThighBack].blood = 30;
  figure[kForearmFront].HealPx({0, 0});
  player.Wait(3s);
  EXPECT_TRUE(figure.IsUnhurt());
  EXPECT_EQ(figure[kThighBack].blood, 100);
  // The ratio to the brightness before the damage may be off by 0.2 percent at most.
  EXPECT_NEAR(Brightness(figure[kThighBack]) / skin, 1, 0.002f);
}

TEST_F(People, AnInfectionPassesOnByBiteAndAHealCuresIt) {
  const Figure biter = Standing(10);
  // The healthy colour is kept from before the infection, since by the end the Mind of the biter
  // shows another one.
  const Color red = biter.Mind().color;
  const auto infected = [](const HumanController& part) { return part.infected; };
  biter[kHead].properties->Freeze();
  biter[kFootBack].InfectPx({0, 0});
  player.Wait(6s);
  EXPECT_EQ(biter.Count(infected), kBodyPartCount);

  // The victim stands two units away and faces the biter, so dragging head to head brings the two
  // together.
  const Figure victim = Standing(12, kHuman, -1);
  player.Look({11, 2}, 4);
  player.Drag(victim[kHead], biter.At(kHead), 2s);
  player.Wait(4s);
  EXPECT_EQ(victim.Count(infected), kBodyPartCount);

  // As a save does, before it starts.
  const Figure loaded({30, 0});
  // The infected colour is set before the first frame runs. The heal below must still bring back
  // the healthy one, so applying a loaded colour may not overwrite what the figure returns to.
  loaded.Mind().ChangeBloodColorOnStart(biter.Mind().color);
  player.Frames(2);
  EXPECT_NE(loaded.Mind().color, red);
  loaded[kHead].HealPx({0, 0});
  EXPECT_EQ(loaded.Mind().color, red);
}

TEST_F(People, AcidEatsThroughTheWholeBody) {
  const Figure figure = Standing();
  figure[kForearmFront].Get<Effects>()->Acid({0, 0});
  // The acid starts at a forearm and has killed the head after 3.5 seconds. The picture taken now
  // is of a body already affected, and five more seconds must change it further.
  player.Wait(3.5s);
  EXPECT_EQ(figure[kHead].health, 0);
  const std::vector<Color32> bruised = PictureOf(figure[kUpperBody]);
  player.Wait(5s);
  EXPECT_NE(PictureOf(figure[kUpperBody]), bruised);
}

TEST_F(People, SomethingHotSealsTheWoundThatItTouches) {
  const Figure figure = Standing();
  HumanController& thigh = figure[kThighFront];
  const Vec2 knee = figure.At(kThighFront) - Vec2(0, 0.2f);
  thigh.Hit(knee, 3, 0);
  // The two wounds lie 0.3 apart on one thigh, and the touch is at the lower one, so exactly one
  // of them may close.
  thigh.Hit(knee + Vec2(0, 0.3f), 3, 0);
  thigh.Get<Effects>()->Burn(knee);
  player.Wait(1s);
  EXPECT_EQ(thigh.woundCount, 1);
  EXPECT_FLOAT_EQ(thigh.health, 92);
}

TEST_F(People, AFlashBlindsAndFellsUntilAHeal) {
  const Figure figure = Standing();
  const Pixel& face = *figure[kHead].pixel;
  const Vec2i eye = face.targetPixels.front();
  // The eye has to start out black, or finding it white after the flash would prove nothing.
  ASSERT_EQ(face.texture->GetPixel(eye.x, eye.y), kBlack.ToBytes());
  figure.Mind().Flash();
  EXPECT_EQ(face.texture->GetPixel(eye.x, eye.y), kWhite.ToBytes());
  // A blinded figure does not recover from the push: the head sinks below 1, and it takes the heal
  // to stand it up again.
  figure.Push(1);
  EXPECT_TRUE(player.WaitUntil([&] { return figure.At(kHead).y < 1; }));
  figure[kHead].HealPx({0, 0});
  EXPECT_TRUE(player.WaitUntil([&] { return figure.IsUpright(); }));
}

TEST_F(People, TheDeadCloseTheirEyesAndRot) {
  const Figure figure = Standing();
  figure[kHead].health = 0;
  player.Wait(0.35s);
  const Pixel& face = *figure[kHead].pixel;
  const Vec2i eye = face.targetPixels.front();
  // A third of a second after death the eye pixels have taken on targetColor.
  EXPECT_EQ(face.texture->GetPixel(eye.x, eye.y), face.targetColor.ToBytes());
  player.Wait(155s);
  // This picture is taken with the eyes already closed, so a later difference comes from the rot.
  // At about 155 seconds there is none yet; 30 seconds on, the scale stands at 0.02.
  const std::vector<Color32> fresh = PictureOf(figure[kHead]);
  EXPECT_EQ(figure[kHead].rottenScale, 0);
  player.Wait(30s);
  EXPECT_FLOAT_EQ(figure[kHead].rottenScale, 0.02f);
  EXPECT_NE(PictureOf(figure[kHead]), fresh);
}

TEST_F(People, AHandTakesTheNearestLightThingAndLetsGo) {
  const Figure figure = Standing();
  HumanController& hand = figure[kForearmFront];
  // Both things may be taken, yet the hand must pass over the weight at 10.8 and end up with the
  // book at 11.4.
  Place(kWeight, {10.8f, 0.3f}).canBeTaken = true;
  Properties& book = Place(kBook, {11.4f, 0.2f});
  book.canBeTaken = true;
  player.Wait(0.5s);
  hand.Active();
  player.Wait(2s);
  ASSERT_EQ(hand.takenObj.Ptr(), &book.Owner());
  EXPECT_LT(Distance(book.Owner().Position(), figure.At(kForearmFront)), 0.4f);
  EXPECT_TRUE(figure.IsUpright());

  // The same call that took the book now lets it go.
  hand.Active();
  player.Wait(2s);
  EXPECT_LT(book.Owner().Position().y, 0.3f);
  // Once the book is moved far away, no collider pair from the time in the hand may be left on it.
  book.Owner().SetPosition({20, 1});
  player.Frames(2);
  EXPECT_THAT(book.collidersPairs, testing::IsEmpty());
}

TEST_F(People, WithoutGoreAHitLeavesNoMark) {
  Global().settings->Gore = false;
  const Figure figure = Standing();
  const std::vector<Color32> skin = PictureOf(figure[kThighFront]);
  const int children = figure[kThighFront].Owner().ChildCount();
  Shoot(figure[kThighFront]);
  // The switch affects looks alone: the shot of 30 still costs 10 health, but the picture and the
  // number of child objects stay as they were.
  EXPECT_EQ(figure[kThighFront].health, 90);
  EXPECT_EQ(PictureOf(figure[kThighFront]), skin);
  EXPECT_EQ(figure[kThighFront].Owner().ChildCount(), children);
}

TEST_F(People, EveryFigureHasThreeLayersThatWoundsCanTellApart) {
  for (const Template* kind : kKinds) {
    for (const Pixel* part : Prototype(*kind).GetAllInChildren<Pixel>(Inactive::Include)) {
      SCOPED_TRACE(kind->name + " " + part->Owner().name);
      int faults = 0;
      for (int y = 0; y < part->firstSprite.rect.height; ++y) {
        for (int x = 0; x < part->firstSprite.rect.width; ++x) {
          const Color32 skin = part->firstSprite.GetPixel(x, y), bone = part->thirdSprite.GetPixel(x, y);
          // A visible skin pixel must be fully opaque and differ from the bone, and the layer
          // between must differ from the bone too. Clear pixels are exempt. Faults are summed so
          // that a bad picture gives one failure and not hundreds.
          faults += skin.a != 0 && (skin.a != 255 || skin == bone || part->secondSprite.GetPixel(x, y) == bone);
        }
      }
      EXPECT_EQ(faults, 0);
      for (const Vec2i eye : part->targetPixels) EXPECT_EQ(part->firstSprite.GetPixel(eye.x, eye.y), kBlack.ToBytes());
    }
  }
}

TEST_F(People, AWoundIsDrawnInPlaceAndOnlyFiveTimesAFrame) {
  const Figure figure = Standing();
  Pixel& pixel = *figure[kThighFront].pixel;
  const TexturePtr texture = pixel.texture;
  const std::vector<Color32> skin = PictureOf(figure[kThighFront]);
  // These five hits pass 0 as the third argument and mark nothing, but they use up the allowance
  // of the frame, so the sixth is dropped although it would show.
  for (int i = 0; i < 5; ++i) pixel.Hit(figure.At(kThighFront), 2, 0, 0);
  pixel.Hit(figure.At(kThighFront), 2, 4, 0);
  EXPECT_EQ(PictureOf(figure[kThighFront]), skin);

  player.Frames(1);
  pixel.Hit(figure.At(kThighFront), 2, 4, 0);
  const Vec2i middle = texture->Size() / 2.0f;
  EXPECT_LT(texture->GetPixel(middle.x, middle.y).a, 255);
  // With a radius of 2 a pixel five away from the middle keeps its skin.
  EXPECT_EQ(texture->GetPixel(middle.x, middle.y + 5), pixel.firstSprite.GetPixel(middle.x, middle.y + 5));
  // The renderer must still show the texture it had at the start, changed in place and not swapped
  // for a new one.
  EXPECT_EQ(pixel.Get<SpriteRenderer>()->sprite.texture, texture);
}

TEST_F(People, PicturesOfAnySizeAndEyesAnywhereAreSafe) {
  const Figure figure({10, 0});
  Pixel& face = *figure[kHead].pixel;
  // The pictures are swapped before the first frame: one pixel, none at all, and 300 by 2. The
  // eyes lie below zero, far beyond the range of an int, at NaN, and on the last pixel of the 16
  // by 20 texture.
  face.firstSprite = Sprite(MakeTexture(1, 1));
  face.secondSprite = {};
  face.thirdSprite = Sprite(MakeTexture(300, 2));
  face.targetPixels = {{-5, 3}, {1e30f, 1e30f}, {NAN, 0}, {15, 19}};
  player.Frames(2);
  const Vec2 at = figure.At(kHead);
  face.Blind();
  face.DirectHit(at, 9, 1e30f, 2);
  face.AreaHit({NAN, 1e30f}, 9, 50, 2, 1);
  face.Heal(at, 9, 50, 0);
  face.Burn(2);
  face.Rot(0.4f);
  // The working texture keeps its size whatever pictures and coordinates went in; reaching this
  // line is the other half of the test.
  EXPECT_EQ(face.texture->Size(), Vec2(16, 20));
}

}  // namespace
}  // namespace kavit
