#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace kavit {

class HumanController;
class IsOnGround;

/// The names that a person's rules and animations share.
namespace person_animation {

inline constexpr std::string_view kSit = "Sit";  ///< A trigger, and the clip that it leads to.
inline constexpr std::string_view kWalkPermanently = "WalkPermanently";
inline constexpr std::string_view kStopAnimation = "StopAnimation";
inline constexpr std::string_view kWalk = "Walk";
inline constexpr std::string_view kWalkBackward = "WalkBackward";
inline constexpr std::string_view kIsOnFire = "IsOnFire";
inline constexpr std::string_view kIsDrowning = "IsDrowning";
inline constexpr std::string_view kVelocity = "Velocity";
inline constexpr std::string_view kIsRestrained = "IsRestrained";  ///< Dragged, seated or frozen: it cannot stumble.
inline constexpr std::string_view kAngle = "Angle";                ///< How far the head is ahead of the hips.
inline constexpr std::string_view kSway = "Sway";                  ///< How fast the head moves ahead of the feet.
inline constexpr std::string_view kOrder = "Order";                ///< `animationIndex`, to go back to after a fall.

}  // namespace person_animation

/// On a person's root: tells the animator how the body leans, so that it steps to catch itself. Removes the root once
/// the last part is gone.
class AnimationController final : public Component {
 public:
  /// What the player told the person to do. Saves hold the number.
  enum Order { None = 0, Sit = 1, Walk = 2 };

  Ref<Animator> animator;
  Ref<IsOnGround> grounded, grounded2;  ///< The feet.
  Ref<HumanController> head, lowerBody;
  std::string panic, walk;      ///< The names of those clips.
  std::string animationName;    ///< A trigger to fire at the start.
  bool animationDebug = false;  ///< A whole person stands firmly, whatever the clip.
  int animationIndex = None;

  /// Sets `animationIndex` and fires its trigger. An unknown number stops the person.
  void Command(int order);
  /// Without one, the person is limp.
  bool HasClip() const;
  /// What the animator plays, or null.
  const AnimationClip* Clip() const;
  bool IsPlaying(std::string_view clip) const;

 private:
  void OnStart() override;
  void Update() override;
  void ReportFeet();
  void ReportLean();
  bool IsRestrained();

  // Reported at every frame, so found once.
  AnimatorParameter order{person_animation::kOrder}, velocity{person_animation::kVelocity},
      sway{person_animation::kSway}, angle{person_animation::kAngle}, walkAhead{person_animation::kWalk},
      walkBack{person_animation::kWalkBackward}, restrained{person_animation::kIsRestrained},
      onFire{person_animation::kIsOnFire};
};

}  // namespace kavit
