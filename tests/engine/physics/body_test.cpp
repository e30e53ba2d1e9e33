/*
 * Puts bodies, joints, effectors and odd input through the solver and checks where things end up,
 * how fast they move, whether they sleep and how much work the sweep does. Most tests switch
 * gravity off, place crates, set speeds and then advance by solver steps of 0.02 s, or by frames
 * where the shown pose matters. Cases that share a test are set far apart or destroyed in turn, so
 * that they cannot touch. The last two tests feed in broken or random values and ask that the
 * world stays finite.
 */
#include "engine/physics/effectors.h"
#include "engine/physics/physics_test.h"
#include "engine/physics/solver/solver.h"

namespace kavit {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, EveryKindOfColliderComesToRestAtItsScaledSize) {
  At({0, 0}).Add<EdgeCollider>(std::vector<Vec2>{{-50, 0}, {0, 0}, {50, 0}});
  const std::vector<std::function<void(Object&)>> shapes{
      [](Object& o) { o.Add<BoxCollider>(Vec2(3, 2)); }, [](Object& o) { o.Add<CircleCollider>(1); },
      [](Object& o) { o.Add<CapsuleCollider>(Vec2(4, 2), CapsuleDirection::Horizontal); },
      [&](Object& o) { o.Add<PolygonCollider>(arch); },
      [](Object& o) {
        o.AddChild("foot", {0, -0.5f}).Add<BoxCollider>(Vec2(3, 1));
      }};
  std::vector<Body*> bodies;
  for (const auto& addShape : shapes) {
    // The spacing follows the number of bodies made so far, so the shapes land 5 apart on the same
    // edge.
    Object& object = At({5.0f * float(bodies.size()), 2});
    addShape(object);
    bodies.push_back(&object.Add<Body>());
    // Scaled after the body and its colliders exist, so they have to be resized, and the negative
    // x mirrors them as well.
    object.SetLocalScale({-0.5f, 0.5f});
  }
  Wait(3);
  // The box, for one, is 2 high, which the scale halves to 1, so its centre rests about 0.5 above
  // the edge. The foot reaches 1 below its parent and comes to the same height.
  for (Body* body : bodies) EXPECT_NEAR(body->Owner().Position().y, 0.51f, 0.015f);
  EXPECT_EQ(physics.AwakeBodyCount(), 0);
}

TEST_F(Bodies, MassAndItsCentreSurviveResizingFreezingAndDeactivation) {
  Body& body = Crate({0, 0}, {2, 1});
  body.SetMass(6);
  // A box has an inertia of m(w² + h²)/12, here 6 * 5 / 12 = 2.5.
  EXPECT_NEAR(body.Inertia(), 6 * (4 + 1) / 12.0f, 1e-4f);
  body.SetCenterOfMass({0.5f, 0});
  SwitchOffGravity();
  const std::vector<std::function<void()>> changes{
      [&] { body.Owner().SetLocalScale({-2, 3}); }, [&] { body.SetType(BodyType::Static); },
      [&] { body.SetType(BodyType::Dynamic); },     [&] { body.Owner().SetActive(false); },
      [&] { body.Owner().SetActive(true); },        [&] { body.SetRotationLocked(true); }};
  // The order matters, since some changes undo the one before: static then dynamic, inactive then
  // active. A step after each makes the solver take them up one at a time.
  for (const auto& change : changes) {
    change();
    Steps(1);
  }
  // The centre stays 0.5 to the right even though the owner is now scaled by -2.
  EXPECT_THAT(body.WorldCenterOfMass(), IsNear(0.5f, 0, 1e-5f));
  // A force of 600 on a mass of 6 adds 100 * 0.02 = 2 to the speed in one step. Were it kept for
  // all three steps, the speed would be 6.
  body.AddForce({600, 0});
  Steps(3);
  EXPECT_THAT(body.Velocity(), IsNear(2, 0, 1e-4f)) << "a force acts for one step";
}

TEST_F(Bodies, AMoveLastsOneStepAndTakesTheShorterWay) {
  SwitchOffGravity();
  Body& body = Crate({0, 0});
  body.MoveRotation(330);
  body.MovePosition({1, 0});
  Steps(3);
  // From 0 to 330 degrees the shorter way is 30 backwards, and the rotation reads -30 rather than
  // 330.
  EXPECT_NEAR(body.Rotation(), -30, 0.1f);
  // Two more steps have passed since the move, so the body must not keep the speed that carried it
  // there.
  EXPECT_THAT(body.Position(), IsNear(1, 0, 1e-4f));
}

