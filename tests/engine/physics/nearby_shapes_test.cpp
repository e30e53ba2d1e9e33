#include "engine/physics/nearby_shapes.h"

#include <functional>

#include "engine/math/random.h"
#include "engine/physics/physics_test.h"

namespace kavit {
namespace {

using NearbyShapesTest = PhysicsTest;

/// Rays of every length, from inside shapes and out, through a crowd of every kind of shape, some of them turned, a
/// trigger and one on a layer that is not looked at: all meet here what they meet in the world. One that passes out of
/// what it starts in, and through a tree, stops where the first of all its hits beyond those would stop it.
TEST_F(NearbyShapesTest, RaysMeetWhatTheyMeetInTheWorld) {
  Floor();
  RandomStream random(7);
  for (int i = 0; i < 24; ++i) {
    Object& thing = At({random.Range(-4, 4), random.Range(0.2f, 4)});
    thing.SetAngle(random.Range(0, 360));
    switch (i % 4) {
      case 0:
        thing.Add<BoxCollider>(Vec2(random.Range(0.1f, 1.5f), random.Range(0.05f, 0.5f)));
        break;
      case 1:
        thing.Add<CircleCollider>(random.Range(0.05f, 0.6f));
        break;
      case 2:
        thing.Add<CapsuleCollider>(Vec2(0.3f, 1));
        break;
      case 3:
        thing.Add<PolygonCollider>(arch);
        break;
    }
  }
  Object& person = At({-1, 1}, "person");
  for (const float y : {-0.4f, 0.4f}) At({-1, 1 + y}, "limb", &person).Add<PolygonCollider>(arch);
  Zone({0, 1}, {3, 3});
  Object& hidden = At({1, 1}, "hidden");
  hidden.SetLayer(2);
  hidden.Add<BoxCollider>(Vec2(2, 2));
  Frames(1);

  const QueryFilter filter = QueryFilter::SolidOnly();
  const Rect region{{-6, -1}, {6, 6}};
  const auto same = [](const RayHit& a, const RayHit& b) {
    return a.collider == b.collider && a.distance == b.distance && a.point == b.point && a.normal == b.normal;
  };
  // Gathered, and then too many to gather, which leaves each ray to the world.
  NearbyShapes nearby;
  int hits = 0, passedBy = 0;
  for (int i = 0; i < 2000; ++i) {
    if (i % 1000 == 0) nearby.Gather(region, filter, i == 0 ? 1000 : 3);
    const Vec2 from = region.min + Vec2{random.Value(), random.Value()} * region.Size();
    const float length = i % 3 == 0 ? random.Range(0, 0.1f) : random.Range(0, 4);
    const Vec2 to = glm::clamp(from + Direction(random.Range(0, 360)) * length, region.min, region.max);
    const std::optional<RayHit> there = physics.Raycast(from, to - from, Distance(from, to), filter);
    const std::optional<RayHit> here = nearby.Raycast(from, to - from, Distance(from, to));
    ASSERT_EQ(there.has_value(), here.has_value()) << i;
    const NearbyShapes::Passage passage = nearby.RaycastThrough(from, to - from, Distance(from, to), nullptr, &person);
    ASSERT_EQ(passage.first.has_value(), here.has_value()) << i;
    // What is said to meet nothing there meets nothing, among the few shapes about the ray as among all of them, and a
    // crowd that leaves each ray to the world says nothing.
    EXPECT_TRUE(nearby.MayMeet(from, to) || !nearby.Crowded()) << i;
    ASSERT_TRUE(nearby.MayMeet(from, to) || !there) << i;
    NearbyShapes about;
    about.Gather(Rect{glm::min(from, to), glm::max(from, to)}.Grown(Vec2(0.5f)), filter, 1000);
    if (!about.MayMeet(from, to)) {
      ASSERT_FALSE(there) << i;
      passedBy += about.Count() > 0;
    }
    if (!there) continue;
    EXPECT_TRUE(same(*passage.first, *here)) << i;
    const RayHits all = nearby.RaycastAll(from, to - from, Distance(from, to));
    const auto stop = std::ranges::find_if(
        all, [&](const RayHit& hit) { return hit.distance > 0 && &hit.collider->Owner().Root() != &person; });
    ASSERT_EQ(passage.stop.has_value(), stop != all.end()) << i;
    if (passage.stop) {
      EXPECT_TRUE(same(*passage.stop, *stop)) << i;
    }
    ++hits;
    EXPECT_TRUE(same(*there, *here)) << i;
    const RayHits allThere = physics.RaycastAll(from, to - from, Distance(from, to), filter);
    const RayHits allHere = nearby.RaycastAll(from, to - from, Distance(from, to));
    ASSERT_EQ(allThere.size(), allHere.size()) << i;
    EXPECT_TRUE(std::ranges::equal(allThere, allHere, same)) << i;
  }
  EXPECT_GT(hits, 500);
  EXPECT_GT(passedBy, 100) << "rays far from every shape are passed by";
}

/// What was gathered serves other casts only while it still holds: within its region, with its filter, and until
/// anything in the world moves, comes or goes.
TEST_F(NearbyShapesTest, AGatheringHoldsUntilTheWorldChanges) {
  Floor();
  Object& post = At({1, 1}, "post");
  post.Add<BoxCollider>(Vec2(0.2f, 2));
  Object& box = At({0, 2}, "box");
  box.Add<BoxCollider>(Vec2(0.5f, 0.5f));
  Crate({-1, 1}, {0.3f, 0.3f});
  Frames(1);

  const QueryFilter filter = QueryFilter::SolidOnly();
  const Rect region{{-3, -1}, {3, 3}}, inside{{-1, 0}, {1, 1}};
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a move by code",
       [&] {
         post.SetPosition({1.5f, 1});
       }},
      {"a shape made",
       [&] {
         At({-2, 1}).Add<CircleCollider>(0.2f);
       }},
      {"a shape switched off", [&] { post.Get<BoxCollider>()->SetEnabled(false); }},
      {"a shape destroyed", [&] { box.Destroy(); }},
      {"a step", [&] { Steps(1); }},
  };
  for (const auto& [change, make] : changes) {
    NearbyShapes nearby;
    nearby.Gather(region, filter, 100);
    EXPECT_TRUE(nearby.Covers(inside, filter)) << change;
    EXPECT_TRUE(nearby.Covers(region, filter)) << change;
    EXPECT_FALSE(nearby.Covers(region.Grown(Vec2(0.1f)), filter)) << change;
    EXPECT_FALSE(nearby.Covers(inside, QueryFilter())) << change;
    nearby.Raycast({-3, 0.5f}, {1, 0}, 6);
    EXPECT_TRUE(nearby.Covers(inside, filter)) << change << ": a cast changes nothing";
    make();
    EXPECT_FALSE(nearby.Covers(inside, filter)) << change;
  }
  NearbyShapes crowded, partial;
  crowded.Gather(region, filter, 1);
  EXPECT_TRUE(crowded.Crowded());
  EXPECT_TRUE(crowded.Covers(inside, filter));
  partial.Gather(region, filter, 100, &post);
  EXPECT_FALSE(partial.Covers(inside, filter)) << "what left a tree out is no use to others";
}

