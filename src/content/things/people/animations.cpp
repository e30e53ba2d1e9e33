#include "content/things/people/animations.h"

#include <span>

#include "engine/animation/animator.h"
#include "people/animation_controller.h"
#include "people/human_controller.h"
#include "people/person_parts.h"

namespace kavit {
namespace {

/// The angles of one side's limbs at one moment. The other side does the same half a round later.
struct Side {
  float thigh, shin, foot, upperArm, forearm;
};

// clang-format off
constexpr Side kStride[]{
    { 16,  16,  14, -20,  -8},  // The heel lands,
    { 20,  -4,  -3, -14,  -3},
    {  3,  -2,  -3,   0,  14},  // the leg carries,
    {-10, -12,  -5,  14,  36},
    {-12, -33, -22,  20,  46},  // pushes off,
    { -7, -60, -44,  14,  38},
    { 26, -45, -15,   0,  18},  // and swings through.
    { 33,  -2,   5, -14,  -2},
};
constexpr FigurePose kCrouching{0, 0, 5, 12, 85, -15, 15, 75, -22, 12, 30, 60, 40, 72};
constexpr Side kFlail[]{
    { 55, -20,   0, 150, 215},
    { 15, -60, -60,  95, 190},
    {-15, -45, -60,  40, 140},
    { 25,  10,  10, 120, 140},
};
constexpr Side kTreadWater[]{
    { 40, -30, -40, 165, 180},
    { 25,  15, -10, 110, 125},
    {-10, -20, -50,  45,  75},
    { 10, -65, -80,  80, 185},
};
// clang-format on

/// `HumanController::force` for each group of parts.
struct Firmness {
  float trunk, legs, arms;

  float Of(int part) const { return part < kThighFront ? trunk : part < kUpperArmFront ? legs : arms; }
};

std::vector<FigurePose> Alternating(std::span<const Side> sides) {
  std::vector<FigurePose> poses;
  for (size_t i = 0; i <= sides.size(); ++i) {
    const Side &front = sides[i % sides.size()], &back = sides[(i + sides.size() / 2) % sides.size()];
    poses.push_back({0, 0, 0, 0, front.thigh, front.shin, front.foot, back.thigh, back.shin, back.foot, front.upperArm,
                     front.forearm, back.upperArm, back.forearm});
  }
  return poses;
}

std::vector<FigurePose> Reversed(const std::vector<FigurePose>& poses) { return {poses.rbegin(), poses.rend()}; }

}  // namespace

void AddAnimations(AnimationController& controller, const HumanSaveLinks& links) {
  auto& animator = controller.Owner().Add<Animator>();
  controller.animator = animator;
  controller.walk = "Walk";
  controller.panic = "Panic";

  // The poses are spread evenly over the clip.
  const auto clip = [&](std::string name, float seconds, const std::vector<FigurePose>& poses,
                        Firmness firmness) -> AnimationClip& {
    AnimationClip& added = animator.AddState(std::move(name), seconds).BlendIn(0.25f);
    for (int i = 0; i < kBodyPartCount; ++i) {
      Curve angles;
      for (size_t key = 0; key < poses.size(); ++key)
        angles.keys.push_back({seconds * float(key) / std::max(float(poses.size() - 1), 1.0f), poses[key][i]});
      added.Field(*links.humanControllers[i], &HumanController::restRotation, std::move(angles));
      added.Field(*links.humanControllers[i], &HumanController::force, {{0, firmness.Of(i)}});
    }
    return added;
  };

  constexpr Firmness kAtEase{10, 10, 8}, kStriding{14, 20, 12};
  for (int i = 0; i < kBodyPartCount; ++i) {
    links.humanControllers[i]->restRotation = kStanding[i];
    links.humanControllers[i]->force = kAtEase.Of(i);
  }
  const std::vector<FigurePose> stride = Alternating(kStride);
  clip("Idle", 0.3f, {kStanding}, kAtEase);
  clip("Walk", 0.7f, stride, kStriding).BlendIn(0.1f).Then("Idle");
  clip("WalkBackward", 0.7f, Reversed(stride), kStriding).BlendIn(0.1f).Then("Idle");
  clip("WalkPermanently", 1.15f, stride, kStriding).Loop();
  // The head lets go in "Sit", so the legs fold first while it still holds the body up.
  clip("SitDown", 1.8f, {kStanding, kCrouching, kSitting, kSitting}, kStriding).Then("Sit");
  clip("Sit", 0.3f, {kSitting}, kStriding);
  clip("Panic", 0.6f, Alternating(kFlail), {10, 10, 12}).Loop();
  clip("Drowning", 1.1f, Alternating(kTreadWater), {8, 8, 10}).Loop();

  using namespace person_animation;
  const auto on = [](std::string_view parameter) { return IsTrue(std::string(parameter)); };
  const auto off = [](std::string_view parameter) { return IsFalse(std::string(parameter)); };
  for (const Animator::Transition& transition : std::initializer_list<Animator::Transition>{
           {.to = "Drowning", .when = {on(kIsDrowning)}},
           {.to = "Panic", .when = {on(kIsOnFire), off(kIsDrowning)}},
           {.from = "Drowning", .to = "Idle", .when = {off(kIsDrowning)}},
           {.from = "Panic", .to = "Idle", .when = {off(kIsOnFire)}},
           {.to = "SitDown", .when = {on(kSit)}},
           {.to = "WalkPermanently", .when = {on(kWalkPermanently)}},
           {.to = "Idle", .when = {on(kStopAnimation)}},
           {.from = "Idle", .to = "Idle", .when = {on(kStopAnimation)}},
           {.from = "Idle", .to = "Walk", .when = {on(kWalk)}},
           {.from = "Idle", .to = "WalkBackward", .when = {on(kWalkBackward)}},
       })
    animator.AddTransition(transition);
}

}  // namespace kavit