TEST_F(Bodies, SleepersWakeOnlyForARealChange) {
  Collider& floor = Floor();
  Body& body = Crate({0, 0.6f});
  Wait(2);
  const Vec2 place = body.Owner().Position();
  // Moved away and straight back before a step runs, so the solver should find nothing new. The
  // calls after it must not wake the crate either.
  body.Owner().SetPosition({500, 500});
  body.Owner().SetPosition(place);
  body.SetGravityScale(1);
  body.SetMass(1);
  body.SetVelocity({0, 0});
  body.Get<BoxCollider>()->SetSize({1, 1});
  Steps(1);
  EXPECT_FALSE(body.IsAwake());

  // Nothing is done to the crate itself here: losing its support has to wake it. It then falls by
  // 1 and rests at -0.5 on the lowered floor.
  floor.Owner().SetPosition({0, -2});
  Wait(1);
  EXPECT_NEAR(body.Position().y, -0.5f, 0.03f);
}

TEST_F(Bodies, APileUnderStrainFallsAsleepUnlessSomethingInItMoves) {
  // Each crate is too wide for its gap, so the solver can never push it clear of both walls.
  std::vector<Body*> crates;
  for (const float x : {0.0f, 10.0f}) {
    for (const float side : {-0.95f, 0.95f}) At({x + side, 0}).Add<BoxCollider>();
    crates.push_back(&Crate({x, 0}));
  }
  SwitchOffGravity();
  // The motor keeps the wheel turning, and bodies linked by a joint fall asleep only together. So
  // the second crate must stay awake, while the first, under the same strain, may sleep.
  auto& wheel = Crate({10, 5}).Owner().Add<HingeJoint>();
  wheel.Connect(*crates[1]);
  wheel.SetMotor(5, 1);
  Wait(4);
  EXPECT_FALSE(crates[0]->IsAwake());
  EXPECT_TRUE(crates[1]->IsAwake());
}

TEST_F(Bodies, ACollidersBodyIsTheNearestAboveIt) {
  SwitchOffGravity();
  Body& parent = Crate({0, 0});
  Body& child = Crate({3, 0}, {1, 1}, &parent.Owner());
  Object& part = child.Owner();
  // Lifts the parent by 1 and tells whether the part came along, by more than 0.9. It also checks
  // that a query at the part's solver pose finds the part's collider, so the solver and the object
  // tree must agree after each change.
  const auto movesWithParent = [&] {
    const Vec2 before = part.SolverPose().position;
    parent.MovePosition(parent.Position() + Vec2(0, 1));
    Steps(2);
    EXPECT_EQ(physics.ColliderAt(part.SolverPose().position), part.Get<Collider>());
    return Distance(part.SolverPose().position, before) > 0.9f;
  };
  // A dynamic child flies on its own and stays behind. A kinematic one is carried, as is a part
  // without a body.
  EXPECT_FALSE(movesWithParent());
  child.SetType(BodyType::Kinematic);
  EXPECT_TRUE(movesWithParent());
  child.Remove();
  // With its own body gone, the part's collider joins the parent's, making two. Adding a body
  // again takes it back.
  EXPECT_EQ(parent.Colliders().size(), 2u);
  EXPECT_TRUE(movesWithParent());
  part.Add<Body>();
  EXPECT_EQ(parent.Colliders().size(), 1u);
  EXPECT_FALSE(movesWithParent());
}

// What a body carries works out where it is when asked, so it is read here late, deepest first, and moved by code too.
TEST_F(Bodies, WhatASpinningBodyCarriesIsWhereItsParentsPutItWheneverItIsRead) {
  SwitchOffGravity();
  Body& spinner = Crate({0, 0});
  Object& arm = spinner.Owner().AddChild("arm", {2, 0});
  Object& hand = arm.AddChild("hand", {1, 0});
  hand.SetLocalAngle(30);
  Object& ball = Crate({4, 1}, {0.5f, 0.5f}, &arm).Owner();
  const Vec2 ballInArm = ball.LocalPosition();
  spinner.SetAngularVelocity(200);
  ball.Require<Body>().SetVelocity({0, 1});
  const auto isNear = [](Vec2 a, Vec2 b) { return Distance(a, b) < 1e-4f; };
  // Each round runs 6, 7 and then 8 steps without a read in between, so a pose has to be right
  // after several missed steps, not just after one.
  for (int read = 1; read <= 3; ++read) {
    Steps(5 + read);
    // The hand is read before its parents, so its pose cannot lean on theirs having been asked for
    // first.
    const Pose handNow = hand.WorldPose();
    // Builds the pose from the top down: the spinner's world pose, then the arm within it, then
    // the hand within the arm.
    const Pose shouldBe = spinner.Owner().WorldPose().ToWorld(arm.LocalPose()).ToWorld(hand.LocalPose());
    EXPECT_TRUE(isNear(handNow.position, shouldBe.position));
    EXPECT_NEAR(DeltaAngle(handNow.angle, shouldBe.angle), 0, 1e-3f);
    EXPECT_NEAR(DeltaAngle(arm.Angle(), spinner.Owner().Angle()), 0, 1e-3f);
    // The ball flies on its own: its place within the arm is what changes.
    const Vec2 ballNow = ball.Position();
    EXPECT_TRUE(isNear(ballNow, arm.TransformPoint(ball.LocalPosition())));
    EXPECT_GT(Distance(ball.LocalPosition(), ballInArm), 0.1f * float(read));
  }
  arm.SetLocalPosition({0, 3});
  // The arm has no scale, so the hand sits 1 along the arm's direction from the arm's new place.
  EXPECT_TRUE(isNear(hand.Position(), spinner.Owner().TransformPoint({0, 3}) + Rotated({1, 0}, arm.Angle())));

  // Moved several times unread, then given something to hold by its local pose, and moved on.
  Steps(4);
  Object& glove = At({5, 5}, "glove");
  glove.SetParent(&hand, Keep::LocalPose);
  Steps(4);
  // The glove stood at {5, 5} in the world and keeps those numbers as its local position, so it
  // jumps to that point as seen from the hand.
  const Vec2 gloveShouldBe = hand.TransformPoint({5, 5});
  EXPECT_TRUE(isNear(glove.Position(), gloveShouldBe));
  EXPECT_NEAR(DeltaAngle(glove.Angle(), hand.Angle()), 0, 1e-3f);
}

