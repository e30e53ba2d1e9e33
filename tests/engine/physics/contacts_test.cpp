/*
 * Checks what the physics engine reports about touching colliders, and what rays, casts and
 * overlap queries find. The Contacts tests build a small scene with the fixture's helpers, advance
 * it with Steps or Wait, then compare logged events, touch states or positions. Taking a log's
 * entries also empties it, so a later Take shows just what came in between. The Queries tests run
 * no step at all, because queries must follow the objects as code leaves them.
 */
#include "engine/physics/physics_test.h"

namespace kavit {
namespace {

using Contacts = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Contacts, AConcaveColliderIsOneColliderThroughEveryReshaping) {
  Floor();
  Object& object = At({0, 1.2f});
  auto& shape = object.Add<PolygonCollider>(arch);
  Body& body = object.Add<Body>();
  auto& log = object.Add<ContactLog>();
  // The log may hold nothing but "hit floor", so this ignored pair has to outlive both the new
  // points and the mirroring.
  shape.IgnoreCollision(At({0.75f, 0.5f}, "ghost").Add<CircleCollider>());
  Body& lamp = Crate({0, 4});
  lamp.Owner().Add<FixedJoint>().Connect(body);
  Wait(1);
  EXPECT_THAT(log.Take(), ElementsAre("hit floor"));
  EXPECT_EQ(physics.RaycastAll({-5, 1.2f}, {1, 0}).size(), 1u);

  Polygon dented = arch;
  dented[6].y = 0.7f;
  shape.SetPoints(dented);
  Wait(1);
  object.SetLocalScale({-1, 1});
  Wait(1);
  // An empty log proves that neither reshaping ended the touch with the floor and began it anew.
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_THAT(body.Position(), IsNear(0, 1.01f, 0.03f));
  // The weld keeps the starting offset of 4 - 1.2 = 2.8, so the lamp ends at 1.01 + 2.8 = 3.81.
  EXPECT_THAT(lamp.Position(), IsNear(0, 3.81f, 0.05f));
}

TEST_F(Contacts, AHitTellsBothSidesHowFastAndHowHard) {
  Collider& floor = Floor();
  Object& object = At({0, 0.7f});
  Body& body = object.Add<Body>();
  body.SetMass(2);
  // The collider sits on a child while the log sits on the body's object: the body's side must
  // hear the hit, and the floor must hear the child's name.
  object.AddChild("foot").Add<BoxCollider>();
  auto& log = object.Add<ContactLog>();
  // Each side sees the hit from its own end. The normal points towards the listener, and the
  // velocity is the other side's relative to its own, so both are up for the falling body and down
  // for the floor.
  for (const auto& [listener, up] : {std::pair{&log, 1.0f}, {&floor.Owner().Add<ContactLog>(), -1.0f}})
    listener->onHit = [up](const Collision& hit) {
      EXPECT_THAT(hit.relativeVelocity, IsNear(0, 4.5f * up, 0.5f));
      ASSERT_EQ(hit.contacts.size(), 2u);
      EXPECT_THAT(hit.contacts[0].normal, IsNear(0, up, 1e-3f));
      EXPECT_NEAR(std::abs(hit.contacts[0].point.x), 0.5f, 0.02f);
      // Falling 0.2 from a speed of 4 gives sqrt(16 + 2 * 9.8 * 0.2), about 4.5. Stopping a mass
      // of 2 takes about 9, and the weight borne during the step adds a little.
      EXPECT_NEAR(hit.contacts[0].normalImpulse + hit.contacts[1].normalImpulse, 9.5f, 1);
    };
  body.SetVelocity({0, -4});
  Steps(15);
  EXPECT_THAT(log.Take(), ElementsAre("hit floor"));
  EXPECT_THAT(floor.Get<ContactLog>()->Take(), ElementsAre("hit foot"));
  EXPECT_NEAR(log.load, 2 * 9.8f, 0.1f);
  EXPECT_TRUE(body.IsTouchingAnything());

  floor.Owner().Destroy();
  engine.Frame(0);  // Deleted before any step.
  EXPECT_THAT(log.Take(), ElementsAre("part floor"));
  EXPECT_FALSE(body.IsTouchingAnything());
}

TEST_F(Contacts, TheOtherSideStillHearsOfAHitThatDestroysOrThrows) {
  auto& floorLog = Floor().Owner().Add<ContactLog>();
  // The handler destroys its own object and then throws. The floor must still get its hit,
  // followed by the parting, and the exception must end up among the errors.
  Crate({0, 0.6f}).Owner().Add<ContactLog>().onHit = [](const Collision& hit) {
    hit.own.Owner().Destroy();
    throw std::runtime_error("shattered");
  };
  Wait(1);
  EXPECT_THAT(floorLog.Take(), ElementsAre("hit crate", "part crate"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("shattered")));
}

TEST_F(Contacts, FiltersTakeEffectOnSleepersAndCanBeUndone) {
  Floor();
  Collider& shelf = At({0, 2}, "shelf").Add<BoxCollider>(Vec2(4, 0.2f));
  shelf.Owner().SetLayer(5);
  // Five ways to part a crate from the shelf. Each takes true to part them and false to undo it,
  // so one loop can run them all.
  const std::vector<std::function<void(Collider&, bool)>> filters{
      [&](Collider& c, bool on) { c.IgnoreCollision(shelf, on); },
      [&](Collider&, bool on) { shelf.Owner().SetLayer(on ? kNoCollisionLayer : 5); },
      [&](Collider&, bool on) { physics.SetLayersCollide(0, 5, !on); },
      [&](Collider&, bool on) { shelf.SetTrigger(on); }, [&](Collider&, bool on) { shelf.SetEnabled(!on); }};
  for (const auto& filter : filters) {
    Body& body = Crate({0, 2.7f});
    Collider& collider = *body.Get<Collider>();
    Wait(2);
    filter(collider, true);
    // Two steps of falling sink the crate by only about a hundredth, so it still meets the shelf
    // when the filter is undone.
    Steps(2);
    filter(collider, false);
    Steps(1);
    EXPECT_TRUE(collider.IsTouching(shelf));
    Wait(2);
    ASSERT_FALSE(body.IsAwake());
    // The crate now sleeps, and nothing but the filter can wake it. It must fall from the shelf to
    // the floor, where its centre rests at 0.5.
    filter(collider, true);
    Wait(1);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.03f);
    // The shelf and the layer table are shared by all rounds, so they are put back before the next
    // crate is made.
    filter(collider, false);
    body.Owner().Destroy();
  }
}

