/*
 * Dresses, bandages, splints and repairs a person through the player's own actions, and checks
 * what the gear does to the body. An item spawned on a part turns into worn pieces below the
 * person, which Worn collects afresh at each call. Save tests replace the person with the one that
 * RoundTrip brings back, and the helpers then work on that one. Pausing matters throughout, since
 * gear is often put on while time is stopped and takes effect once it runs.
 */
#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/render/sprite_renderer.h"
#include "people/gear/first_aid.h"
#include "people/gear/limb_connector.h"
#include "people/gear/wear.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "people/people.h"
#include "play/editing.h"

namespace kavit {
namespace {

using namespace testing;

class Gear : public Editing {
 protected:
  // The person member is initialised before this body runs, so it is spawned before the toggle. A
  // test that toggles again goes back to the state that Editing set up.
  Gear() { TogglePause(); }

  // Looks the part up on the current person each time, so it stays right after a test assigns a
  // new one.
  HumanController& Part(std::string_view name) const { return person.Part(name); }
  Thing SpawnOn(std::string_view item, std::string_view part) {
    return player.Spawn(item, Part(part).Owner().Position());
  }
  // The pointers are good only while the pieces exist; ask again after taking off, undoing or
  // loading.
  template <class T = WornItem>
  std::vector<T*> Worn() const {
    return person->GetAllInChildren<T>();
  }
  void TearOff(std::string_view part) {
    // The three frames let the body take in the broken joint before the caller looks at it.
    Part(part).distJoint->Break();
    player.Frames(3);
  }