TEST_F(Bodies, ASmallFastBodyDoesNotPassThroughAThinMovingPlate) {
  SwitchOffGravity();
  // Twelve pairs lie 20 apart in height, so they do not meet. The plate starts 0.17 further away
  // each time, 1.87 in all, so the impact falls at different points of the pellet's 2 m step.
  for (int i = 0; i < 12; ++i) {
    const float y = 20.0f * float(i);
    Body& plate = Crate({10 + 0.17f * float(i), y}, {0.04f, 4});
    plate.SetMass(50);
    // Even rounds use a kinematic plate, which the pellet cannot push, and odd ones a dynamic
    // plate of a thousand times its mass.
    plate.SetType(i % 2 ? BodyType::Dynamic : BodyType::Kinematic);
    plate.SetVelocity({-1, 0.5f});
    Body& pellet = Crate({0, y}, {0.05f, 0.05f});
    pellet.SetMass(0.05f);
    float impulse = 0;
    // The contacts are summed over every hit, as the blow may be split among several points and
    // steps.
    pellet.Owner().Add<ContactLog>().onHit = [&](const Collision& hit) {
      for (const ContactPoint& point : hit.contacts) impulse += point.normalImpulse;
    };
    pellet.SetVelocity({100, 0});
    Steps(10);
    EXPECT_LT(pellet.Position().x, plate.Position().x);
    // Stopping a mass of 0.05 at a speed of 100 takes an impulse of 5, and the plate's own motion
    // adds about a hundredth to that.
    EXPECT_NEAR(impulse, 5, 0.5f);
    pellet.Owner().Destroy();
  }
}

// Each flies a metre a step, so each alone finds the other beyond its own path when they start.
TEST_F(Bodies, TwoThinFastPlatesFlyingHeadOnDoNotPassThroughEachOther) {
  SwitchOffGravity();
  for (int i = 0; i < 6; ++i) {
    // The gaps run from 1.1 to 1.85: more than the 1 m that one plate flies in a step, but less
    // than the 2 m that both cover together.
    const float y = 20.0f * float(i), gap = 1.1f + 0.15f * float(i);
    Body& left = Crate({0, y}, {0.04f, 2});
    Body& right = Crate({gap, y}, {0.04f, 2});
    left.SetVelocity({50, 0});
    right.SetVelocity({-50, 0});
    Steps(3);
    EXPECT_LT(left.Position().x, right.Position().x) << "gap " << gap;
    left.Owner().Destroy();
    right.Owner().Destroy();
  }
}

// The splinters of a blast fly together, and each impact that the sweep finds for one of them would have it look again
// at every contact that it has with the others.
TEST_F(Bodies, FastPelletsFlyingSideBySideAreSweptAgainstAPlateButNotAgainstEachOther) {
  SwitchOffGravity();
  Body& plate = Crate({1.5f, 0}, {0.04f, 4});
  plate.SetMass(50);
  std::vector<Body*> pellets;
  for (int i = 0; i < 8; ++i) {
    // The pellets are 0.05 wide and sit 0.06 apart, so only 0.01 is left between neighbours. They
    // are near enough to be candidates for contact, but they fly at the same speed.
    Body& pellet = *pellets.emplace_back(&Crate({0, 0.06f * float(i)}, {0.05f, 0.05f}));
    pellet.SetMass(0.05f);
    pellet.SetVelocity({100, 0});
  }
  const Solver& solver = Solver::Current();
  Steps(1);
  // Read after the step in which the pellets reach the plate, 1.5 m away on a path of 2 m. Zero
  // work means that their contacts with one another were not looked through.
  EXPECT_EQ(solver.contacts.Shortlist().Work(), 0);
  Steps(4);
  for (const Body* pellet : pellets) EXPECT_LT(pellet->Position().x, plate.Position().x);
}

