/*
 * Puts breakable things into a running sandbox, damages them by hits, falls, fire or a direct
 * break call, and then checks what the scene holds. The tests act on handles, which can still be
 * asked whether a thing exists after it has gone. Fragments are found through a fresh search of
 * the scene, so the same question can be put before and after a break or an undo. What has to
 * outlast a save goes through a round trip instead, and a template defined near the end stands in
 * for things that break without falling apart.
 */
#include "props/breakable/breakable.h"

#include "content/things/breakables/breakable_kit.h"
#include "core/sandbox.h"
#include "core/spawn/object_catalogue.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "play/editing.h"
#include "props/breakable/sprite_breakable.h"
#include "props/decals/decal_manager.h"
#include "saves/format/prop_save_data.h"

namespace kavit {
namespace {

using namespace testing;

class Breakables : public Sandbox {
 protected:
  static Thing Put(const Template& thing, Vec2 position) { return Place(thing, position).Owner(); }
  /// The things that lie about.
  static std::vector<Properties*> Loose() {
    std::vector<Properties*> all = CurrentScene().FindAll<Properties>();
    // The test for a missing body has to come first, as the second half reads through the pointer.
    // Things whose body isn't dynamic drop out, so scenery doesn't count as a fragment.
    std::erase_if(all, [](const Properties* thing) { return !thing->rb || !thing->rb->IsDynamic(); });
    return all;
  }
};

TEST_F(Breakables, EachFallsIntoFragmentsThatRestOnTheFloorAndGoWithUndo) {
  for (const char* label :
       {"Crate", "Plank", "Glass pane", "Plate", "Bottle", "Watermelon", "Paint can", "Cup of tea"}) {
    SCOPED_TRACE(label);
    const Thing thing = player.Spawn(label, {10, 0.8f});
    player.Wait(1s);
    // This list still holds the thing that is about to break. The undo removes that as well, which
    // is why the roots are compared below as a subset and not as an equal list.
    const std::vector<Object*> before = CurrentScene().Roots();
    thing.Get<BreakableBase>().Hit(1000);
    player.Wait(4s);

    EXPECT_FALSE(thing.Exists());
    EXPECT_GE(Loose().size(), 2);
    // A height of 0.2 give or take 0.2 means between 0 and 0.4: not sunk into the floor and not
    // still in the air.
    for (const Properties* fragment : Loose()) EXPECT_NEAR(fragment->rb->Position().y, 0.2f, 0.2f);
    player.Key("Ctrl+Z");
    EXPECT_THAT(Loose(), IsEmpty());
    player.Wait(1s);  // For the puffs of the undo to clear away.
    EXPECT_THAT(CurrentScene().Roots(), IsSubsetOf(before));
  }
}

TEST_F(Breakables, FragmentsTakeOverTheSizeMirrorMotionAndHeatOfTheWhole) {
  Properties& plank = Place(kPlank, {20, 10});
  plank.Owner().SetLocalScale({-2, 2});
  // Turned by 90 degrees, the plank has its pieces one above the other, so each of them is
  // expected close to x = 20.
  plank.Owner().SetAngle(90);
  player.Frames(1);
  plank.rb->SetVelocity({15, 0});
  plank.temperature = 90;
  plank.Burn(0.5f);
  plank.Get<BreakableBase>()->BreakByForce(false);

  // No frame passes after the break, so the pieces are seen with the speed and heat they were
  // given, before the fall or cooling can change them.
  ASSERT_THAT(Loose(), SizeIs(3));
  for (const Properties* piece : Loose()) {
    EXPECT_EQ(piece->Owner().LocalScale(), Vec2(-2, 2));
    EXPECT_NEAR(piece->rb->Position().x, 20, 0.1f);
    EXPECT_NEAR(piece->rb->Velocity().x, 15, 1);
    EXPECT_EQ(piece->temperature, 90);
    EXPECT_EQ(piece->thisMaterial->burn, 0.5f);
  }
}

TEST_F(Breakables, AHardFallOrBurningThroughBreaksItButABulletsKnockDoesNot) {
  // Each pair differs in one value, with the limit somewhere between: bottles let go at y = 1 and
  // y = 6, crates burnt to 0.99 and to 1.
  const Thing setDown = Put(kBottle, {10, 1}), dropped = Put(kBottle, {12, 6});
  const Thing charred = Put(kCrate, {14, 0.33f}), burnt = Put(kCrate, {16, 0.33f});
  charred.Get<Properties>().Burn(0.99f);
  burnt.Get<Properties>().Burn(1);
  const Thing pane = Put(kGlassPane, {30, 3}), bullet = Put(kMetalBall, {29, 3});
  pane.Get<Properties>().Freeze();
  bullet->tag = tag::kBullet;
  // At 30 units a second the ball crosses the one unit to the frozen pane in about 0.03 s, well
  // within the wait.
  bullet.Get<Body>().SetVelocity({30, 0});
  player.Wait(2s);

  EXPECT_TRUE(setDown.Exists() && charred.Exists() && pane.Exists());
  EXPECT_FALSE(dropped.Exists());
  EXPECT_FALSE(burnt.Exists());
}

TEST_F(Breakables, WhatIsUnbreakableShrugsOffHitsAndCanBeBrokenLater) {
  const Thing crate = Put(kCrate, {10, 0.33f});
  auto& breakable = crate.Get<BreakableBase>();
  breakable.SetBreakable(false);
  breakable.Hit(1000);
  breakable.BreakByForce(false);
  EXPECT_FALSE(breakable.IsBroken());

  breakable.MakeBreakable();
  // Damage adds up: the crate bears 200 but not 400. The 1000 dealt while it was unbreakable must
  // not have been counted, or this hit would already finish it.
  breakable.Hit(200);
  player.Frames(2);
  ASSERT_TRUE(crate.Exists());
  breakable.Hit(200);
  EXPECT_FALSE(crate.Exists());
}

TEST_F(Breakables, ItsFireAndStainsGoWithItAndOtherChildrenStay) {
  const Thing crate = Put(kCrate, {10, 0.33f});
  crate->Send(&IIgnite::Ignite);
  Global().decalManager->AddDecal(*crate, DecalKind::Splat, {10, 0.3f}, 0.3f, kWhite);
  // Taken before the anchor is added, so that the first two children are those that the fire and
  // the stain brought.
  const std::vector<Thing> marks{*crate->Child(0), *crate->Child(1)};
  const Thing anchor = crate->AddChild("Anchor");
  crate.Get<BreakableBase>().Hit(1000);
  player.Frames(1);

  for (const Thing& mark : marks) EXPECT_FALSE(mark.Exists());
  EXPECT_TRUE(anchor.Exists());
}

TEST_F(Breakables, APaintCanStainsWhatItStandsOnAndLeavesACanThatCanBeSaved) {
  Properties& block = Place(kConcreteBlock, {10, 0.5f});
  const Thing can = Put(kPaintCan, {10, 1.3f});
  player.Wait(1s);
  can.Get<BreakableBase>().Hit(1000);

  // Checked without a frame in between: the stain is made within the hit itself.
  EXPECT_THAT(block.decals, SizeIs(1));
  const int id = CurrentScene().Find(kEmptyPaintCan.name)->Require<Properties>().objectId;
  // The id must lead back to the very same template, compared by address, for a save to be able to
  // name the can.
  EXPECT_EQ(ObjectCatalogue::Instance().Find(id), &kEmptyPaintCan);
}

TEST_F(Editing, UnbreakableAndAnEmptiedCanSurviveASaveAndFragmentsAreLeftOut) {
  Do("Breakable", player.Spawn("Crate", {8, 1}));
  player.Spawn("Bottle", {9, 1});
  player.Spawn("Paint can", {11, 1}).Get<BreakableBase>().Hit(1000);
  player.Spawn("Plank", {13, 1}).Get<BreakableBase>().Hit(1000);

  std::vector<std::string> left;
  for (const Thing& thing : RoundTrip()) {
    // The hit would break whatever can still break. The bottle shows that it works by going, while
    // the crate stays because its setting came through the save.
    if (auto* breakable = thing->Get<BreakableBase>()) breakable->Hit(1000);
    if (thing.Exists()) left.push_back(thing->name);
  }
  EXPECT_THAT(left, UnorderedElementsAre("Crate", "Empty paint can"));
}

// clang-format off
const Template kVase{"Vase", [](Scene& scene) -> Object& {
  Object& vase = SolidThing(scene, {.sprite = "breakables/bottle", .shape = Shape::None});
  // A health of 30 lasts for exactly three hits of 10, and the short drops in the test stay far
  // below a break speed of 50.
  MakeBreakableInPlace(vase, "breakables/cup", material::kDishes, {.health = 30, .breakSpeed = 50, .sound = "breaking/china"});
  return vase;
}};
// clang-format on

TEST_F(Breakables, OneThatBreaksInPlaceChangesItsPictureAndShapeForGood) {
  const Thing hit = Put(kVase, {10, 0.3f}), loaded = Put(kVase, {12, 0.3f});
  auto& breakable = hit.Get<SpriteBreakable>();
  breakable.Hit(10);
  breakable.Hit(10);
  player.Wait(1s);
  // After 20 of 30 points the vase is still whole and rests at the height of its first shape.
  EXPECT_NEAR(hit.Position().y, 11_px, 2_px);

  breakable.Hit(10);
  // Allowing it to break again must not make the broken vase whole.
  breakable.MakeBreakable();
  loaded.Get<SpriteBreakable>().InitSaveData({.isBroken = true, .isBreakable = true});
  player.Wait(2s);
  for (const Thing& vase : {hit, loaded}) {
    EXPECT_EQ(vase.Get<SpriteRenderer>().sprite, LoadSprite("breakables/cup"));
    // Lying lower than before shows that the collider changed along with the picture, and a height
    // above 0 that the floor still holds it.
    EXPECT_LT(vase.Position().y, 8_px);
    EXPECT_GT(vase.Position().y, 0);
  }
}

}  // namespace
}  // namespace kavit
