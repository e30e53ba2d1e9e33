/*
 * Turns an object's joints into plain records and makes them again from such records. RecordJoints
 * fills the lists of one SaveObject in three passes, naming objects by the numbers of a
 * SaveNumbering, so the objects of the save must have been added to it beforehand. Loading is
 * split in two: RestoreOwnJoints adjusts joints that the fresh object already has, while
 * RestoreConstraint builds one new joint and needs its ends made and placed first. A record that
 * fails its checks is passed over or refused, without an exception from this code.
 */
#include "saves/scene/joint_state.h"

#include <algorithm>

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "input/joints/constraint_controller.h"
#include "machines/simple/ranger.h"
#include "machines/wiring/mechanic.h"
#include "saves/scene/save_limits.h"
#include "saves/scene/save_numbering.h"

namespace kavit {
namespace {

constexpr int kFirstVersionWithWireIds = 2;
constexpr float kWidestHingeLimit = 720;

// Joints to the world end on this one shared body, so comparing an end with its address tells
// whether a constraint goes to the world.
Object& WorldAnchor() { return *GlobalSetting::Instance().defaultConstraintBody; }

/// A file gives the far end of a rope to the world from its first object: along the world's axes, but mirrored with it.
Vec2 WithFacing(Vec2 offset, const Object& first) { return {offset.x * first.Facing(), offset.y}; }

// Collects the indices on the way up, then reverses them. A root gives an empty path; an object
// with index 2, whose parent has index 0 below a root, gives {0, 2}.
std::vector<int> PathFromRoot(const Object& object) {
  std::vector<int> path;
  for (const Object* step = &object; step->Parent(); step = step->Parent()) path.push_back(step->SiblingIndex());
  std::ranges::reverse(path);
  return path;
}

// A joint is named by its place in `joints`, so a destroyed one keeps its slot and is listed as
// broken. Intact joints of other kinds than these two leave no record.
void RecordOwnJoints(const Properties& properties, SaveObject& record) {
  for (int i = 0; i < std::ssize(properties.joints); ++i) {
    const Joint* joint = properties.joints[i];
    if (!joint || joint->Destroyed()) {
      record.brokenJoints.push_back(i);
    } else if (const auto* hinge = joint->As<HingeJoint>()) {
      const Vec2 limits = hinge->UseLimits() ? Vec2(hinge->LowerLimit(), hinge->UpperLimit()) : Vec2(0);
      record.hingeJoints.push_back({i, limits, hinge->UseLimits()});
    } else if (const auto* link = joint->As<DistanceJoint>()) {
      record.distJoints.push_back({i, link->Distance()});
    }
  }
}

void RecordConstraints(const Properties& properties, const SaveNumbering& numbering, SaveObject& record) {
  const Object& first = properties.Owner();
  for (const Constraint& made : properties.constraints) {
    const bool toWorld = made.endObject == &WorldAnchor();
    const int end = toWorld ? kWorldNumber : numbering.NumberOf(made.endObject);
    // Drops a constraint whose far end lies outside the save, or that has neither a joint nor a
    // wire connection.
    if (end == kNoObjectNumber || (!made.joint && !made.mechCon)) continue;

    Vec2 endPoint = made.endPoint;
    // With the first object at (10, 0) facing -1 and the anchor point at (13, 2), the offset (3,
    // 2) is stored as (-3, 2). RestoreConstraint applies the same facing again to undo this.
    if (toWorld && HasLength(made.constraintId))
      endPoint = WithFacing(WorldAnchor().TransformPoint(made.joint->ConnectedAnchor()) - first.Position(), first);
    record.constraints.push_back({
        .constraintId = int(made.constraintId),
        .startPoint = {made.startPoint, 0},
        .endPoint = {endPoint, 0},
        .mechCon = made.mechCon ? SavedConnection{made.mechCon->inputID, made.mechCon->outputID} : SavedConnection{},
        .distance = made.distance,
        .startObjectId = numbering.NumberOf(&first),
        .endObjectId = end,
    });
  }
}

// A pair is kept as two indices, each counted among the colliders of its own object, plus the path
// to the other object. It is dropped if the other collider is gone or its object has no number.
void RecordIgnores(const Properties& properties, const SaveNumbering& numbering, SaveObject& record) {
  for (const CollidersPair& pair : properties.collidersPairs) {
    if (!pair.otherCollider) continue;
    const Object& other = pair.otherCollider->Owner();
    if (numbering.NumberOf(&other) == kNoObjectNumber) continue;
    record.collisionIgnores.push_back({IndexOf(properties.Owner().GetAll<Collider>(), pair.collider.Ptr()),
                                       IndexOf(other.GetAll<Collider>(), pair.otherCollider.Ptr()),
                                       PathFromRoot(other)});
  }
}

// The index comes from the file, so its range is checked before the slot is read. An empty slot or
// a joint of another kind gives null as well, and the callers then skip that record.
template <class Kind>
Kind* OwnJoint(const Properties& properties, int index) {
  const Joint* joint = index >= 0 && index < std::ssize(properties.joints) ? properties.joints[index].Ptr() : nullptr;
  Kind* found = joint ? joint->As<Kind>() : nullptr;
  if (!found) Log::Warning("The save names a joint {} that {} does not have", index, properties.Owner().name);
  return found;
}

/// Null unless both are machines that have that output and input.
std::shared_ptr<MechanicConnection> Connection(SavedConnection ids, const Object& from, const Object* to, int version) {
  auto* sender = from.Get<Mechanic>();
  auto* receiver = to ? to->Get<Mechanic>() : nullptr;
  if (!sender || !receiver) return nullptr;
  // Ids of older records are not used: the output is 1 for a Ranger and 0 for other machines, and
  // the input keeps its default.
  if (version < kFirstVersionWithWireIds) ids = {.outputID = from.Get<Ranger>() ? 1 : 0};
  // The ids index these arrays, so a receiver with two inputs accepts 0 and 1 but not 2.
  if (ids.inputID < 0 || ids.inputID >= std::ssize(receiver->inputData)) return nullptr;
  if (ids.outputID < 0 || ids.outputID >= std::ssize(sender->outputData)) return nullptr;
  return std::make_shared<MechanicConnection>(MechanicConnection{ids.inputID, receiver, ids.outputID, sender});
}

}  // namespace

// The passes only append, so a second call on the same record would double its entries.
void RecordJoints(const Properties& properties, const SaveNumbering& numbering, SaveObject& record) {
  RecordOwnJoints(properties, record);
  RecordConstraints(properties, numbering, record);
  RecordIgnores(properties, numbering, record);
}

void RestoreOwnJoints(Properties& properties, const SaveObject& record) {
  for (const HingeJointSaveData& saved : record.hingeJoints) {
    auto* hinge = OwnJoint<HingeJoint>(properties, saved.index);
    if (!hinge) continue;
    const Vec2 limits = glm::clamp(saved.limits, -kWidestHingeLimit, kWidestHingeLimit);
    // A hinge saved without limits carries 0, 0 as a filler; writing that would overwrite the
    // limits of the template.
    if (saved.useLimits) hinge->SetLimits(limits.x, limits.y);
    hinge->SetUseLimits(saved.useLimits);
  }
  for (const DistJointSaveData& saved : record.distJoints)
    if (auto* link = OwnJoint<DistanceJoint>(properties, saved.index))
      link->SetDistance(Clamp(saved.dist, 0, kSaveReach));
  // Breaks come last, so no joint is removed before the loops above have looked up theirs. Asking
  // for the base type accepts a joint of whatever kind.
  for (const int index : record.brokenJoints)
    if (auto* joint = OwnJoint<Joint>(properties, index)) joint->Remove();
}

// These checks all come before AddConstraint, so a record that they refuse leaves both objects
// untouched.
bool RestoreConstraint(const SavedConstraint& record, Object& first, Object* second, GroupPlace place, int version) {
  JointOrder order{.kind = JointKind(record.constraintId),
                   .first = first,
                   .second = second,
                   .startPoint = record.startPoint,
                   .endPoint = record.endPoint,
                   .distance = record.distance};
  if (!Joins(order.kind) || second == &first) return false;
  if (!IsWithinReach(order.startPoint) || !IsWithinReach(order.endPoint)) return false;
  // The sign needs its own test because IsWithinReach looks at the absolute value: -5 would pass
  // it. NaN fails the reach test, as comparisons with it are false.
  if (record.distance < 0 || !IsWithinReach(record.distance)) return false;

  if (order.kind == JointKind::Wire) {
    order.connection = Connection(record.mechCon, first, second, version);
    if (!order.connection) return false;
  } else if (!second && HasLength(order.kind)) {
    // With `first` at (10, 0) facing -1, an end of (-3, 2) lies at (13, 2) in the group. A flipped
    // group makes that (-13, 2), and a place of (100, 5) puts it at (87, 7) in the world. The
    // addition is what must be added to `endPoint` to reach that point in the anchor's own space.
    Vec2 inGroup = first.Position() + WithFacing(order.endPoint, first);
    if (place.isFlipped) inGroup.x = -inGroup.x;
    order.positionAddition = WorldAnchor().InverseTransformPoint(place.position + inGroup) - order.endPoint;
  }
  if (!Service<ConstraintController>().AddConstraint(order)) return false;

  // Runs only once the joint has been made. A joint to the world has a null `second`, which is
  // passed over, as is an end without Properties.
  for (const Object* end : {second, &first})
    if (auto* properties = end ? end->Get<Properties>() : nullptr) properties->PasteCollisions();
  return true;
}

}  // namespace kavit