/// A tree that a cast passes over among shapes gathered whole is met just as if the gathering had left it out.
TEST_F(NearbyShapesTest, ATreePassedOverIsAsIfLeftOut) {
  Floor();
  Object& person = At({0, 1}, "person");
  for (const float y : {-0.5f, 0.0f, 0.5f}) At({0, 1 + y}, "limb", &person).Add<BoxCollider>(Vec2(0.3f, 0.4f));
  At({0.5f, 1}, "other").Add<CircleCollider>(0.2f);
  Frames(1);

  const QueryFilter filter = QueryFilter::SolidOnly();
  const Rect region{{-2, -1}, {2, 3}};
  NearbyShapes whole, leftOut;
  whole.Gather(region, filter, 100);
  leftOut.Gather(region, filter, 100, &person);
  ASSERT_GT(whole.Count(), leftOut.Count());
  RandomStream random(3);
  for (int i = 0; i < 300; ++i) {
    const Vec2 from = region.min + Vec2{random.Value(), random.Value()} * region.Size();
    const Vec2 to = glm::clamp(from + Direction(random.Range(0, 360)) * random.Range(0, 2), region.min, region.max);
    const auto first = whole.Raycast(from, to - from, Distance(from, to), &person);
    const auto expected = leftOut.Raycast(from, to - from, Distance(from, to));
    ASSERT_EQ(first.has_value(), expected.has_value()) << i;
    if (first) {
      EXPECT_EQ(first->collider, expected->collider) << i;
    }
    EXPECT_EQ(whole.RaycastAll(from, to - from, Distance(from, to), &person).size(),
              leftOut.RaycastAll(from, to - from, Distance(from, to)).size())
        << i;
  }
}

