#include "engine/physics/nearby_shapes.h"

#include "engine/math/random.h"
#include "engine/physics/physics_test.h"

namespace kavit {
namespace {

using NearbyShapesTest = PhysicsTest;

/// Rays of every length, from inside shapes and out, through a crowd of every kind of shape, some of them turned, a
/// trigger and one on a layer that is not looked at: all meet here what they meet in the world.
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
  int hits = 0;
  for (int i = 0; i < 2000; ++i) {
    if (i % 1000 == 0) nearby.Gather(region, filter, i == 0 ? 1000 : 3);
    const Vec2 from = region.min + Vec2{random.Value(), random.Value()} * region.Size();
    const float length = i % 3 == 0 ? random.Range(0, 0.1f) : random.Range(0, 4);
    const Vec2 to = glm::clamp(from + Direction(random.Range(0, 360)) * length, region.min, region.max);
    const std::optional<RayHit> there = physics.Raycast(from, to - from, Distance(from, to), filter);
    const std::optional<RayHit> here = nearby.Raycast(from, to - from, Distance(from, to));
    ASSERT_EQ(there.has_value(), here.has_value()) << i;
    if (!there) continue;
    ++hits;
    EXPECT_TRUE(same(*there, *here)) << i;
    const RayHits allThere = physics.RaycastAll(from, to - from, Distance(from, to), filter);
    const RayHits allHere = nearby.RaycastAll(from, to - from, Distance(from, to));
    ASSERT_EQ(allThere.size(), allHere.size()) << i;
    EXPECT_TRUE(std::ranges::equal(allThere, allHere, same)) << i;
  }
  EXPECT_GT(hits, 500);
}

}  // namespace
}  // namespace kavit
