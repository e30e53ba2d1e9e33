#include "engine/scene/step_smoothing.h"

#include "engine/scene/object.h"
#include "engine/scene/prefetch.h"
#include "engine/time/clock.h"

namespace kavit {
namespace {

template <class Motions, class Visit>
void ForEachMotion(Motions& motions, Visit visit) {
  for (size_t i = 0; i < motions.size(); ++i) {
    if (i + kFarAhead < motions.size()) Prefetch(motions[i + kFarAhead].object, 5);
    if (motions[i].object) visit(*motions[i].object, motions[i]);
  }
}

}  // namespace

StepSmoothing::Stop StepSmoothing::StopOf(const Object& object) {
  const Pose& world = object.WorldPose();
  return {world.position, world.angle, world.right};
}

// Each object is visited once, as a crowd's do not stay in the cache from one walk to the next.
void StepSmoothing::BeginStep() {
  if (!std::exchange(showing, false)) return Clear();
  ForEachMotion(motions, [](Object& object, const Motion& motion) {
    object.Place(motion.to.position, motion.to.angle, motion.to.right);
    object.smoothingSlot = -1;
  });
  motions.clear();
}

// Noting each true pose and showing the object part of the way there in one visit holds until an object that its parent
// carries is met: that one stands where its parent truly is, which must be noted before the parent is shown elsewhere.
template <class ShowOne>
bool StepSmoothing::NoteAndShow(const ShowOne& show) {
  for (size_t i = 0; i < motions.size(); ++i) {
    if (i + kFarAhead < motions.size()) Prefetch(motions[i + kFarAhead].object, 5);
    Object* object = motions[i].object;
    if (!object) continue;
    if (object->carried) {
      for (size_t shown = 0; shown < i; ++shown)
        if (const Motion& motion = motions[shown]; motion.object)
          motion.object->Place(motion.to.position, motion.to.angle, motion.to.right);
      return false;
    }
    motions[i].to = StopOf(*object);
    show(*object, motions[i]);
  }
  return true;
}

void StepSmoothing::Show() {
  // Objects hold the true poses until the first frame after a step has noted them.
  const bool fresh = !std::exchange(showing, true);
  if (clock.Delta(TimeBase::Game) == 0) {
    // While paused, what the player sees must be what a finger finds: the shown poses become the true ones.
    const std::vector<Motion> stopped = motions;
    Clear();
    for (const Motion& motion : stopped)
      if (motion.object) motion.object->Tell(&Component::OnMoved);
    return;
  }

  const float t = clock.StepFraction();
  const auto show = [t](Object& object, const Motion& motion) {
    const Stop &from = motion.from, &to = motion.to;
    const float angle = LerpUnclamped(from.angle, to.angle, t);
    // For the small turn of a usual step, blending the directions is as good as a sine and far cheaper.
    const bool slight = std::abs(to.angle - from.angle) < 10;
    object.Place(LerpUnclamped(from.position, to.position, t), angle,
                 slight ? Normalized(LerpUnclamped(from.right, to.right, t)) : Direction(angle));
  };
  if (!fresh) return ForEachMotion(motions, show);
  if (!NoteAndShow(show)) {
    ForEachMotion(motions, [](const Object& object, Motion& motion) { motion.to = StopOf(object); });
    ForEachMotion(motions, show);
  }
}

void StepSmoothing::Track(Object& object) {
  if (object.smoothingSlot >= 0) return;
  object.smoothingSlot = int32_t(motions.size());
  motions.push_back({&object, StopOf(object), StopOf(object)});
}

void StepSmoothing::NoteWrite(Object& object, const Pose& pose) {
  if (clock.inStep && object.smoothed) Track(object);
  if (object.smoothingSlot < 0) return;
  Motion& motion = motions[object.smoothingSlot];
  if (clock.inStep) {
    // Code may give an angle in any winding; show the short way round.
    motion.from.angle = pose.angle - DeltaAngle(motion.from.angle, pose.angle);
    return;
  }
  // Both ends shift by as much as was written, so a move that is taken back changes nothing.
  const Pose& world = object.WorldPose();
  const float turn = pose.angle - world.angle;
  for (Stop* stop : {&motion.from, &motion.to}) {
    stop->position += pose.position - world.position;
    stop->angle += turn;
    if (turn != 0) stop->right = Direction(stop->angle);
  }
}

void StepSmoothing::Unwind(const Object& object, float degrees) {
  Motion& motion = motions[object.smoothingSlot];
  motion.from.angle -= degrees;
  motion.to.angle -= degrees;
}

void StepSmoothing::Forget(Object& object) {
  if (object.smoothingSlot >= 0) motions[std::exchange(object.smoothingSlot, -1)].object = nullptr;
}

Pose StepSmoothing::LatestPose(const Object& object) const {
  const Pose& world = object.WorldPose();
  if (!showing) return world;
  const Stop& to = motions[object.smoothingSlot].to;
  return {to.position, world.z, to.angle, world.scale, to.right};
}

float StepSmoothing::LatestAngle(const Object& object) const {
  return showing ? motions[object.smoothingSlot].to.angle : object.WorldPose().angle;
}

void StepSmoothing::Clear() {
  for (const Motion& motion : motions)
    if (motion.object) motion.object->smoothingSlot = -1;
  motions.clear();
}

}  // namespace kavit