// Two pellets that lie side by side, each made a bullet by the plate that it flies at, need no sweep between them
// unless they fly at each other. Two crates that lean on each other have the solver report before the sweep, and a
// third pellet just short of a plate has the sweep's first impact.
TEST_F(Bodies, FastPelletsSideBySideAreSweptAgainstEachOtherOnlyWhenTheyFlyAtEachOther) {
  SwitchOffGravity();
  const auto pellet = [&](Vec2 position, float speed) -> Body& {
    Body& made = Crate(position, {0.05f, 0.05f});
    made.SetMass(0.05f);
    made.SetVelocity({speed, 0});
    return made;
  };
  const auto plate = [&](Vec2 position) { Crate(position, {0.04f, 4}).SetMass(50); };
  for (const bool apart : {true, false}) {
    SCOPED_TRACE(apart ? "flying apart" : "flying at each other");
    // The second case is built 50 higher, because the bodies of the first are left in place.
    const float y = apart ? 0 : 50;
    Crate({0, y + 20});
    Crate({1, y + 20}).SetVelocity({-0.1f, 0});
    pellet({0, y + 10}, 100);
    plate({0.1f, y + 10});
    std::vector<Body*> pair;
    for (const float side : {-1.0f, 1.0f}) {
      plate({side * 1.5f, y});
      // Side times 100 sends each pellet outwards to its own plate, 1.4 m away, within the step.
      // The reversed sign sends the two at each other across a gap of 0.2.
      pair.push_back(&pellet({side * 0.1f, y}, (apart ? side : -side) * 100));
    }
    Steps(1);
    // Taken after a single step, since the work of a later step would say nothing about this
    // meeting.
    const std::int64_t work = Solver::Current().contacts.Shortlist().Work();
    if (apart) {
      EXPECT_EQ(work, 0);
      EXPECT_GT(pair[0]->Position().x, -1.5f);
      EXPECT_LT(pair[1]->Position().x, 1.5f);
    } else {
      EXPECT_GT(work, 0);
      // Still in their first order from left to right, so neither has passed through the other.
      EXPECT_LT(pair[0]->Position().x, pair[1]->Position().x);
    }
  }
}

// A gib that has fallen out of the world touches nothing: nothing else is swept for it, nor made a bullet as it passes.
TEST_F(Bodies, WhatTouchesNothingIsNeverSweptNorSweepsOthers) {
  Floor();
  Crate({0, 0.5f});
  Body& gib = Crate({20, 5}, {0.05f, 0.05f});
  Body& plate = Crate({20, 3}, {0.04f, 1});
  const b2World& world = Solver::Current().world;
  for (const bool touches : {false, true}) {
    SCOPED_TRACE(touches ? "on the default layer" : "touching nothing");
    // The gib is the only thing that differs between the rounds. Positions and speeds are set
    // again below, because the first round has already moved both bodies.
    gib.Owner().SetLayer(touches ? 0 : kNoCollisionLayer);
    gib.Owner().SetPosition({20, 5});
    plate.Owner().SetPosition({20, 3});
    // At 100 a second it falls 2 m in the step, from 5 to 3, which takes it right to the plate.
    gib.SetVelocity({0, -100});
    plate.SetVelocity({0, 0});
    Steps(1);
    // Continuous physics is on just when a pair needs the sweep, so with a gib that touches
    // nothing it has to be off for the whole world.
    EXPECT_EQ(world.GetContinuousPhysics(), touches);
    EXPECT_EQ(BodyState::Of(plate).body->IsBullet() || BodyState::Of(gib).body->IsBullet(), touches);
  }
}

// Things dropped on one spot of a small room lie inside one another, and a few of them fly out fast. Each impact of
// the sweep costs a look through every contact that is left, so its work must stop short of taking minutes.
TEST_F(Bodies, TheSweepOfAHeapCrammedIntoACornerIsBounded) {
  constexpr int kCrammed = 80;
  At({0, -1}, "floor").Add<BoxCollider>(Vec2(6, 2));
  for (float x : {-3.5f, 3.5f}) At({x, 3}, "wall").Add<BoxCollider>(Vec2(1, 10));
  std::vector<Body*> heap;
  for (int i = 0; i < kCrammed; ++i) {
    // The x repeats after 13 things and the height grows by only 0.02 a time, so the things lie
    // deep inside one another.
    Object& thing = At({-2 + 0.3f * float(i % 13), 0.3f + 0.02f * float(i)});
    for (int piece = 0; piece < 6; ++piece)
      At(thing.Position() + 0.15f * Vec2(piece % 3, piece / 3), "piece", &thing).Add<BoxCollider>(Vec2(0.3f));
    // The body comes after the six pieces and has to take them all as its own colliders.
    heap.push_back(&thing.Add<Body>());
  }
  const Solver& solver = Solver::Current();
  std::int64_t mostWork = 0;
  for (int step = 0; step < 20; ++step) {
    // On steps 0 and 10, every fifth thing is thrown up at 30, with a sideways speed between -24
    // and 24, into the rest of the heap and the walls.
    if (step % 10 == 0)
      for (size_t i = 0; i < heap.size(); i += 5) heap[i]->SetVelocity({float(i % 7) * 8 - 24, 30});
    Steps(1);
    mostWork = std::max(mostWork, solver.contacts.Shortlist().Work());
    // Every contact is back in the solver's list once the step is over.
    int listed = 0;
    // The count also limits the walk, so a list tied into a ring ends one past the expected number
    // and fails the check instead of hanging.
    for (const b2Contact* contact = solver.world.GetContactList(); contact && listed <= solver.world.GetContactCount();
         contact = contact->GetNext())
      ++listed;
    ASSERT_EQ(listed, solver.world.GetContactCount()) << "step " << step;
  }
  // Guards the limit below: without any sweep work, that check would pass and prove nothing.
  EXPECT_GT(mostWork, 0);
  // A tenth above kMostWork is allowed, so the limit is not expected to be met to the unit.
  EXPECT_LE(mostWork, SweepShortlist::kMostWork + SweepShortlist::kMostWork / 10);
  for (const Body* thing : heap) EXPECT_TRUE(IsFinite(thing->Position()));
}

