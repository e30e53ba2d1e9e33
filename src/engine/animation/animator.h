#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace kavit {

/// A state machine of clips. It begins in the first state, and again each time that it is enabled. A state that has
/// reached its end writes nothing more.
///
///     animator.AddState("Idle");
///     animator.AddState("Shoot", 0.2f).LocalX(slide, {{0, 0}, {0.05f, -0.04f}, {0.2f, 0}}).Then("Idle");
///     animator.AddTransition({.from = "Idle", .to = "Shoot", .when = {IsTrue("Shoot")}});
class Animator final : public Component {
 public:
  /// Holds while the parameter lies between the limits. A trigger or true is 1; what was never set is 0.
  struct Condition {
    std::string parameter;
    float atLeast, atMost;
  };
  struct Transition {
    std::string from;  ///< Empty: from any other state.
    std::string to;
    std::vector<Condition> when;  ///< All must hold. Triggers among them are used up.
    bool atEnd = false;           ///< Only once the clip has played through.
  };

  TimeBase time = TimeBase::Game;
  float speed = 1;

  AnimationClip& AddState(std::string name, float length = 0);
  /// Tried in the order added, one a frame.
  void AddTransition(Transition transition);

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name) { SetBool(name, false); }

  /// Where the parameter of that name lies, which stays so for the animator's life; it is added if need be.
  size_t ParameterIndex(std::string_view name) { return size_t(&ParameterNamed(name) - parameters.data()); }
  void SetFloatAt(size_t index, float value) { mayLeave |= std::exchange(parameters[index].value, value) != value; }
  float GetFloatAt(size_t index) const { return parameters[index].value; }

  /// Goes to the start of that state, whatever the transitions say.
  void Play(std::string_view state);
  /// Null when there are no states.
  const AnimationClip* Current() const { return states.empty() ? nullptr : &states[current]; }
  bool IsIn(std::string_view state) const { return Current() && Current()->name == state; }

 private:
  struct Parameter {
    std::string name;
    float value = 0;
    bool trigger = false;
  };

  void OnEnable() override { Enter(0); }
  void Animate() override;
  Parameter& ParameterNamed(std::string_view name);
  void Enter(size_t state);
  void TakeTransition();
  void Advance(float seconds);

  std::deque<AnimationClip> states;
  std::vector<Transition> transitions;
  std::vector<Parameter> parameters;
  size_t current = 0, nextEvent = 0;
  uint32_t entries = 0;
  float clipTime = 0, stateTime = 0;
  bool begun = false, finished = false;
  bool mayLeave = true;  ///< Something changed since the transitions were last tried.
};

/// A parameter that a caller reads or sets every frame: it is looked up by name once for each animator.
class AnimatorParameter {
 public:
  explicit AnimatorParameter(std::string_view name) : name(name) {}

  void Set(Animator& animator, float value) { animator.SetFloatAt(IndexIn(animator), value); }
  void Set(Animator& animator, bool value) { Set(animator, value ? 1.0f : 0.0f); }
  float Get(Animator& animator) { return animator.GetFloatAt(IndexIn(animator)); }

 private:
  size_t IndexIn(Animator& animator) {
    if (foundIn.Ptr() != &animator) index = (foundIn = animator, animator.ParameterIndex(name));
    return index;
  }

  std::string_view name;
  Ref<Animator> foundIn;
  size_t index = 0;
};

inline Animator::Condition IsTrue(std::string parameter) { return {std::move(parameter), 1, 1}; }
inline Animator::Condition IsFalse(std::string parameter) { return {std::move(parameter), 0, 0}; }
inline Animator::Condition Triggered(std::string parameter) { return IsTrue(std::move(parameter)); }

}  // namespace kavit
