#pragma once

#include <vector>

#include "engine/math/pose.h"
#include "engine/scene/ref.h"

namespace kavit {

class Clock;
class Object;

/// Shows what moved in the last physics step part of the way there, so that slow motion is smooth. What lies still
/// costs nothing.
class StepSmoothing {
 public:
  explicit StepSmoothing(const Clock& clock) : clock(clock) {}

  /// Puts everything where the last step left it.
  void BeginStep();
  /// Once a frame, after its steps.
  void Show();

  /// The object is about to be moved in a step.
  void Track(Object& object);
  /// Code is about to give the object that world pose.
  void NoteWrite(Object& object, const Pose& pose);
  /// Its angle is about to lose whole turns, which no frame is to show.
  void Unwind(const Object& object, float degrees);
  void Forget(Object& object);
  Pose LatestPose(const Object& object) const;
  float LatestAngle(const Object& object) const;

 private:
  struct Stop {
    Vec2 position;
    float angle;
    Vec2 right;
  };
  struct Motion {
    Object* object;  ///< Null once forgotten.
    Stop from, to;
  };

  static Stop StopOf(const Object& object);
  /// Notes where each object stands and shows it there. Returns false, with every object back where it stood, if one
  /// of them calls for the notes to be taken first.
  template <class ShowOne>
  bool NoteAndShow(const ShowOne& show);
  void Clear();

  const Clock& clock;
  std::vector<Motion> motions;
  bool showing = false;  ///< Objects hold in-between poses, and `to` the true ones.
};

}  // namespace kavit