TEST_F(Bodies, EffectorsPushWhatIsInTheirTriggers) {
  SwitchOffGravity();
  Object& fan = Zone({0, 0}, {4, 4}).Owner();
  fan.Add<AreaEffector>().forceMagnitude = 10;
  // Mirrored in x, the fan must blow to the left, which is why the expected speed is negative.
  fan.SetLocalScale({-1, 1});
  Zone({20, 0}, {4, 4}).Owner().Add<PointEffector>().forceMagnitude = 10;
  Body &blown = Crate({0, 0}), &repelled = Crate({20, 1}), &outside = Crate({10, 0});
  // A force of 10 on a mass of 1 adds 0.2 a step, and a speed of 2 takes ten of them. The eleventh
  // allows for the step in which the overlap is first found.
  Steps(11);
  EXPECT_THAT(blown.Velocity(), IsNear(-2, 0, 0.01f));
  EXPECT_THAT(repelled.Velocity(), IsNear(0, 2, 0.01f));
  EXPECT_EQ(outside.Velocity(), Vec2(0));
}

TEST_F(Bodies, WhatIsLighterThanWaterFloatsAtTheRightDepth) {
  Floor();
  auto& water = Zone({0, 2}, {40, 4}).Owner().Add<BuoyancyEffector>();
  water.surfaceLevel = 2;
  water.drag = 4;
  Body &raft = Crate({0, 5}, {4, 1}), &stone = Crate({10, 5});
  raft.SetMass(2);
  stone.SetMass(5);
  Wait(20);
  // The surface lies at 2 + 2 = 4. The raft floats with its lower 0.25 under water, which is an
  // area of 4 * 0.25 = 1 carrying a mass of 2. The stone has an area of 1 and a mass of 5, too
  // much for that, so it lies on the floor at 0.5.
  EXPECT_NEAR(raft.Position().y, 4.25f, 0.02f);
  EXPECT_NEAR(stone.Position().y, 0.5f, 0.03f);
  // With the water gone, its lift must go too, and the raft has to fall to the floor rather than
  // sleep in mid-air.
  water.Owner().Destroy();
  Wait(2);
  EXPECT_NEAR(raft.Position().y, 0.5f, 0.03f);
}

/// The pieces of a gun's outline, which is not convex.
std::vector<Polygon> GunPieces() {
  // Neighbouring pieces repeat the same corners, such as {0.343, 0.190}, so a corner that is moved
  // in one has to be moved in the others as well.
  return {{{-0.165f, -0.147f}, {0.243f, 0.150f}, {0.125f, 0.107f}},
          {{-0.165f, -0.147f}, {0.125f, 0.107f}, {0.090f, 0.163f}, {-0.147f, 0.165f}, {-0.163f, 0.109f}},
          {{-0.165f, -0.147f}, {-0.069f, -0.103f}, {0.343f, 0.190f}, {0.243f, 0.150f}},
          {{-0.281f, -0.075f}, {-0.165f, -0.147f}, {-0.163f, 0.109f}, {-0.202f, 0.110f}, {-0.262f, 0.112f}},
          {{-0.069f, -0.103f}, {0.101f, -0.034f}, {0.343f, 0.190f}},
          {{-0.303f, -0.189f}, {-0.187f, -0.205f}, {-0.165f, -0.147f}, {-0.281f, -0.075f}},
          {{-0.321f, 0.094f}, {-0.320f, -0.057f}, {-0.281f, -0.075f}, {-0.262f, 0.112f}},
          {{-0.264f, 0.208f}, {-0.262f, 0.112f}, {-0.202f, 0.110f}, {-0.186f, 0.186f}},
          {{0.101f, -0.034f}, {0.201f, -0.055f}, {0.343f, 0.190f}},
          {{0.243f, 0.150f}, {0.343f, 0.190f}, {0.304f, 0.209f}},
          {{0.201f, -0.055f}, {0.322f, -0.132f}, {0.343f, 0.190f}},
          {{-0.069f, -0.103f}, {0.087f, -0.105f}, {0.101f, -0.034f}},
          {{-0.165f, -0.147f}, {-0.090f, -0.163f}, {-0.069f, -0.103f}}};
}

