#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "input/joints/constraint.h"

namespace kavit {

class Template;
struct Touch;

/// One joint to build.
struct JointOrder {
  JointKind kind;
  Object& first;
  Object* second = nullptr;  ///< None, or the world anchor, ties `first` to the world.
  Vec2 startPoint{0};        ///< As in `Constraint`.
  Vec2 endPoint{0};          ///< As in `Constraint`.
  /// For a rope, rod or spring to the world: what takes `endPoint` to its place in the world anchor's space.
  Vec2 positionAddition{0};
  std::optional<float> distance;  ///< The length at rest; without one, how far apart the ends are now.
  /// A saved wire's connection, which is appended to the sender here. Without one the wire is a new one.
  std::shared_ptr<MechanicConnection> connection;
  bool addToUndoHistory = false;
  /// Once the joint is made: at once, or for a new wire whose output the player is asked for, when it is chosen.
  std::function<void()> onMade;
};

/// The joint tool. The finger goes down on one thing and comes up on another, or on nothing for the world, and the two
/// are joined. The same gesture deletes things, activates them and gives them the rotation ball.
class ConstraintController final : public Component {
 public:
  JointKind selectedID = JointKind::None;
  float snapScale = 0.1f;  ///< Grid cells to the unit, in the space of the thing under the finger.
  std::map<JointKind, const Template*> constraints;  ///< The view of each kind that joins.
  const Template* ropePreview = nullptr;
  const Template* pinPreview = nullptr;
  const Template* rotationBall = nullptr;
  const Template* DeleteEffect = nullptr;
  const Template* JoinEffect = nullptr;  ///< Heard where the player has made a joint, also while the game is paused.
  const Template* ActivationSelectMenu = nullptr;  ///< Asks which output a new wire carries.

  void Activate(JointKind kind);
  void Deactivate();
  /// Whether the tool is active with that kind.
  bool Uses(JointKind kind) const { return isActive && selectedID == kind; }
  /// Whether a touch on a thing drags it, rather than starting a joint.
  bool LeavesGrabbing() const { return Uses(JointKind::None) || Uses(JointKind::RotationBall); }
  /// The object that the rotation ball holds afloat, or null.
  Object* RotationBallTarget() const;

  /// Builds the joint, its view and its record. Returns the view, or null when the joint cannot be made.
  Object* AddConstraint(const JointOrder& order);
  /// Keeps the record with `target`, if that has `Properties`.
  static void AddConstraintLink(Object& target, Constraint record);

 private:
  void Update() override;

  // The gesture
  void BeginGesture(const Touch& touch);
  void MoveGesture(Vec2 screenPoint);
  void FinishGesture(Vec2 screenPoint);
  void EndGesture();
  void Tint(Object* object);
  Vec2 PointOn(const Object& object, Vec2 worldPoint) const;
  void Join(Object& first, Object* second, Vec2 worldPoint);
  void Delete(Object& object) const;
  void GiveRotationBall(Object& object);

  // Building
  void AddLengthJoint(const JointOrder& order, Object& second, Object& view);
  void AddWeld(const JointOrder& order, Object& second, Object& view);
  void AddPin(const JointOrder& order, Object& second, Object& view);
  void AddWire(const JointOrder& order, Object& second, Object& view);

  bool isActive = false;
  std::optional<int> fingerId;  ///< The finger that makes the gesture.
  JointKind gestureKind = JointKind::None;
  Ref<Object> trg;  ///< What the finger went down on.
  Vec2 posBegin{0};
  Ref<Object> preview;
  Ref<Object> lastGO;  ///< What is tinted.
  Color untinted;
  Ref<Object> thisBall;
};

/// Hands out the scene's joint tool as a service.
class ConstraintControllerInstaller final : public Component {
 public:
  Ref<ConstraintController> constraintController;

 private:
  void OnCreate() override;
};

}  // namespace kavit
