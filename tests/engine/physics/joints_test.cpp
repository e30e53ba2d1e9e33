/*
 * Checks that each kind of joint holds, limits, breaks or lets go as it should, also when its
 * objects are moved, mirrored, resized or switched off. The tests join crates, let the simulation
 * run and compare resting positions, angles and reaction forces with values worked out by hand. A
 * joint without a connected body holds to the world. Many of the numbers rest on gravity of 9.8
 * and steps of 0.02 s.
 */
#include "engine/physics/physics_test.h"

namespace kavit {
namespace {

using Joints = PhysicsTest;

TEST_F(Joints, AMirroredJointedNestedGroupStaysTogether) {
  SwitchOffGravity();
  Object& group = At({0, 0});
  Body& upper = Crate({1, 0}, {2, 0.2f}, &group);
  Body& lower = Crate({2, 1}, {2, 0.2f}, &upper.Owner());
  // Turned before the hinge is connected, so this pose is the one the joint counts as angle 0.
  lower.Owner().SetAngle(90);
  Body& hand = Crate({2, 2.2f}, {0.4f, 0.4f}, &lower.Owner());
  auto& elbow = lower.Owner().Add<HingeJoint>();
  // The local anchor (-1, 0), turned by 90 degrees, lies at (2, 0) in the group, which is the
  // right end of the upper crate.
  elbow.Connect(upper, {-1, 0});
  elbow.SetLimits(-10, 10);
  hand.Owner().Add<FixedJoint>().Connect(lower);

  // The changes add up, as nothing is reset between them. Whole turns must leave the pose alone
  // and not be unwound through the joints, and the last entry rescales the group while its bodies
  // are out of the simulation.
  const std::vector<std::function<void()>> changes{[] {},
                                                   [&] {
                                                     group.SetLocalScale({-1, 1});
                                                   },
                                                   [&] {
                                                     group.SetPose({30, 5}, 170);
                                                   },
                                                   [&] {
                                                     group.SetLocalScale({2, 2});
                                                   },
                                                   [&] { hand.Owner().SetAngle(hand.Owner().Angle() - 720); },
                                                   [&] { lower.Owner().SetAngle(lower.Owner().Angle() + 360); },
                                                   [&] {
                                                     group.SetActive(false);
                                                     Steps(2);
                                                     group.SetLocalScale({-1, 1});
                                                     group.SetActive(true);
                                                   }};
  for (const auto& change : changes) {
    SCOPED_TRACE(&change - changes.data());
    change();
    Steps(10);
    // Measured in the group's own space, the hand's place is the same after every change, whatever
    // the pose or scale.
    EXPECT_THAT(group.InverseTransformPoint(hand.Position()), IsNear(2, 2.2f, 1e-3f));
    EXPECT_NEAR(elbow.JointAngle(), 0, 0.01f);
  }
  hand.AddImpulse({3, 5});
  Steps(50);
  EXPECT_LT(Distance(elbow.WorldAnchor(), elbow.WorldConnectedAnchor()), 0.01f);
  // The limit is 10 degrees; the rest is slack for the solver after the push.
  EXPECT_LT(std::abs(elbow.JointAngle()), 12.1f);
}

TEST_F(Joints, AJointMadeBeforeItsGroupIsMovedHoldsAtTheNewPlace) {
  Object& group = At({0, 0});
  Body &pinned = Crate({1, 0}, {1, 1}, &group), &hanging = Crate({1, -2}, {1, 1}, &group);
  // Not connected to any body, so it pins the crate to the world, and that point must move along
  // with the group.
  pinned.Owner().Add<FixedJoint>();
  auto& rod = hanging.Owner().Add<DistanceJoint>();
  rod.Connect(pinned);
  EXPECT_FLOAT_EQ(rod.Distance(), 2);
  // The result is dropped. The call makes a query see the objects at their old place before the
  // group moves.
  physics.OverlapPoint({0, 0});
  group.SetPosition({20, 10});
  group.SetLocalScale({-2, 2});
  Wait(1);
  // Mirrored and doubled, local (1, 0) becomes 20 - 2 = 18. The other crate hangs 2 * 2 = 4 below
  // it, at 10 - 4 = 6.
  EXPECT_THAT(pinned.Position(), IsNear(18, 10, 0.01f));
  EXPECT_THAT(hanging.Position(), IsNear(18, 6, 0.01f));
}

TEST_F(Joints, AHingeCountsClockwise) {
  Body& arm = Crate({1, 0}, {2, 0.2f});
  auto& hinge = arm.Owner().Add<HingeJoint>();
  hinge.SetAnchor({-1, 0});
  hinge.SetLimits(-60, 30);
  Wait(2);
  // The arm falls clockwise to the upper limit. Body rotation counts counterclockwise and the
  // joint the other way, hence -30 here and +30 below.
  EXPECT_NEAR(arm.Rotation(), -30, 2.1f);
  EXPECT_NEAR(hinge.JointAngle(), 30, 2.1f);
  hinge.SetMotor(-45, 1000);
  Steps(10);
  EXPECT_NEAR(arm.AngularVelocity(), 45, 0.5f);

  hinge.SetUseLimits(false);
  // Together with the ten steps above this makes 8.6 s at 45 degrees a second, about 387 degrees,
  // which brings the arm from -30 to about 357.
  Wait(8.4f);
  hinge.SetUseMotor(false);
  hinge.SetUseLimits(true);
  Wait(2);
  // With the motor off the arm falls back clockwise and stops at the same limit one turn on, at
  // -30 + 360 = 330.
  EXPECT_NEAR(arm.Rotation(), 330, 2.1f) << "a whole turn made without limits is not wound back";
}

TEST_F(Joints, EachKindHoldsAWeightInItsOwnWay) {
  // The kind of joint is deduced from the pointer passed in, which is filled here before anything
  // reads it.
  const auto hang = [&]<class Kind>(float x, Kind*& joint) -> Body& {
    Body& weight = Crate({x, 0});
    weight.SetMass(3);
    joint = &weight.Owner().Add<Kind>();
    return weight;
  };
  DistanceJoint* rope;
  Body& roped = hang(0, rope);
  rope->SetConnectedAnchor({0, -1});
  rope->SetMaxDistanceOnly(true);
  rope->SetDistance(2);
  SpringJoint* spring;
  Body& sprung = hang(10, spring);
  spring->SetConnectedAnchor({10, 2});
  spring->SetDampingRatio(1);
  SliderJoint* slider;
  Body& slid = hang(20, slider);
  slider->SetAngle(45);
  slider->SetLimits(0, 1);
  // Mirroring the object turns the slider's axis too, so the weight slides down to the right: 20 +
  // cos 45 = 20.707.
  slid.Owner().SetLocalScale({-1, 1});
  FrictionJoint* brake;
  Body& braked = hang(30, brake);
  // The brake bears all but 1 of the 9.8 of gravity. Over 150 steps, or 3 s, that leaves a speed
  // of 3 downwards.
  brake->SetMaxForce(3 * 8.8f);
  TargetJoint* hand;
  Body& held = hang(40, hand);
  hand->SetAnchor({0, 0.5f});
  hand->SetTarget({40, 5});
  hand->SetFrequency(20);
  Steps(150);

  EXPECT_THAT(roped.Position(), IsNear(0, -3, 0.01f));
  EXPECT_NEAR(Length(rope->ReactionForce()), 3 * 9.8f, 0.1f);
  // The sag of a spring set by frequency is g / (2 * pi * f)^2, whatever the mass; here f is 1.
  EXPECT_THAT(sprung.Position(), IsNear(10, -9.8f / (4 * kPi * kPi), 0.01f));
  EXPECT_THAT(slid.Position(), IsNear(20.707f, -0.707f, 0.01f));
  EXPECT_NEAR(slider->Translation(), 1, 0.01f);
  EXPECT_THAT(braked.Velocity(), IsNear(0, -3, 0.01f));
  // The anchor is 0.5 above the centre, so the centre rests that much below the target.
  EXPECT_THAT(held.Position(), IsNear(40, 4.5f, 0.01f));
}

// The weights hang from a static body by a rope, a spring and a slider, in a group that is resized after they start.
TEST_F(Joints, LengthsThatFollowTheScaleGrowAndShrinkWithTheirObject) {
  for (const bool follows : {false, true}) {
    for (const float size : {0.5f, 2.0f}) {
      SCOPED_TRACE(testing::Message() << "follows " << follows << ", size " << size);
      Object& group = At({0, 0});
      Body& hook = Crate({0, 0}, {0.2f, 0.2f}, &group);
      hook.SetType(BodyType::Static);
      const auto hang = [&]<class Kind>(float x) -> Kind& {
        Body& weight = Crate({x, -1}, {0.2f, 0.2f}, &group);
        auto& joint = weight.Owner().Add<Kind>();
        joint.Connect(hook);
        joint.SetConnectedAnchor({x, 0});
        joint.SetFollowsScale(follows);
        return joint;
      };
      // The kind appears only in the return type, so it cannot be deduced and has to be spelled
      // out.
      auto& rope = hang.operator()<DistanceJoint>(-1);
      rope.SetMaxDistanceOnly(true);
      auto& spring = hang.operator()<SpringJoint>(0);
      spring.SetFrequency(5);
      spring.SetDampingRatio(1);
      auto& slider = hang.operator()<SliderJoint>(1);
      slider.SetAngle(90);
      slider.SetLimits(0.5f, 1.5f);
      // The joints must already be at work when the size changes.
      Steps(10);
      group.SetLocalScale(Vec2(size));
      Wait(2);

      // Following lengths grow with the group while the spring's sag does not. At size 2 the rope
      // hangs at -2 and the slider at -3; without following they stay at -1 and -1.5.
      const float lengths = follows ? size : 1, sag = 9.8f / ((2 * kPi * 5) * (2 * kPi * 5));
      // Distance and Translation read in the joint's own units, so they stay the same even when
      // the real length has been scaled.
      EXPECT_NEAR(rope.Distance(), 1, 1e-4f);
      EXPECT_NEAR(group.InverseTransformPoint(rope.Owner().Position()).y * size, -lengths, 0.01f);
      EXPECT_NEAR(group.InverseTransformPoint(spring.Owner().Position()).y * size, -lengths - sag, 0.01f);
      EXPECT_NEAR(group.InverseTransformPoint(slider.Owner().Position()).y * size, -1.5f * lengths, 0.01f);
      EXPECT_NEAR(slider.Translation(), 1.5f, 0.01f);
      group.Destroy();
    }
  }
}

TEST_F(Joints, BreaksOnceUnderTooGreatALoad) {
  Body& weight = Crate({0, 0});
  auto& log = weight.Owner().Add<ContactLog>();
  const Ref<HingeJoint> pin = weight.Owner().Add<HingeJoint>();
  pin->SetBreakForce(50);
  weight.SetMass(5);
  // The load is 5 * 9.8 = 49, just under the limit of 50. The mass of 5.2 set below makes it
  // 50.96.
  Wait(1);
  ASSERT_TRUE(pin);
  weight.SetMass(5.2f);
  Wait(1);
  // Breaking removes the joint, which empties the Ref; the weight then has time to fall more than
  // 4.
  EXPECT_FALSE(pin);
  EXPECT_THAT(log.Take(), testing::ElementsAre("break"));
  EXPECT_LT(weight.Position().y, -4);
}

// As a dead person's parts are joined: the rope, tied beside the pin, takes the load only once the hinge gapes.
TEST_F(Joints, ARopeTiedAsideOfAHingesPinHoldsNothingUntilTheHingeGivesWay) {
  for (const float size : {0.2f, 1.0f, 20.0f}) {
    SCOPED_TRACE(size);
    Object& group = At({0, 0});
    group.SetLocalScale({size, size});
    Body &pin = Crate({0, 0}, {0.1f, 0.1f}, &group), &limb = Crate({0, -0.2f}, {0.1f, 0.3f}, &group);
    pin.SetType(BodyType::Static);
    auto& hinge = limb.Owner().Add<HingeJoint>();
    auto& rope = limb.Owner().Add<DistanceJoint>();
    rope.SetMaxDistanceOnly(true);
    rope.SetTiedAside(true);
    rope.SetDistance(0.05f);
    for (Joint* joint : std::initializer_list<Joint*>{&hinge, &rope}) {
      // Both anchors meet at y = -0.05 in the group: the top of the limb and the bottom of the
      // pin. The gap is therefore 0 while the hinge holds, well within the rope's 0.05.
      joint->Connect(pin, {0, 0.15f});
      joint->SetConnectedAnchor({0, -0.05f});
    }
    Wait(1);
    EXPECT_LT(Length(rope.ReactionForce()), 1e-3f);
    EXPECT_LT(Distance(hinge.WorldAnchor(), hinge.WorldConnectedAnchor()), 1e-3f);

    hinge.Remove();
    Wait(1);
    EXPECT_NEAR(Length(rope.ReactionForce()), 9.8f * limb.Mass(), limb.Mass());
    // The slack is 0.05 in world units at every size, so this rope does not stretch with the
    // group.
    EXPECT_NEAR(Distance(rope.WorldAnchor(), rope.WorldConnectedAnchor()), 0.05f, 0.011f);
    group.Destroy();
  }
}

// The player may pin or weld a small thing at a point far outside it.
TEST_F(Joints, AnAnchorFarOutsideASmallBodyHoldsWithoutFlingingIt) {
  // Builds the same contraption at a given x, with a cap sliding on its housing and a bar 12 to
  // the side. Only the joint between cap and bar differs, so makeJoint supplies it.
  const auto far = [&](float x, auto makeJoint) {
    Body& housing = Crate({x, 3}, {0.55f, 0.28f});
    housing.SetMass(5.1f);
    Body& cap = Crate({x, 3.2f}, {0.35f, 0.1f}, &housing.Owner());
    cap.SetMass(0.61f);
    auto& guide = housing.Owner().Add<SliderJoint>();
    guide.Connect(cap);
    guide.SetConnectedAnchor({0, 0});
    guide.SetAngle(90);
    guide.SetLimits(0, 0.2f);
    Body& bar = Crate({x + 12, 1.2f}, {1.5f, 0.3f});
    bar.SetMass(2.76f);
    // From the cap at (x, 3.2) this anchor reaches (x + 12, 1.2), the centre of the bar.
    Joint& joint = makeJoint(cap.Owner(), bar, Vec2(12, -2));
    Body& handle = Crate({x - 1, 3.1f}, {0.8f, 0.3f});
    handle.SetMass(1.7f);
    handle.Owner().Add<HingeJoint>().Connect(housing, {0.8f, 0});
    return std::pair<Body*, Joint*>(&cap, &joint);
  };
  Floor();
  const std::vector<std::pair<Body*, Joint*>> cases{far(0,
                                                        [](Object& cap, Body& bar, Vec2 anchor) -> Joint& {
                                                          auto& pin = cap.Add<HingeJoint>();
                                                          pin.Connect(bar, anchor);
                                                          return pin;
                                                        }),
                                                    far(40, [](Object& cap, Body& bar, Vec2 anchor) -> Joint& {
                                                      auto& weld = cap.Add<FixedJoint>();
                                                      weld.Connect(bar, anchor);
                                                      return weld;
                                                    })};
  float fastest = 0;
  for (int step = 0; step < 3000; ++step) {
    Steps(1);
    // The highest speed of the whole minute is kept, since a short fling could have settled by the
    // end.
    for (const auto& [cap, joint] : cases) fastest = std::max(fastest, Length(cap->Velocity()));
  }
  EXPECT_LT(fastest, 20);
  for (const auto& [cap, joint] : cases) {
    SCOPED_TRACE(cap->Position().x);
    EXPECT_LT(Distance(joint->WorldAnchor(), joint->WorldConnectedAnchor()), 0.05f);
    EXPECT_LT(Length(cap->Velocity()), 0.5f);
  }
}

TEST_F(Joints, IsInertWhileItsOtherBodyIsAwayOrGone) {
  Body &hook = Crate({0, 0}), &weight = Crate({0, -2});
  hook.SetType(BodyType::Static);
  auto& rod = weight.Owner().Add<DistanceJoint>();
  rod.Connect(hook);
  Wait(1);
  hook.Owner().SetActive(false);
  Steps(10);
  // Ten steps of free fall cover about 0.2, enough to tell falling from hanging.
  EXPECT_LT(weight.Position().y, -2.1f);
  hook.Owner().SetActive(true);
  Wait(1);
  // Once the hook is back, the rod pulls the weight up to its old length of 2 instead of taking on
  // the new distance.
  EXPECT_NEAR(weight.Position().y, -2, 0.01f);
  hook.Owner().Destroy();
  // The joint outlives the body it was connected to and reads as unconnected at once, before any
  // step.
  EXPECT_EQ(rod.ConnectedBody(), nullptr);
  Wait(1);
  EXPECT_LT(weight.Position().y, -6);
}

TEST_F(Joints, JoinedBodiesCollideOnlyWhenAllowedOrParted) {
  SwitchOffGravity();
  // The crates overlap by 0.2, so whether they touch depends on the joint alone.
  Body &a = Crate({0, 0}), &b = Crate({0.8f, 0});
  auto& joint = a.Owner().Add<HingeJoint>();
  joint.Connect(b);
  const auto touch = [&] {
    Steps(2);
    return a.IsTouchingAnything();
  };
  EXPECT_FALSE(touch());
  joint.SetCollisionEnabled(true);
  EXPECT_TRUE(touch());
  joint.SetCollisionEnabled(false);
  EXPECT_FALSE(touch());
  // Gives the pair time to settle, so that removing the joint must bring the contact back by
  // itself.
  Wait(1);
  joint.Remove();
  EXPECT_TRUE(touch());
}

}  // namespace
}  // namespace kavit
