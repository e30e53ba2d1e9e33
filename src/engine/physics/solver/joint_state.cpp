/*
 * Keeps the solver's joint in step with its component. MarkDirty queues the state, and Refresh
 * works out the wanted frame, remakes the joint if that differs from the built one, and tunes it.
 * Automatic anchors and rest angles come from the poses at the first configuration, and are taken
 * again only after certain changes of scale.
 */
#include "engine/physics/solver/joint_state.h"

#include "engine/physics/solver/solver.h"
#include "engine/scene/object.h"

namespace kavit {
namespace {

float Handedness(const Object& object) { return object.WorldPose().Mirrored() ? -1 : 1; }

/// A far anchor spreads out the body's mass, so a joint that comes or goes there has it weighed again.
void NoteLevers(const JointFrame& frame) {
  // The ground has no BodyState behind its user data, so it is passed over.
  for (const auto& [body, anchor] :
       {std::pair(frame.own, frame.anchor), std::pair(frame.connected, frame.connectedAnchor)})
    if (body->GetUserData().pointer)
      BodyState::Of(*body).NoteJointLever(Distance(anchor, FromSolver(body->GetLocalCenter())));
}

}  // namespace

void JointFrame::WindNear(float degrees) {
  // With bodies 725 degrees apart, a rest angle of 0 and `degrees` 0, two turns are added: the
  // rest angle becomes 720 and the joint reads 5.
  restAngle += 360 * std::round((Degrees(connected->GetAngle() - own->GetAngle()) - restAngle - degrees) / 360);
}

void JointState::MarkDirty() {
  // The flag is set only along with the queueing, so a joint that is not running is not left
  // marked but unlisted.
  if (component.Running() && solver && !std::exchange(dirty, true)) solver->dirtyJoints.push_back(component);
}

Pose JointState::OwnPose() const { return component.Owner().SolverPose(); }
Pose JointState::ConnectedPose() const { return connected ? connected->Owner().SolverPose() : Pose{}; }
Vec2 JointState::PointUnderAnchor() const {
  return ConnectedPose().InverseTransformPoint(OwnPose().TransformPoint(anchor));
}
// The angle is stored as if unmirrored: 30 reads as -30 once the whole group is mirrored.
float JointState::RestAngle() const { return unmirroredRestAngle * Handedness(component.Owner()); }

void JointState::Configure() {
  const Pose own = OwnPose(), other = ConnectedPose();
  // A flattened body has no inverse to place the anchor with. A joint not yet configured stays
  // unbuilt until the scale recovers.
  if (other.scale.x == 0 || other.scale.y == 0) return;
  // A group that is resized or mirrored as a whole keeps its joints as they are. When only one side is, what was taken
  // no longer fits, and holding on to it would fling the bodies about.
  const Vec2 ratio = own.scale / other.scale;
  if (configured && Distance(ratio, scaleRatio) <= 1e-3f * Length(ratio)) return;
  if (autoAnchor) connectedAnchor = PointUnderAnchor();
  // Resizing one side moves the anchor but keeps the rest angle; only a flip of one side takes it
  // anew.
  if (autoRestAngle && (!configured || glm::sign(ratio) != glm::sign(scaleRatio)))
    unmirroredRestAngle = (other.angle - own.angle) * Handedness(component.Owner());
  scaleRatio = ratio;
  if (!configured) component.Configure();
  configured = true;
}

std::optional<JointFrame> JointState::WantedFrame() {
  const Body *own = component.AttachedBody(), *other = component.ConnectedBody();
  // Without `toWorld`, a missing connected body means no joint, rather than one to the ground.
  if (!component.Running() || !own || own == other || (!other && !toWorld)) return {};
  Configure();
  JointFrame wanted{.own = BodyState::Of(*own).body,
                    .connected = other ? BodyState::Of(*other).body : solver->ground,
                    .anchor = anchor * own->Owner().WorldScale(),
                    .connectedAnchor = connectedAnchor * (other ? other->Owner().WorldScale() : Vec2(1)),
                    .restAngle = RestAngle(),
                    .collide = collide};
  if (!configured || !wanted.own || !wanted.connected || !Accept(component, "joint anchor", wanted.anchor, kFarthest) ||
      !Accept(component, "joint anchor", wanted.connectedAnchor, kFarthest))
    return {};
  component.Complete(wanted);
  return wanted;
}

void JointState::Refresh() {
  dirty = false;
  const std::optional<JointFrame> wanted = WantedFrame();
  // Unbuild still needs the old frame, to rouse and weigh the bodies it joined, so the new one is
  // stored afterwards.
  if (wanted != frame) Unbuild();
  if (!wanted) return;
  if (!joint) {
    frame = *wanted;
    joint = component.Build(frame);
    joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    NoteLevers(frame);
  }
  component.Tune(*joint);
  Rouse(*frame.own);
  Rouse(*frame.connected);
  solver->disturbed = true;
}

void JointState::Unbuild() {
  if (!joint) return;
  solver->world.DestroyJoint(std::exchange(joint, nullptr));
  NoteLevers(frame);
  Rouse(*frame.own);
  Rouse(*frame.connected);
  // The joint kept its two bodies from colliding, so their pairs must be offered to the filter
  // again.
  if (!frame.collide) solver->Refilter(*frame.own);
}

void JointState::ListAsBreakable(bool listed) {
  std::vector<JointState*>& breakable = solver->breakable;
  if (listed == (breakableSlot >= 0)) return;
  if (listed) {
    breakableSlot = int32_t(breakable.size());
    breakable.push_back(this);
    return;
  }
  // The last entry fills the gap. If this is the last entry itself, it is moved onto itself, so
  // its slot is cleared only at the end.
  breakable[breakableSlot] = breakable.back();
  breakable[breakableSlot]->breakableSlot = breakableSlot;
  breakable.pop_back();
  breakableSlot = -1;
}

bool JointState::IsOverloaded() const {
  if (!joint) return false;
  const float force = component.BreakForce(), torque = component.BreakTorque();
  return (force != kUnbreakable && Length(component.ReactionForce()) > force) ||
         (torque != kUnbreakable && std::abs(component.ReactionTorque()) > torque);
}

}  // namespace kavit