TEST_F(Bodies, AGunSunkDeepInTheGroundIsNotWoundUpBySolvingItsOverlap) {
  // Upright slabs side by side, as terrain is built, and a gun far below their tops across the face that two of them
  // share. Out of each slab the nearest way is sideways into the next, so nothing holds the gun up, and the solver's
  // push out turns it round by half a turn at every step as it sinks.
  for (const float left : {34.0f, 34.86f, 35.72f, 36.58f})
    At({0, 0}, "slab")
        .Add<PolygonCollider>(Polygon{{left, -2000}, {left + 0.86f, -2000}, {left + 0.86f, 0}, {left, 0}});
  Object& gun = At({35.685f, -6.244f}, "gun");
  for (const Polygon& piece : GunPieces()) gun.Add<PolygonCollider>(piece);
  gun.SetAngle(59.4f);
  Body& body = gun.Add<Body>();
  body.SetMass(1.9f);
  float turned = 0, last = body.Rotation();
  // 600 steps are 12 s, enough for a free fall of roughly 700 m, so a gun that nothing holds gets
  // well past the 500 checked below.
  for (int step = 0; step < 600; ++step) {
    Steps(1);
    // DeltaAngle takes the shorter way, so whole turns taken off the rotation do not count as
    // turning.
    turned += std::abs(DeltaAngle(last, body.Rotation()));
    last = body.Rotation();
  }
  ASSERT_LT(body.Position().y, -500) << "it sank down the shaft";
  // More turning than kMostWinding by ten full turns shows that the limit was really put to use.
  // The check after it allows half a turn above the limit, since whole turns are what is taken
  // off.
  EXPECT_GT(turned, Degrees(BodyState::kMostWinding) + 3600);
  EXPECT_LE(std::abs(body.Rotation()), Degrees(BodyState::kMostWinding) + 180);
}

TEST_F(Bodies, WhatSpinsOnAndOnKeepsASmallAngleItsJointsAndASteadyLook) {
  // A disc driven round on a pin in the world, an arm welded to it at an angle, a tip on a hinge with limits at the
  // arm's end, and a wheel spinning freely on its own pin.
  SwitchOffGravity();
  constexpr float kSpin = 600;
  Body& disc = Crate({0, 0});
  disc.Owner().Add<HingeJoint>().SetMotor(kSpin, 1e4f);
  Body& arm = Crate({1.5f, 0}, {2, 0.2f});
  arm.Owner().SetAngle(30);
  arm.Owner().Add<FixedJoint>().Connect(disc);
  Body& tip = Crate({2.8f, 0.75f}, {0.4f, 0.4f});
  auto& knuckle = tip.Owner().Add<HingeJoint>();
  knuckle.Connect(arm, {-0.2f, 0});
  knuckle.SetLimits(-10, 10);
  Body& wheel = Crate({0, 5});
  wheel.Owner().Add<HingeJoint>();
  for (Body* body : {&disc, &arm, &tip, &wheel}) {
    body->SetAngularDrag(0);
    body->SetAngularVelocity(kSpin);
    // The lever runs from the pin that the body turns about: the origin for the disc, arm and tip,
    // its own centre for the wheel, whose speed is therefore zero.
    const Vec2 lever = body->Position() - (body == &wheel ? Vec2(0, 5) : Vec2(0));
    // Gives each body the speed that it would have as part of one rigid disc, so the joints start
    // without a jolt.
    body->SetVelocity(Radians(kSpin) * Vec2(-lever.y, lever.x));
  }
  Frames(10);
  float turned = 0;
  // Two minutes at 600 degrees a second are 72000 degrees, or 200 turns. A frame turns by 10
  // degrees, far below the 90 that the checks allow.
  for (int frame = 0; frame < 60 * 120; ++frame) {
    const float discWas = disc.Owner().Angle(), wheelWas = wheel.Owner().Angle();
    Frames(1);
    // What is shown between steps turns as it should, and never whirls round by the turns that are taken off.
    ASSERT_LT(std::abs(DeltaAngle(discWas, disc.Owner().Angle())), 90) << frame;
    ASSERT_LT(std::abs(DeltaAngle(wheelWas, wheel.Owner().Angle())), 90) << frame;
    turned += std::abs(DeltaAngle(discWas, disc.Owner().Angle()));
    // The arm was welded on at 30 degrees, and that offset must survive each time whole turns are
    // taken off either body.
    ASSERT_NEAR(DeltaAngle(disc.Rotation(), arm.Rotation()), 30, 2) << frame;
    ASSERT_LT(Distance(tip.Position(), arm.Position()), 1.8f) << frame;
    // The tip was at 0 when the arm stood at 30, so its neutral angle is the arm's less 30. The
    // hinge allows 10 either way, and the check leaves room for some give.
    ASSERT_LT(std::abs(DeltaAngle(arm.Rotation() - 30, tip.Rotation())), 20) << frame;
    ASSERT_LT(Distance(wheel.Position(), {0, 5}), 0.01f) << frame;
  }
  EXPECT_GT(turned, Degrees(BodyState::kMostWinding) + 3600);
  for (const Body* body : {&disc, &arm, &tip, &wheel})
    EXPECT_LE(std::abs(body->Rotation()), Degrees(BodyState::kMostWinding) + 180);
}