TEST_F(Contacts, ATriggerWithoutABodyMeetsSleepersAndTriggersButNotScenery) {
  Floor();
  Body& sleeper = Crate({0, 0.6f});
  Zone({5, 0}, {1, 1});
  Wait(2);
  Object& wave = Zone({0, 0}, {1, 1}).Owner();
  auto& log = wave.Add<ContactLog>();
  // The wave grows to a half width of 6. The zone's near edge is at 4.5, so it is met once the
  // size passes 9, well after the crate. The floor is overlapped too but must not be logged.
  for (int size = 1; size <= 12; ++size) {
    wave.SetLocalScale(Vec2(float(size)));
    Steps(1);
  }
  EXPECT_THAT(log.Take(), ElementsAre("enter crate", "enter zone"));
  log.triggerStays = 0;
  Steps(5);
  // Two touched colliders over five steps make ten stays, although the crate sleeps throughout.
  EXPECT_EQ(log.triggerStays, 10);
  EXPECT_FALSE(sleeper.IsAwake());
  wave.SetPosition({0, 50});
  Steps(1);
  EXPECT_THAT(log.Take(), testing::UnorderedElementsAre("exit crate", "exit zone"));
}

TEST_F(Contacts, AListenerAddedAfterATouchBeganHearsWhatFollows) {
  Collider& floor = Floor();
  Body& crate = Crate({0, 0.6f});
  Zone({0, 0.5f}, {3, 3});
  Wait(2);
  ASSERT_FALSE(crate.IsAwake());
  auto& crateLog = crate.Owner().Add<ContactLog>();
  Steps(3);
  EXPECT_EQ(crateLog.triggerStays, 3);

  // One that a listener adds while the touch is being told of.
  crate.Owner().SetPosition({0, 1});
  ContactLog* floorLog = nullptr;
  crateLog.onHit = [&](const Collision&) {
    // Added once, in the middle of the hit being reported. Whether it hears that same hit is left
    // open, so the check below asks only for the parting.
    if (!floorLog) floorLog = &floor.Owner().Add<ContactLog>();
  };
  Wait(1);
  ASSERT_TRUE(floorLog);
  crate.Owner().Destroy();
  Steps(1);
  EXPECT_THAT(floorLog->Take(), testing::Contains("part crate"));
}