/// A gathering taken from among a wider one holds just what a gathering of its own would: the same shapes, crowded at
/// the same count, leaving out the same tree; and where the wider one is crowded or does not reach, it asks the world.
TEST_F(NearbyShapesTest, AGatheringAmongAWiderOneIsTheSame) {
  Floor();
  RandomStream random(11);
  Object& person = At({0, 1}, "person");
  for (const float y : {-0.5f, 0.0f, 0.5f}) At({0, 1 + y}, "limb", &person).Add<BoxCollider>(Vec2(0.3f, 0.4f));
  for (int i = 0; i < 30; ++i) At({random.Range(-3, 3), random.Range(0.2f, 3)}).Add<CircleCollider>(0.15f);
  Frames(1);

  const QueryFilter filter = QueryFilter::SolidOnly();
  const Rect region{{-2, -1}, {2, 3}};
  NearbyShapes wider, crowded;
  wider.Gather(region, filter, 1000);
  crowded.Gather(region, filter, 2);
  ASSERT_FALSE(wider.Crowded());
  int rays = 0, hits = 0;
  for (int i = 0; i < 200; ++i) {
    // Within the wider region but for every fifth, which strays beyond it.
    const Vec2 corner = region.min + Vec2{random.Value(), random.Value()} * region.Size() * 0.8f;
    const Rect part =
        Rect::FromSize(corner, Vec2{random.Range(0.1f, 1.5f), random.Range(0.1f, 1.5f)} * (i % 5 == 0 ? 3.0f : 1.0f));
    const size_t most = i % 3 == 0 ? 4 : 100;
    const Object* except = i % 2 == 0 ? &person : nullptr;
    NearbyShapes own, among;
    own.Gather(part, filter, most, except);
    among.GatherAmong(i % 7 == 0 ? crowded : wider, part, most, except);
    ASSERT_EQ(own.Crowded(), among.Crowded()) << i;
    ASSERT_EQ(own.Count(), among.Count()) << i;
    EXPECT_EQ(own.Covers(part, filter), among.Covers(part, filter)) << i;
    for (int ray = 0; ray < 10; ++ray, ++rays) {
      const Vec2 from = part.min + Vec2{random.Value(), random.Value()} * part.Size();
      const Vec2 to = part.min + Vec2{random.Value(), random.Value()} * part.Size();
      const auto expected = own.Raycast(from, to - from, Distance(from, to), except);
      const auto found = among.Raycast(from, to - from, Distance(from, to), except);
      ASSERT_EQ(expected.has_value(), found.has_value()) << i;
      if (!expected) continue;
      ++hits;
      EXPECT_EQ(expected->collider, found->collider) << i;
      EXPECT_EQ(expected->distance, found->distance) << i;
      EXPECT_EQ(own.RaycastAll(from, to - from, Distance(from, to), except).size(),
                among.RaycastAll(from, to - from, Distance(from, to), except).size())
          << i;
    }
  }
  EXPECT_GT(hits, rays / 5);
}

}  // namespace
}  // namespace kavit
