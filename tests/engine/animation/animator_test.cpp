/*
 * Runs an animator through clips, transitions and parameters and reads the outcome from a plain
 * float on another object. The fixture adds "Idle" before anything else, and the tests rely on it
 * as the state to start from. Time passes only in whole frames, so blended values are compared
 * with a tolerance.
 */
#include "engine/animation/animator.h"

#include "engine/engine_test.h"

namespace kavit {
namespace {

struct Limb final : Component {
  float angle = 0;
};

class Animation : public EngineTest {
 protected:
  Animation() { animator.AddState("Idle"); }

  Animator& animator = scene.Create().Add<Animator>();
  Limb& limb = scene.Create().Add<Limb>();
};

TEST_F(Animation, ATriggerPlaysAClipOnceWithItsEventsInOrder) {
  std::string events;
  // The events are added in reverse, the one at 1 before the one at 0, so "start end" shows that
  // time decides their order.
  animator.AddState("Swing", 1)
      .Field(limb, &Limb::angle, {{0, 0}, {1, 90}})
      .At(1, limb, [&] { events += "end"; })
      .At(0, limb, [&] { events += "start "; })
      .Then("Idle");
  animator.AddTransition({.from = "Idle", .to = "Swing", .when = {Triggered("Go")}});
  animator.SetTrigger("Go");
  Wait(0.5f);
  EXPECT_NEAR(limb.angle, 45, 0.1f);
  Wait(3);
  EXPECT_EQ(limb.angle, 90);
  EXPECT_EQ(events, "start end");
  EXPECT_TRUE(animator.IsIn("Idle"));
}

TEST_F(Animation, ALoopBlendsInAndOutlivesItsTarget) {
  int rounds = 0;
  animator.AddState("Walk", 0.5f).Loop().BlendIn(1).Field(limb, &Limb::angle, {{0, 10}}).At(0.25f, animator, [&] {
    ++rounds;
  });
  animator.AddTransition({.to = "Walk", .when = {IsTrue("Walking")}});
  animator.AddTransition({.from = "Walk", .to = "Idle", .when = {IsFalse("Walking")}});
  limb.angle = 30;
  animator.SetBool("Walking", true);
  Wait(0.5f);
  // Half of the one-second blend has passed, so the angle is midway between 30 and 10.
  EXPECT_NEAR(limb.angle, 20, 0.1f);
  limb.Owner().Destroy();
  Wait(1.5f);
  animator.SetBool("Walking", false);
  Wait(2);
  // The events hang on the animator, so they go on without the limb: 0.5 s and 1.5 s of walking
  // make four loops of 0.5 s.
  EXPECT_EQ(rounds, 4);
}

TEST_F(Animation, AParameterKeptByAHandleIsFoundAgainInAnotherAnimator) {
  Animator& other = scene.Create().Add<Animator>();
  other.AddState("Idle");
  other.SetFloat("Lean", 5);
  animator.AddState("Run");
  animator.AddTransition({.to = "Run", .when = {IsTrue("Speed")}});
  Wait(0.1f);

  AnimatorParameter speed("Speed");
  speed.Set(animator, true);
  speed.Set(other, 2.0f);
  Wait(0.1f);
  EXPECT_TRUE(animator.IsIn("Run"));
  EXPECT_EQ(speed.Get(animator), 1);
  EXPECT_EQ(other.GetFloat("Speed"), 2);
  EXPECT_EQ(other.GetFloat("Lean"), 5);
}

}  // namespace
}  // namespace kavit
