/*
 * Checks how things weigh, collide, rest, fall, take decals and sound. Most of it goes through
 * `Properties`, which `Place` returns for a new thing in the play scene; `player.Wait` then lets
 * the physics run before the result is read. The mass and collider tests call the calculation
 * themselves, so no time has to pass.
 */
#include "engine/physics/body.h"

#include "content/things/materials.h"
#include "core/body/auto_mass.h"
#include "core/layers.h"
#include "core/sandbox.h"
#include "core/tags.h"
#include "engine/audio/mixer.h"
#include "engine/physics/collider.h"

namespace kavit {
namespace {

using namespace testing;
using Things = Sandbox;

TEST_F(Things, WeighTheirAreaTimesTheirDensity) {
  // Builds a body with one collider and returns the mass that `AutoMass` gives it. The collider
  // and its material must be in place before the calculation.
  const auto massOf = [](auto addCollider, const PhysicsMaterial* material, Vec2 scale = {1, 1}) {
    Object& object = CurrentScene().Create();
    object.SetLocalScale(scale);
    auto& body = object.Add<Body>();
    addCollider(object).SetMaterial(material);
    object.Add<AutoMass>().CalculateMass();
    return body.Mass();
  };
  const auto box = [](Object& o) -> Collider& { return o.Add<BoxCollider>(Vec2(0.98f)); };
  const auto circle = [](Object& o) -> Collider& { return o.Add<CircleCollider>(0.5f); };
  const auto capsule = [](Object& o) -> Collider& {
    return o.Add<CapsuleCollider>(Vec2(2, 1), CapsuleDirection::Horizontal);
  };
  // The corners run clockwise, so the signed area is -0.5; the mass must come out positive all the
  // same.
  const auto wedge = [](Object& o) -> Collider& { return o.Add<PolygonCollider>(Polygon{{0, 0}, {0, 1}, {1, 0}}); };
  EXPECT_NEAR(massOf(box, &material::kMetal), 31.149, 0.001);
  // The scale makes the radius 0.5 * 2 = 1 in spite of the mirroring, and without a material the
  // density is 1, which leaves the area, pi.
  EXPECT_NEAR(massOf(circle, nullptr, {-2, 2}), kPi, 0.001);
  // A capsule of 2 by 1 is a unit square between two half circles of radius 0.5: 1 + pi / 4, or
  // about 1.785, times 12.8 gives 22.85.
  EXPECT_NEAR(massOf(capsule, &material::kWood), (1 + kPi / 4) * 12.8, 0.001);
  EXPECT_NEAR(massOf(wedge, &material::kConcrete), 12.5, 0.001);
}

TEST_F(Things, ShrinkTheirCollidersByTheSameSkinAtAnyScale) {
  Properties& block = Place(kFramedBlock, {8, 3});
  const BoxCollider& box = *block.Get<BoxCollider>();
  const auto sizeAt = [&](Vec2 scale) {
    block.Owner().SetLocalScale(scale);
    block.ResizeColliders();
    return box.Size();
  };
  // A width scaled to 0 must not lead to an infinite size.
  EXPECT_TRUE(IsFinite(sizeAt({0, 1})));
  // The skin is the same in world units, so its local share shrinks as the scale grows: 0.4 - 0.02
  // / 2 = 0.39 across, and 0.4 - 0.02 / 1 = 0.38 upwards.
  EXPECT_TRUE(NearlyEqual(sizeAt({-2, 1}), {0.39f, 0.38f}));
  EXPECT_NEAR(std::abs(block.Owner().Find("Right")->WorldScale().x), 0.02, 1e-5);
  // Called on a block that has already shrunk, this must not make the next resize take the skin
  // off twice.
  block.SetOriginalColliderSize();
  EXPECT_TRUE(NearlyEqual(sizeAt({-2, 1}), {0.39f, 0.38f}));
}

TEST_F(Things, RestVisiblyOnTheFloorAndOnEachOther) {
  const Properties& lower = Place(kCrate, {8, 0.4f});
  const Properties& upper = Place(kCrate, {8, 1.2f});
  player.Wait(2s);
  EXPECT_NEAR(lower.Owner().Position().y, 0.32, 0.012);
  // Half a crate is 0.32 high, so the upper centre lies at 3 * 0.32 = 0.96. Its tolerance is wider
  // because it rests on two contacts.
  EXPECT_NEAR(upper.Owner().Position().y, 0.96, 0.02);
}

TEST_F(Things, HangWhilePinnedOrWeightlessAndFallWhenReleased) {
  Properties& pinned = Place(kCrate, {8, 3});
  Properties& weightless = Place(kCrate, {10, 3});
  Properties& levitating = Place(kCrate, {12, 3});
  pinned.Freeze();
  weightless.gravity = false;
  levitating.levitate = true;
  player.Wait(1s);
  EXPECT_EQ(pinned.Owner().Position().y, 3);
  EXPECT_GT(weightless.Owner().Position().y, 2.7f);
  // A free fall of 1 s covers about 4.9, more than the height of 3, so a crate that is not held
  // has reached the floor.
  EXPECT_LT(levitating.Owner().Position().y, 1) << "no rotation ball holds it";
  pinned.Unfreeze();
  player.Wait(1s);
  EXPECT_LT(pinned.Owner().Position().y, 1);
}

TEST_F(Things, GetTheirLayerBackAfterPassingThroughEverything) {
  Properties& crate = Place(kCrate, {8, 3});
  crate.PasteCollisions();
  // The second call comes while the crate is already on `kNoCollision`, and must not take that for
  // the layer to return to.
  crate.PasteCollisions();
  EXPECT_EQ(crate.Owner().Layer(), layer::kNoCollision);
  player.Wait(0.1s);
  EXPECT_EQ(crate.Owner().Layer(), layer::kFloatingProp);
}

TEST_F(Things, KeepTheirTenNewestDecals) {
  Properties& crate = Place(kCrate, {8, 0.32f});
  std::vector<Ref<Object>> painted;
  for (int i = 0; i < 11; ++i) {
    painted.push_back(crate.Owner().AddChild("Decal"));
    painted.back()->tag = tag::kDecal;
    crate.Paint(painted.back());
  }
  // Of eleven decals the first is dropped, and the other ten stay in the order they were painted.
  EXPECT_THAT(crate.decals, ElementsAreArray(painted.begin() + 1, painted.end()));
}

TEST_F(Things, SoundLikeWhatTheyAreMadeOf) {
  const struct {
    const Template& thing;
    std::string_view tag, knock, scrape;
  } cases[] = {{kCrate, "", "impacts/wood", "scrapes/wood"},
               {kMetalCube, "", "impacts/metal", "scrapes/metal"},
               {kMetalCube, tag::kWeapon, "impacts/gun", "scrapes/metal"},
               {kBrick, "", "impacts/stone", "scrapes/stone"}};
  const auto hears = [&](std::string_view clip) {
    return player.WaitUntil([&] { return Value(Service<Mixer>().Playing(), Contains(StartsWith(std::string(clip)))); },
                            1s);
  };
  for (const auto& expected : cases) {
    Properties& thing = Place(expected.thing, {8, 1});
    thing.Owner().tag = expected.tag;
    EXPECT_TRUE(hears(expected.knock)) << expected.knock;
    player.Wait(0.5s);
    thing.rb->SetVelocity({2, 0});
    EXPECT_TRUE(hears(expected.scrape)) << expected.scrape;
    player.Wait(2s);
    // A scrape lasts only while the thing slides, so by now it must have stopped.
    EXPECT_THAT(Service<Mixer>().Playing(), Not(Contains(StartsWith("scrapes"))));
    thing.Owner().Destroy();
  }
}

TEST_F(Things, ARolyPolyRightsItself) {
  Properties& toy = Place(kRolyPoly, {8, 0.5f});
  toy.Owner().SetAngle(100);
  player.Wait(15s);
  EXPECT_NEAR(WrapAngle(toy.Owner().Angle()), 0, 10);
}

}  // namespace
}  // namespace kavit