  Thing person = player.Spawn("Human", {8, 1.05f});
};

TEST_F(Gear, AHatGoesOnlyOnTheHeadAndOutOfTheHand) {
  const Thing hat = player.Spawn("Top hat", {10, 0.2f});
  // This drags the hat along the floor to the person's feet, where it must not be put on.
  player.Drag(hat, {8.15f, 0.3f}, 1s);
  EXPECT_THAT(Worn(), IsEmpty());

  player.Grab(hat);
  player.Carry({10, 3});
  // The hat is brought above the head first and then lowered, so that it meets no other part on
  // the way.
  player.Carry(Part("Head").Owner().Position() + Vec2(0, 1), 1s);
  player.Carry(Part("Head"), 1s);
  player.Carry({12, 3});
  player.LetGo();
  ASSERT_THAT(Worn(), SizeIs(1));
  EXPECT_EQ(Worn()[0]->Wearer(), &Part("Head"));
  // The spawned hat is gone once it is worn; the piece on the head is another object.
  EXPECT_FALSE(hat.Exists());
  // The hand went on to x = 12, so a person still left of 10.5 was not dragged along with it.
  EXPECT_LT(person.Position().x, 10.5f);
}

TEST_F(Gear, APersonDressedInEverythingStandsAndDoesNotCatchFireThroughIt) {
  // The person already exists when this is tapped, and the pieces must face 1 like their wearer
  // all the same.
  player.Tap("Mirror");
  for (const auto& [item, part] :
       {std::pair{"Suit", "UpperBody"}, {"Body armour", "UpperBody"}, {"Space helmet", "Head"}, {"Boots", "FootFront"}})
    SpawnOn(item, part);
  // These are pieces, not items: four items make sixteen, as one item can cover several parts.
  ASSERT_THAT(Worn(), SizeIs(16));
  for (const WornItem* piece : Worn()) {
    EXPECT_EQ(piece->Owner().Facing(), 1);
    piece->Get<Properties>()->Ignite();
    EXPECT_FALSE(piece->Get<Properties>()->isOnFire);
  }
  player.Wait(30s);
  EXPECT_GT(Part("Head").Owner().Position().y, 1.6f);
  EXPECT_NEAR(Part("Head").Owner().Position().x, 8, 0.5f);
}

TEST_F(Gear, TakingOffOrUndoingRemovesTheWholeItemWithItsRecordAndMass) {
  // The bare mass is the baseline that both ways of removal must restore.
  const float mass = Part("ThighBack").rb->Mass();
  for (const bool undo : {false, true}) {
    SpawnOn("Suit", "UpperBody");
    EXPECT_THAT(Part("ThighBack").clothesIds, SizeIs(1));
    EXPECT_GT(Part("ThighBack").rb->Mass(), mass + 0.01f);
    // The item is taken off by the shin while the checks look at the thigh, which shows that one
    // part is enough to remove all its pieces.
    undo ? player.Key("Ctrl+Z") : Do("Take off", Part("ShinFront"));
    player.Frames(1);
    // Undo must take back the suit alone and not go on to the person, who was spawned before it.
    ASSERT_TRUE(person.Exists());
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_THAT(Part("ThighBack").clothesIds, IsEmpty());
    EXPECT_NEAR(Part("ThighBack").rb->Mass(), mass, 0.001f);
  }
}

TEST_F(Gear, PiecesForPartsThatAreOffOrGoneAreLost) {
  TearOff("UpperArmFront");
  Part("ForearmBack").Owner().Destroy();
  player.Key("Space");
  SpawnOn("Suit", "UpperBody");
  EXPECT_THAT(Worn(), SizeIs(8));
  // The forearm was not torn off itself but went with the upper arm, so it gets no clothes either.
  EXPECT_THAT(Part("ForearmFront").clothesIds, IsEmpty());
}

TEST_F(Gear, ASpaceHelmetKeepsItsWearerFromDrowning) {
  SpawnOn("Space helmet", "Head");
  Object& head = Part("Head").Owner();
  // The head is moved into the water and then frozen so that it stays there.
  head.SetPosition({107, -1.2f});
  Part("Head").properties->Freeze();
  player.Wait(5s);
  EXPECT_EQ(head.Require<Head>().oxygen, Head::kFullOxygen);

  Worn<Wear>()[0]->TakeOff();
  player.Wait(5s);
  // The falling oxygen also proves that the head was under water while the helmet kept it full.
  EXPECT_LT(head.Require<Head>().oxygen, 90);
}

TEST_F(Gear, ABandageWrapsWhereItTouchesAndStopsTheBleeding) {
  HumanController& thigh = Part("ThighFront");
  for (int shot = 0; shot < 2; ++shot) thigh.Hit(thigh.Owner().Position(), 20, 0);
  player.Wait(1s);
  ASSERT_LT(thigh.blood, 100);

  player.Key("Space");
  // The point lies 0.03 beside the thigh's middle line. The bandage must end on that line at the
  // same height, and as the tolerance is 0.02, staying where it was dropped would fail.
  const Thing bandage = player.Spawn("Bandage", thigh.Owner().TransformPoint({0.03f, -0.15f}));
  player.Key("Space");
  ASSERT_EQ(bandage->Parent(), &thigh.Owner());
  EXPECT_LT(Distance(bandage->LocalPosition(), {0, -0.15f}), 0.02f);
  EXPECT_NEAR(bandage.Get<SpriteRenderer>().size.x, 0.16f, 0.001f);
  const float blood = thigh.blood;
  player.Wait(10s);
  // Up to one unit of blood may still be lost after the bandage is on.
  EXPECT_GT(thigh.blood, blood - 1);
}

TEST_F(Gear, ASplintNeedsAJointAndKeepsMendingIt) {
  player.Key("Space");
  // A splint by the head is refused, as there is no joint there for it to hold.
  const Thing splint = player.Spawn("Splint", Part("Head").Owner().Position() + Vec2(0, 0.25f));
  EXPECT_THAT(Worn(), IsEmpty());

  HumanController& arm = Part("ForearmFront");
  // Worn directly on the forearm, the splint must place itself at the hinge of that part.
  splint.Get<Splint>().WearToObj(arm);
  player.Key("Space");
  EXPECT_LT(Distance(splint->Position(), arm.hinge->WorldAnchor()), 0.03f);
  // Breaking the bone a second time shows that the splint is not used up by the first mending.
  for (int time = 0; time < 2; ++time) {
    arm.BreakBone();
    EXPECT_TRUE(player.WaitUntil([&] { return !arm.isBoneBreak; }, 1s));
  }
}

TEST_F(Gear, AConnectorBringsALimbBackToItsOwnPlace) {
  const Ref<HumanController> arm = Part("UpperArmFront"), chest = Part("UpperBody");
  // Noted before the arm comes off, since the arm must return to the same position among its
  // siblings.
  const int place = arm->Owner().SiblingIndex();
  Part("Head").properties->Freeze();
  TearOff("UpperArmFront");
  TearOff("FootBack");
  arm->Owner().SetPosition({14, 0.6f});
  chest->properties->Freeze();

  TogglePause();
  const Thing one = player.Spawn("Limb connector", chest->Owner().Position() + Vec2(0.27f, 0));
  // Two connectors wait on either side of the chest, but only one limb is missing from it, so only
  // one may attach.
  const Thing other = player.Spawn("Limb connector", chest->Owner().Position() - Vec2(0.27f, 0));
  for (const Thing& connector : {one, other}) connector.Get<Properties>().gravity = false;
  player.Key("Space");
  player.Wait(0.2s);
  EXPECT_THAT(Worn(), SizeIs(1));
  ASSERT_TRUE(player.WaitUntil([&] { return Worn().empty(); }));
  // The connector that did the work is used up and the other is left over.
  EXPECT_NE(one.Exists(), other.Exists());

  player.Wait(2s);
  EXPECT_EQ(arm->ParentPart(), chest.Ptr());
  EXPECT_EQ(arm->Owner().SiblingIndex(), place);
  // The forearm came back along with the arm, so it no longer counts as part of a loose piece.
  EXPECT_EQ(Part("ForearmFront").rootIndex, 0);
  // The foot is still off and is the root of its own piece, so its index must match its place
  // among the siblings even after the arm moved back.
  EXPECT_EQ(Part("FootBack").rootIndex, Part("FootBack").Owner().SiblingIndex());
  EXPECT_FALSE(arm->isBoneBreak);
  // Exactly two joints means that rejoining neither left one out nor added a spare.
  EXPECT_THAT(arm->properties->joints, SizeIs(2));
}

TEST_F(Gear, AConnectorIgnoresAWholeLimbAndGivesUpOnOneThatIsGone) {
  player.Key("Space");
  const Thing idle = SpawnOn("Limb connector", "ShinFront");
  EXPECT_THAT(Worn(), IsEmpty());
  // Removed so that it cannot take part when the next connector is spawned at the same place.
  idle->Destroy();

  Part("FootFront").Owner().Destroy();
  const Thing connector = SpawnOn("Limb connector", "ShinFront");
  // It attaches because the foot is missing, but with no foot left to fetch it must give up and
  // vanish.
  EXPECT_THAT(Worn(), SizeIs(1));
  player.Key("Space");
  EXPECT_TRUE(player.WaitUntil([&] { return !connector.Exists(); }, 2s));
}

TEST_F(Gear, WhatIsWornComesBackFromASaveOnceAndWhatWasTakenOffDoesNot) {
  TogglePause();
  SpawnOn("Suit", "UpperBody");
  SpawnOn("Boots", "FootFront");
  // The cap is put on and destroyed before saving, so it must not show up again after loading.
  SpawnOn("Cap", "Head")->Destroy();
  SpawnOn("Space helmet", "Head");
  SpawnOn("Bandage", "ShinFront");
  SpawnOn("Splint", "ForearmFront");
  // Describes each piece with its wearer's item count and mass, so a lost, doubled or misplaced
  // piece changes a line.
  const auto wardrobe = [&] {
    std::vector<std::string> lines;
    for (const WornItem* item : Worn())
      lines.push_back(fmt::format("{} on {} of {} items and mass {:.2f}", item->Owner().name,
                                  item->Wearer()->Owner().name, item->Wearer()->clothesIds.size(),
                                  item->Wearer()->rb->Mass()));
    return lines;
  };
  const std::vector<std::string> before = wardrobe();
  ASSERT_THAT(before, SizeIs(16));

  // A second save and load catches records or mass that grow with each loading.
  for (int time = 0; time < 2; ++time) {
    const std::vector<Thing> things = RoundTrip();
    ASSERT_THAT(things, SizeIs(1));
    person = things[0];
    EXPECT_THAT(wardrobe(), UnorderedElementsAreArray(before));
  }
  EXPECT_TRUE(person.Get<Head>().canBreathUnderWater);
  EXPECT_THAT(player.LogLines(), Not(Contains(Field(&LogLine::level, LogLevel::Warning))));
}

TEST_F(Gear, OneWhoIsWoundedDressedBandagedAndArmedComesBackTheSame) {
  player.Spawn("Pistol", {9, 0.2f});
  SpawnOn("Suit", "UpperBody");
  // Makes the hand take the pistol, which the checks after loading expect to find in it.
  Part("ForearmFront").Active();
  // Copies the pixels of each part, so pictures taken earlier can be compared after the person has
  // been replaced.
  const auto pictures = [&] {
    std::vector<std::vector<Color32>> all;
    for (const HumanController* part : person->GetAllInChildren<HumanController>()) all.push_back(PictureOf(*part));
    return all;
  };
  const auto unhurt = pictures();
  Part("ShinFront").Hit(Part("ShinFront").Owner().Position(), 60, 0);
  SpawnOn("Bandage", "ShinFront");
  TogglePause();
  const auto wounded = pictures();
  const size_t worn = Worn().size();
  const float health = Part("ShinFront").health;
  // If the wound had not changed the pictures, their match after loading would say nothing about
  // wounds.
  ASSERT_TRUE(wounded != unhurt);
  ASSERT_THAT(Worn<Bandage>(), SizeIs(1));

  // More than the person may come back, so the one with a head is picked.
  for (const Thing& thing : RoundTrip())
    if (thing->GetInChildren<Head>()) person = thing;
  EXPECT_TRUE(pictures() == wounded);
  EXPECT_THAT(Worn(), SizeIs(worn));
  EXPECT_EQ(Part("ShinFront").health, health);
  ASSERT_TRUE(Part("ForearmFront").takenObj);
  EXPECT_EQ(Part("ForearmFront").takenObj->name, "Pistol");
}

TEST_F(Gear, ALimbThatWasSavedOffCanBeJoinedOnAndSavedAgain) {
  TogglePause();
  TearOff("ShinFront");
  // The limb goes through a save while it is off, so what the connector joins is a loaded limb.
  person = RoundTrip()[0];
  const Thing connector = SpawnOn("Limb connector", "ThighFront");
  RunFor(5s);
  EXPECT_FALSE(connector.Exists());
  person = RoundTrip()[0];
  EXPECT_EQ(Part("ShinFront").ParentPart(), &Part("ThighFront"));
  EXPECT_TRUE(Part("ShinFront").hinge);
}

TEST_F(Gear, ArmourStopsAPistolBulletAndASuitDoesNot) {
  for (const std::string_view item : {"Suit", "Body armour"}) {
    RemoveThings();
    person = player.Spawn("Human", {8, 1.05f});
    // The arms hang beside the chest and would be in the bullet's way.
    Part("UpperArmFront").Owner().Destroy();
    Part("UpperArmBack").Owner().Destroy();
    HumanController& chest = Part("UpperBody");
    chest.properties->Freeze();
    SpawnOn(item, "UpperBody");
    const Thing pistol = player.Spawn("Pistol", {10, 0.2f});
    pistol->SetPose(chest.Owner().Position() - Vec2(1.5f, 0.05f), 0);
    // Fixed in the air, the pistol stays level with the chest until it fires.
    pistol.Get<Properties>().Freeze();
    const int wounds = chest.woundCount;
    pistol->Send(&IActive::Active);
    player.Wait(0.5s);
    // The same shot must add a wound through the suit and none through the armour.
    EXPECT_EQ(chest.woundCount > wounds, item == "Suit") << item;
  }
}

}  // namespace
}  // namespace kavit