TEST_F(Contacts, ABodyThatTurnsDynamicTouchesWhatItLiesOnInTheNextStep) {
  const Collider& floor = Floor();
  Body& crate = Crate({0, 0.5f});
  crate.SetType(BodyType::Static);
  Steps(2);
  // Two things that cannot move make no contact, even when they lie against each other.
  ASSERT_FALSE(crate.Get<Collider>()->IsTouching(floor));
  crate.SetType(BodyType::Dynamic);
  Steps(1);
  EXPECT_TRUE(crate.Get<Collider>()->IsTouching(floor));
}

// A trigger on a body looks only among what the world has lately found about it, yet it misses nothing that comes by
// another way: carried along after the step, moved by code, let go by a joint, or met before its body turned dynamic.
TEST_F(Contacts, ATriggerOnABodyMeetsWhatComesByEveryWay) {
  SwitchOffGravity();
  Body* zoneBody = nullptr;
  Object* moved = nullptr;
  Joint* hold = nullptr;
  struct Case {
    std::string name;
    std::function<Collider&()> make;
    std::function<void(int step)> act;
    int heldUntil = 0;  ///< The step before which the two may overlap without meeting.
  };
  const std::vector<Case> cases{
      {"carried",
       [&]() -> Collider& {
         Body& carrier = Crate({-3, 5});
         // At 0.02 s a step the rider moves 0.6 each time, so it is within the zone for only a few
         // steps and a late meeting would show.
         carrier.SetVelocity({30, 0});
         Body& rider = Crate({-3, 0}, Vec2(0.5f), &carrier.Owner());
         rider.SetType(BodyType::Kinematic);
         return *rider.Get<Collider>();
       },
       [](int) {}},
      {"moved by code",
       [&]() -> Collider& {
         Collider& scenery = At({-3, 0}).Add<BoxCollider>(Vec2(0.5f));
         moved = &scenery.Owner();
         return scenery;
       },
       [&](int) { moved->SetPosition(moved->Position() + Vec2(0.05f, 0)); }},
      {"let go",
       [&]() -> Collider& {
         Body& held = Crate({0.2f, 0}, Vec2(0.5f));
         hold = &held.Owner().Add<HingeJoint>();
         hold->SetConnectedBody(zoneBody);
         return *held.Get<Collider>();
       },
       [&](int step) {
         // The joint keeps the two from meeting. It goes before step 10 is run, so that very step
         // must report the touch.
         if (step == 10) hold->Remove();
       },
       10},
      {"turned dynamic",
       [&]() -> Collider& {
         zoneBody->SetType(BodyType::Kinematic);
         Body& other = Crate({0.2f, 0}, Vec2(0.5f));
         other.SetType(BodyType::Kinematic);
         return *other.Get<Collider>();
       },
       [&](int step) {
         // heldUntil stays 0 here: the two must touch while both are kinematic and go on touching
         // after the change.
         if (step == 10) zoneBody->SetType(BodyType::Dynamic);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    zoneBody = &Crate({0, 0});
    Collider& zone = *zoneBody->Get<Collider>();
    zone.SetTrigger(true);
    // The zone must exist before this call, since some cases join to zoneBody or change its type.
    Collider& visitor = test.make();
    int touching = 0;
    for (int step = 0; step < 120; ++step) {
      test.act(step);
      Steps(1);
      // The touch state is held against the plain geometric overlap after every step, so a late
      // entry fails as surely as a late exit.
      ASSERT_EQ(zone.IsTouching(visitor), step >= test.heldUntil && zone.Overlaps(visitor)) << "in step " << step;
      touching += zone.IsTouching(visitor);
    }
    // Without this, a visitor that never reached the zone would pass.
    EXPECT_GT(touching, 0);
    zone.Owner().Destroy();
    // The carried visitor hangs below its carrier, so the whole tree has to go.
    visitor.Owner().Root().Destroy();
    Steps(1);
  }
}

using Queries = PhysicsTest;

// Joins the names in the order found, so that a comparison checks the order as well as the
// members.
std::string Names(const ColliderList& found) {
  std::string names;
  for (const Collider* collider : found) names += collider->Owner().name;
  return names;
}

TEST_F(Queries, CastsSeeWhatTheyStartInAndReportByDistance) {
  At({10, 0}, "far").Add<CircleCollider>(1);
  Collider& wall = At({5, 0}, "wall").Add<BoxCollider>(Vec2(2, 2));
  Collider& zone = Zone({0, 0}, {1, 1});
  // The direction is not of unit length, yet distances are in world units. "far" was added before
  // "wall", so the order comes from distance and not from creation.
  const RayHits hits = physics.RaycastAll({0, 0}, {3, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider.Ptr(), &zone);
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_THAT(hits[1].point, IsNear(4, 0, 1e-3f));
  EXPECT_THAT(hits[1].normal, IsNear(-1, 0, 1e-5f));
  EXPECT_THAT(hits[2].point, IsNear(9, 0, 1e-3f));
  EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, kUnlimited, QueryFilter::SolidOnly()).value().collider.Ptr(), &wall);
  // The wall's face is 3 away from x = 1, just beyond the reach of 2.9.
  EXPECT_FALSE(physics.Raycast({1, 0}, {1, 0}, 2.9f));
  // With no direction the ray is a point, and it still finds what it lies in.
  EXPECT_EQ(physics.Raycast({5, 0}, {0, 0}, 200).value().collider.Ptr(), &wall);

  // The centre passes 0.6 above the wall's corner at (4, 1). With radius 1 it touches when 0.8
  // short of it, at x = 3.2.
  const RayHit corner = physics.CircleCast({0, 1.6f}, 1, {1, 0}).value();
  EXPECT_THAT(corner.point, IsNear(4, 1, 1e-3f));
  EXPECT_NEAR(corner.distance, 3.2f, 2e-3f);
  EXPECT_FALSE(physics.CircleCast({0, 2.1f}, 1, {1, 0}));

  EXPECT_FALSE(physics.Raycast({NAN, 0}, {1, 0}));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Queries, OverlapsFollowCodeWithoutAStepAndListTheFrontFirst) {
  Object &a = At({0, 0}, "a"), &b = At({9, 0}, "b"), &c = At({0, 0}, "c");
  Collider& concave = a.Add<PolygonCollider>(arch);
  b.Add<BoxCollider>();
  b.Add<Body>();
  c.Add<CircleCollider>(2);
  c.SetLayer(kIgnoreRaycastLayer);
  // The origin lies in the hollow of the arch, and the circle around it is on a layer that queries
  // skip unless told otherwise.
  EXPECT_EQ(Names(physics.OverlapPoint({0, 0})), "");
  EXPECT_EQ(Names(physics.OverlapCircle({0, 0}, 3, LayerMask::All())), "ac");
  EXPECT_THAT(concave.ClosestPoint({0.3f, 0}), IsNear(0.5f, 0, 1e-4f));

  b.SetPosition({1, 1});
  b.SetZ(-1);
  b.SetLayer(kNoCollisionLayer);
  // Positive angles turn counterclockwise, so this thin box reaches b at (1, 1) and the next one
  // misses it. The lower z puts b first, and its layer stops collisions but not queries.
  EXPECT_EQ(Names(physics.OverlapBox({0, 0}, {4, 0.1f}, 45)), "ba");
  EXPECT_EQ(Names(physics.OverlapBox({0, 0}, {4, 0.1f}, -45)), "a");
  EXPECT_EQ(Names(physics.OverlapCollider(concave)), "b");
  b.Destroy();
  // Destroying takes b out of queries at once, while the object itself can still be read because
  // no frame has run since.
  EXPECT_EQ(Names(physics.OverlapPoint({0.9f, 0.9f})), "a");
  EXPECT_THAT(b.Get<Collider>()->Bounds().max, IsNear(1.5f, 1.5f, 1e-4f));
}

}  // namespace
}  // namespace kavit