TEST_F(Bodies, BadInputIsLoggedOnceAndTheWorldGoesOn) {
  Floor();
  Polygon cog, scribble;
  for (int i = 0; i < 500; ++i) {
    // The steps of 0.72 degrees close a full circle after 500 points, and the radius switches
    // between 0.98 and 1, so the outline is full of tiny notches. The scribble's random points
    // make an outline that crosses itself.
    cog.push_back(Direction(0.72f * float(i)) * (i % 2 ? 1.0f : 0.98f));
    scribble.emplace_back(Random::Value(), Random::Value());
  }
  const auto outline = [](Polygon points) {
    return [=](Body& b) { b.Owner().GetOrAdd<PolygonCollider>().SetPoints(points); };
  };
  std::vector<std::function<void(Body&)>> abuses{outline({{0, 0}, {1, 1}, {2, 2}}),
                                                 outline({{0, 0}, {1, 1}, {1, 0}, {0, 1}}),
                                                 outline(cog),
                                                 outline(scribble),
                                                 [](Body& b) {
                                                   b.Owner().SetLocalScale({0, 0});
                                                 },
                                                 [](Body& b) {
                                                   b.Owner().SetLocalScale({1e8f, 1});
                                                 },
                                                 [](Body& b) {
                                                   b.Owner().SetPosition({1e8f, 0});
                                                 }};
  // NAN stands for a value that is not a number, while 1e38 is still finite but overflows a float
  // as soon as it is squared.
  for (const float bad : {NAN, 1e38f})
    abuses.insert(abuses.end(), {outline({{0, 0}, {1, 0}, {bad, 1}, {0, 1}}),
                                 [=](Body& b) {
                                   b.AddForce({bad, 0});
                                 },
                                 [=](Body& b) {
                                   b.AddImpulseAt({1, 0}, {0, bad});
                                 },
                                 [=](Body& b) { b.SetAngularVelocity(bad); }, [=](Body& b) { b.SetMass(bad); },
                                 [=](Body& b) {
                                   b.MovePosition({bad, bad});
                                 },
                                 [=](Body& b) {
                                   b.Owner().SetPose({0, bad}, bad);
                                 },
                                 [=](Body& b) {
                                   b.Get<BoxCollider>()->SetSize({bad, 1});
                                 },
                                 [=](Body& b) { b.Owner().GetOrAdd<CircleCollider>().SetRadius(bad); },
                                 [=](Body& b) { b.Owner().GetOrAdd<SpringJoint>().SetDistance(bad); },
                                 [=](Body& b) {
                                   b.Owner().GetOrAdd<HingeJoint>().SetAnchor({bad, 0});
                                 },
                                 [=](Body& b) {
                                   b.Owner().GetOrAdd<TargetJoint>().SetTarget({bad, 0});
                                 }});
  int complaints = 0;
  struct : Tracked {
  } listener;
  Service<LogFeed>().onLine.Subscribe(
      listener, [&](LogLevel level, const std::string&) { complaints += level != LogLevel::Info; });
  for (size_t i = 0; i < abuses.size(); ++i) {
    // Names the failing case by its place in the list, as the lambdas themselves carry no name.
    SCOPED_TRACE(i);
    Body& body = Crate({0, 0.6f});
    body.Owner().name += std::to_string(i);
    Steps(1);
    // The same bad call is made twice on the same body. The first must bring at least one
    // complaint and the repeat none.
    for (const bool first : {true, false}) {
      abuses[i](body);
      // Ten steps follow before counting, because a complaint may come from the solver's step
      // rather than from the call.
      Steps(10);
      EXPECT_EQ(std::exchange(complaints, 0) > 0, first);
      // Drops the errors that were asked for, or the fixture would fail the test at its end.
      TakeErrors();
    }
    EXPECT_LT(Length(body.Position()), 10);
    body.Owner().Destroy();
  }
}

