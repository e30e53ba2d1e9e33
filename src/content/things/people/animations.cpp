#include "content/things/people/animations.h"

#include <span>

#include "engine/animation/animator.h"
#include "people/animation_controller.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "people/person_parts.h"

namespace kavit {
namespace {

// What a person cannot stay upright through.
constexpr float kShove = 3;        ///< The speed of the head against the feet.
constexpr float kToppling = 0.3f;  ///< The lean.
constexpr float kFlying = 10;      ///< The speed of the feet.
constexpr float kLanded = 3;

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
constexpr FigurePose kSquatting{0, 0, 8, 16, 120, 20, 10, 114, 16, 10, -10, 5, 0, 20};
constexpr FigurePose kSitting{0, 0, 8, 18, 120, 66, 70, 104, 84, 96, 20, 62, 30, 75};
constexpr FigurePose kReachingForward{15, 0, 4, 8, 25, -10, 0, 10, -15, 0, 70, 120, 90, 130};
constexpr FigurePose kReelingBack{-20, 0, 8, 14, 45, -15, 10, 30, -25, 0, 70, 110, -20, 30};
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

struct Clip {
  std::string name;
  float seconds;
  std::vector<FigurePose> poses;  ///< Spread evenly over the clip.
  Firmness firmness;
  Curve support{{0, 1}};  ///< `Head::support`.
  /// Degrees by which each part of the trunk aims past the next. That never adds up, so the whole body keeps turning:
  /// backwards if it is positive.
  Curve tumble{{0, 0}};
};

/// The part that a pose is measured from. Those of the trunk follow each other in a ring: if all followed one, a twitch
/// of that one would throw the whole person on their back.
int LeaderOf(int part) {
  if (part == kUpperBody) return kMiddleBody;
  if (part == kMiddleBody) return kLowerBody;
  return part >= kThighFront && part <= kFootBack ? kMiddleBody : kUpperBody;
}

float RestRotation(const FigurePose& pose, int part) { return pose[part] - pose[LeaderOf(part)]; }

AnimationClip& AddClip(const AnimationController& controller, const Clip& clip) {
  const auto& parts = controller.Owner().Require<HumanSaveLinks>().humanControllers;
  AnimationClip& added = controller.animator->AddState(clip.name, clip.seconds).BlendIn(0.25f);
  for (int i = 0; i < kBodyPartCount; ++i) {
    const bool isTrunk = i >= kUpperBody && i <= kLowerBody;
    Curve angles;
    angles.keys.reserve(clip.poses.size());
    for (size_t key = 0; key < clip.poses.size(); ++key) {
      const float time = clip.seconds * float(key) / std::max(float(clip.poses.size() - 1), 1.0f);
      angles.keys.push_back({time, RestRotation(clip.poses[key], i) + (isTrunk ? clip.tumble.At(time) : 0)});
    }
    added.Field(*parts[i], &HumanController::restRotation, std::move(angles));
    added.Field(*parts[i], &HumanController::force, {{0, clip.firmness.Of(i)}});
  }
  return added.Field(controller.head->Owner().Require<Head>(), &Head::support, clip.support);
}

constexpr Firmness kAtEase{10, 10, 8}, kStriding{14, 20, 12}, kYielding{8, 6, 10};

void AddClips(const AnimationController& controller) {
  const auto add = [&](const Clip& clip) -> AnimationClip& { return AddClip(controller, clip); };
  const std::vector<FigurePose> stride = Alternating(kStride), flail = Alternating(kFlail);
  add({"Idle", 0.3f, {kStanding}, kAtEase});
  add({"Walk", 0.7f, stride, kStriding}).BlendIn(0.1f).Then("Idle");
  add({"WalkBackward", 0.7f, Reversed(stride), kStriding}).BlendIn(0.1f).Then("Idle");
  add({"WalkPermanently", 1.15f, stride, kStriding, {{0, 0.9f}}}).Loop();

  // The head lets go in "Sit", so the legs fold first while it still holds the body up.
  add({"SitDown", 2.8f, {kStanding, kCrouching, kSquatting, kSitting, kSitting, kSitting}, {14, 9, 8}}).Then("Sit");
  add({.name = "Sit", .seconds = 0.3f, .poses = {kSitting}, .firmness = {20, 6, 10}, .tumble = {{0, -1.5f}}});

  // A dead weight that drops from standing height is badly hurt, so the living still brake their fall.
  const auto fall = [&](std::string name, const FigurePose& pose, float tumble, std::string rise) {
    add({std::move(name), 2, {pose, pose}, kYielding, {{0, 0}}, {{0, tumble}, {2, 0}}})
        .BlendIn(0.1f)
        .Then(std::move(rise));
  };
  fall("FallForward", kReachingForward, -18, "RiseFromFront");
  fall("FallBackward", kReelingBack, 16, "RiseFromBack");
  add({"Flung", 0.6f, flail, {10, 6, 10}, {{0, 0}}, {{0, 4}}}).Loop();
  add({"GetUp", 2.5f, {kStanding}, kAtEase, {{0, 0.85f}, {2.5f, 1}}}).BlendIn(0.4f).Then("Idle");
  // From the floor, the legs are drawn in under the body and then straighten.
  add({"RiseFromFront",
       2.5f,
       {kSquatting, kSquatting, kCrouching, kStanding, kStanding},
       kAtEase,
       {{0, 0.6f}, {0.8f, 0.9f}, {2.5f, 1}}})
      .BlendIn(0.4f)
      .Then("Idle");
  add({"RiseFromBack", 3, {kReelingBack, kCrouching, kSquatting, kCrouching, kStanding, kStanding}, kAtEase})
      .Then("Idle");

  add({.name = "Panic", .seconds = 0.6f, .poses = flail, .firmness = {10, 10, 12}, .tumble = {{0, -2}}}).Loop();
  add({"Drowning", 1.1f, Alternating(kTreadWater), {8, 8, 10}}).Loop();
}

void AddTransitions(Animator& animator) {
  using namespace person_animation;
  const auto within = [](std::string_view parameter, float least, float most) {
    return Animator::Condition{std::string(parameter), least, most};
  };
  const auto is = [&](std::string_view parameter, float value = 1) { return within(parameter, value, value); };
  const auto isNot = [&](std::string_view parameter) { return is(parameter, 0); };
  const auto above = [&](std::string_view parameter, float least) { return within(parameter, least, INFINITY); };
  const auto below = [&](std::string_view parameter, float most) { return within(parameter, -INFINITY, most); };
  const auto add = [&](std::initializer_list<Animator::Transition> transitions) {
    for (const Animator::Transition& transition : transitions) animator.AddTransition(transition);
  };

  add({
      {.to = "Drowning", .when = {is(kIsDrowning)}},
      {.to = "Panic", .when = {is(kIsOnFire), isNot(kIsDrowning)}},
      {"Drowning", "GetUp", {isNot(kIsDrowning)}},
      {"Panic", "GetUp", {isNot(kIsOnFire)}},
      {"Flung", "GetUp", {below(kVelocity, kLanded)}, true},
      {"Flung", "GetUp", {is(kIsRestrained)}},
      {"Sit", "Sit", {is(kSit)}},
      {"Sit", "GetUp", {is(kStopAnimation)}},
      {"Sit", "GetUp", {is(kWalkPermanently)}},
      {.to = "SitDown", .when = {is(kSit)}},
      {.to = "WalkPermanently", .when = {is(kWalkPermanently)}},
      {.to = "Idle", .when = {is(kStopAnimation)}},
      {"Idle", "Idle", {is(kStopAnimation)}},
      {"Idle", "SitDown", {is(kOrder, AnimationController::Sit)}},
      {"Idle", "WalkPermanently", {is(kOrder, AnimationController::Walk)}},
  });
  for (const char* upright : {"Idle", "Walk", "WalkBackward", "WalkPermanently"}) {
    add({
        {upright, "FallForward", {above(kSway, kShove), isNot(kIsRestrained)}},
        {upright, "FallBackward", {below(kSway, -kShove), isNot(kIsRestrained)}},
        {upright, "FallForward", {above(kAngle, kToppling), isNot(kIsRestrained)}},
        {upright, "FallBackward", {below(kAngle, -kToppling), isNot(kIsRestrained)}},
        {upright, "Flung", {above(kVelocity, kFlying), isNot(kIsRestrained)}},
    });
  }
  add({{"Idle", "Walk", {is(kWalk)}}, {"Idle", "WalkBackward", {is(kWalkBackward)}}});
}

}  // namespace

void AddAnimations(AnimationController& controller, const HumanSaveLinks& links) {
  controller.animator = controller.Owner().Add<Animator>();
  controller.walk = "Walk";
  controller.panic = "Panic";
  for (int i = 0; i < kBodyPartCount; ++i) {
    HumanController& part = *links.humanControllers[i];
    part.mainObj = links.humanControllers[LeaderOf(i)];
    part.restRotation = RestRotation(kStanding, i);
    part.force = kAtEase.Of(i);
  }
  AddClips(controller);
  AddTransitions(*controller.animator);
}

}  // namespace kavit
