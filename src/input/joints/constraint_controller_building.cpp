/*
 * Builds a joint from an order: the physics joint or the wire, the view that shows it and the
 * record in the first object's Properties. AddConstraint settles the second object, refuses pairs
 * that cannot be joined, instantiates the view and passes it to the builder for the kind. The
 * physical builders end in Finish, which hands one joint to both the ConstraintRemover and the
 * record; wires end in Connect, which shares a MechanicConnection in the same way.
 */
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/tags.h"
#include "core/undo_behaviour.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "input/joints/constraint_controller.h"
#include "input/joints/constraint_remover.h"
#include "input/joints/views/joint_handles.h"
#include "input/joints/views/line_views.h"
#include "machines/wiring/get_input_and_output_data.h"
#include "machines/wiring/mechanic.h"
#include "ui/windows/window_manager.h"

namespace kavit {
namespace {

constexpr float kSpringFrequency = 6;
constexpr float kPinDepth = -3;
constexpr Vec2 kWorldWeldAnchor{1, 1};

float BreakForce(JointKind kind) {
  switch (kind) {
    case JointKind::BreakableRope:
    case JointKind::BreakableRod:
    case JointKind::BreakableWeld:
      return 5000;
    case JointKind::BreakablePin:
      return 10000;
    default:
      return kUnbreakable;
  }
}

bool IsWorld(const Object& object) { return &object == GlobalSetting::Instance().defaultConstraintBody; }

// Wires are settled first, so they need a Mechanic at both ends but no Body, and skip the tests
// for bounds. Those tests look at the first object alone.
bool CanJoin(JointKind kind, const Object& first, const Object& second) {
  if (kind == JointKind::Wire) return first.Get<Mechanic>() && second.Get<Mechanic>();
  return Joins(kind) && first.tag != tag::kBound && first.Root().tag != tag::kBound && first.Get<Body>() &&
         second.Get<Body>();
}

Constraint RecordOf(const JointOrder& order, Object& second) {
  return {.constraintId = order.kind, .startPoint = order.startPoint, .endPoint = order.endPoint, .endObject = second};
}

ConstraintLineRenderer& Stretch(Object& view, const JointOrder& order, Object& second, Vec2 end) {
  auto& line = view.Require<ConstraintLineRenderer>();
  line.parent1 = order.first;
  line.localPos1 = order.startPoint;
  line.parent3 = second;
  line.localPos3 = end;
  return line;
}

/// What every physical joint needs: its other body, its strength, its owner and its record.
void Finish(Joint& joint, const JointOrder& order, Object& second, Object& view, float distance = 0) {
  joint.SetConnectedBody(second.Get<Body>());
  joint.SetBreakForce(BreakForce(order.kind));
  // The remover and the record must hold the same joint, since the remover compares lifetimes to
  // find the record to erase.
  view.Require<ConstraintRemover>().joint2D = joint;
  Constraint record = RecordOf(order, second);
  record.joint = joint;
  record.distance = distance;
  ConstraintController::AddConstraintLink(order.first, std::move(record));
}

// One pointer goes to the rope, the sender and the record, as ActivationRope::OnDestroy finds the
// last two by comparing it with its own. Stretch must have set `parent1` by now.
void Connect(ActivationRope& wire, Constraint record, const std::shared_ptr<MechanicConnection>& connection) {
  wire.connection = record.mechCon = connection;
  wire.parent1->Require<Mechanic>().connections.push_back(connection);
  ConstraintController::AddConstraintLink(*wire.parent1, std::move(record));
}

}  // namespace

Object* ConstraintController::AddConstraint(const JointOrder& order) {
  const GlobalSetting& global = GlobalSetting::Instance();
  Object& second = order.second && order.second != &order.first ? *order.second : *global.defaultConstraintBody;
  // Refusal comes before anything is created, so a null result leaves no view or joint behind.
  if (!CanJoin(order.kind, order.first, second)) return nullptr;

  Object& view = Instantiate(*constraints.at(order.kind), {.parent = &order.first});
  if (HasLength(order.kind)) {
    AddLengthJoint(order, second, view);
  } else if (IsWeld(order.kind)) {
    AddWeld(order, second, view);
  } else if (IsPin(order.kind)) {
    AddPin(order, second, view);
  } else {
    AddWire(order, second, view);
  }
  // The history gets the handle and not the view: once the handle is destroyed,
  // JointHandle::Update takes the view with it.
  if (order.addToUndoHistory) global.undoBehaviour->AddElement(*view.Require<JointHandle>().coll);
  // A new wire that asks which output it carries is made when the player has chosen.
  if (order.onMade && (order.kind != JointKind::Wire || view.Require<ActivationRope>().connection)) order.onMade();
  return &view;
}

void ConstraintController::AddConstraintLink(Object& target, Constraint record) {
  // An object without Properties gets its joint but no record.
  if (Properties* properties = target.Get<Properties>()) properties->constraints.push_back(std::move(record));
}

void ConstraintController::AddLengthJoint(const JointOrder& order, Object& second, Object& view) {
  LengthJoint* joint = nullptr;
  if (order.kind == JointKind::Spring) {
    auto& spring = order.first.Add<SpringJoint>();
    spring.SetFrequency(kSpringFrequency);
    joint = &spring;
  } else {
    auto& link = order.first.Add<DistanceJoint>();
    link.SetMaxDistanceOnly(IsRope(order.kind));
    joint = &link;
  }

  const Vec2 end = order.endPoint + order.positionAddition;
  joint->SetAnchor(order.startPoint);
  joint->SetConnectedAnchor(end);
  joint->SetCollisionEnabled(true);
  // A rod is always as long as its ends are apart.
  Stretch(view, order, second, end).startDist = IsRod(order.kind) ? std::nullopt : order.distance;
  // A rope ordered at 5 with its ends 3 apart gets 5 in joint, line and record. With no distance
  // ordered, the record gets the 3 measured here, and the line measures its own length at the
  // start.
  const float apart = Distance(order.first.TransformPoint(order.startPoint), second.TransformPoint(end));
  if (order.distance && !IsRod(order.kind)) joint->SetDistance(*order.distance);
  Finish(*joint, order, second, view, order.distance.value_or(apart));
}

void ConstraintController::AddWeld(const JointOrder& order, Object& second, Object& view) {
  auto& joint = order.first.Add<FixedJoint>();
  joint.SetAnchor(IsWorld(second) ? kWorldWeldAnchor : order.first.InverseTransformPoint(second.Position()));
  Stretch(view, order, second, order.endPoint);
  // For the world, `endPoint` is in the first object's space, while the line reads it in the
  // second's; the remover converts it when it starts.
  if (IsWorld(second)) view.Require<ConstraintRemover>().constraintLocalPos = order.endPoint;
  Finish(joint, order, second, view);
}

void ConstraintController::AddPin(const JointOrder& order, Object& second, Object& view) {
  auto& joint = order.first.Add<HingeJoint>();
  // `endPoint` is in the first object's space; as the view is that object's child, it serves as
  // both anchor and place.
  joint.SetAnchor(order.endPoint);
  view.SetLocalPosition(order.endPoint);
  view.SetLocalZ(kPinDepth);
  Finish(joint, order, second, view);
}

void ConstraintController::AddWire(const JointOrder& order, Object& second, Object& view) {
  Stretch(view, order, second, order.endPoint);
  const Ref<ActivationRope> wire = view.Require<ActivationRope>();
  const Ref<Mechanic> sender = order.first.Require<Mechanic>(), receiver = second.Require<Mechanic>();
  if (order.connection) return Connect(*wire, RecordOf(order, second), order.connection);

  // The dialog may call this after the order is gone, so it holds copies and handles and no
  // reference to `order`.
  auto connect = [wire, sender, receiver, record = RecordOf(order, second)](int inputID, int outputID) {
    Connect(*wire, record,
            std::make_shared<MechanicConnection>(MechanicConnection{inputID, receiver, outputID, sender}));
  };
  if (sender->NamedOutputCount() < 2) return connect(0, 0);

  auto& dialog = Instantiate(*ActivationSelectMenu, {.parent = &Service<IWindowManager>().WindowRoot()})
                     .Require<GetInputAndOutputData>();
  dialog.inputMechanic = receiver;
  dialog.outputMechanic = sender;
  dialog.rope = view;
  // AddConstraint has returned by then, having held back `onMade` for want of a connection, so it
  // is called here.
  dialog.onSelected = [connect, made = order.onMade](int inputID, int outputID) {
    connect(inputID, outputID);
    if (made) made();
  };
}

}  // namespace kavit