TEST_F(Bodies, RandomMeddlingNeverTripsTheSolver) {
  Floor();
  std::vector<Ref<Object>> things(24);
  const auto any = [&]() -> Object& {
    Ref<Object>& thing = things[Random::Int(0, int(things.size()))];
    // Fills an empty slot, or one whose object is already marked as destroyed while the Ref still
    // holds it, so a deed gets a living object to work on.
    if (!thing || thing->Destroyed()) thing = Crate({Random::Range(-2.0f, 2.0f), 2}).Owner();
    return *thing;
  };
  const auto number = [] {
    // Mostly a size between 0.0001 and 10 with either sign. One time in ten the range of powers
    // reaches up to 10^9.
    return Random::Range(-1.0f, 1.0f) * std::pow(10.0f, Random::Range(-4.0f, Random::Value() < 0.1f ? 9.0f : 1.0f));
  };
  const auto vector = [&] { return Vec2(number(), number()); };
  const auto join = [&](auto& joint) -> auto& {
    // The chosen object may have no body, in which case the joint is given null, or it may be the
    // joint's own owner.
    joint.SetConnectedBody(any().Get<Body>());
    joint.SetAnchor(vector());
    joint.SetBreakForce(1000 * std::abs(number()));
    return joint;
  };
  // Declared before it is filled, because one of the deeds refers to the list itself.
  std::vector<std::function<void(Object&)>> deeds;
  deeds = {[&](Object& o) { o.SetLocalScale(vector()); },
           [&](Object& o) { o.SetPose(vector(), 100 * number()); },
           [&](Object& o) { o.SetParent(Random::Value() < 0.5f ? &any() : nullptr); },
           [&](Object& o) { o.SetActive(Random::Value() < 0.8f); },
           [&](Object& o) { o.SetLayer(Random::Value() < 0.2f ? kNoCollisionLayer : 0); },
           [&](Object& o) { o.Destroy(); },
           [&](Object& o) { o.GetOrAdd<Body>().Remove(); },
           [&](Object& o) { o.GetOrAdd<Body>().SetType(BodyType(Random::Int(0, 3))); },
           [&](Object& o) { o.GetOrAdd<Body>().SetSimulated(Random::Value() < 0.8f); },
           [&](Object& o) { o.GetOrAdd<Body>().SetMass(number()); },
           [&](Object& o) { o.GetOrAdd<Body>().SetCenterOfMass(vector()); },
           [&](Object& o) { o.GetOrAdd<Body>().AddImpulseAt(vector(), vector()); },
           [&](Object& o) { o.GetOrAdd<CapsuleCollider>().SetSize(vector()); },
           [&](Object& o) {
             o.GetOrAdd<PolygonCollider>().SetPoints({vector(), vector(), vector(), vector(), vector()});
           },
           [&](Object& o) {
             o.GetOrAdd<EdgeCollider>().SetPoints({vector(), vector(), vector()});
           },
           [&](Object& o) { o.GetOrAdd<BoxCollider>().SetTrigger(Random::Value() < 0.5f); },
           [&](Object& o) { o.GetOrAdd<BoxCollider>().IgnoreCollision(any().GetOrAdd<BoxCollider>()); },
           [&](Object& o) { o.GetOrAdd<BoxCollider>().Remove(); },
           [&](Object& o) { o.GetOrAdd<BuoyancyEffector>().density = number(); },
           [&](Object& o) { join(o.Add<HingeJoint>()).SetLimits(number(), number()); },
           [&](Object& o) { join(o.Add<SliderJoint>()).SetMotor(number(), number()); },
           [&](Object& o) { join(o.Add<SpringJoint>()).SetFrequency(number()); },
           [&](Object& o) { join(o.Add<DistanceJoint>()).SetDistance(number()); },
           [&](Object& o) { join(o.Add<FixedJoint>()); },
           [&](Object&) { physics.CircleCastAll(vector(), number(), vector()); },
           [&](Object& o) {
             o.GetOrAdd<ContactLog>().onHit = [&](const Collision& hit) {
               // Runs another deed from inside a contact callback. The upper end is exclusive, so
               // size - 1 leaves out the last deed, this very one, and a running callback does not
               // replace itself. The floor is spared so that it stays in place.
               if (hit.other.Owner().name != "floor") deeds[Random::Int(0, int(deeds.size()) - 1)](hit.other.Owner());
             };
           }};
  for (int round = 0; round < 3000; ++round) {
    for (int i = 0; i < 3; ++i) deeds[Random::Int(0, int(deeds.size()))](any());
    Frames(1);
  }
  // Huge and broken values have gone in by now, yet no body that is left may have an endless or
  // undefined position or speed.
  for (const Body* body : scene.FindAll<Body>()) EXPECT_TRUE(IsFinite(body->Position()) && IsFinite(body->Velocity()));
  // Works on a copy of the roots, as destroying one may change the scene's own list. It has to
  // happen here, since the contact callbacks refer to deeds, which ends with this function while
  // the scene lives on in the fixture.
  for (Object* root : std::vector(scene.Roots())) root->Destroy();
  TakeErrors();
}

}  // namespace
}  // namespace kavit
