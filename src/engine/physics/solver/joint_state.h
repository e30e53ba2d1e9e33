#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <optional>

#include "engine/math/pose.h"
#include "engine/physics/joint.h"

namespace kavit {

class Solver;

/// All that is fixed once the solver's joint is made. The own body is the solver's A, the connected one its B.
struct JointFrame {
  /// Makes the joint between the two bodies.
  template <class Def>
  b2Joint* Create(Def& def) const {
    def.bodyA = own;
    def.bodyB = connected;
    def.collideConnected = collide;
    def.localAnchorA.Set(anchor.x, anchor.y);
    def.localAnchorB.Set(connectedAnchor.x, connectedAnchor.y);
    return own->GetWorld()->CreateJoint(&def);
  }
  /// The solver counts whole turns, and code may give an angle in any winding. This winds the rest angle on until the
  /// joint's angle is within half a turn of `degrees`.
  void WindNear(float degrees);

  bool operator==(const JointFrame&) const = default;

  b2Body* own = nullptr;
  b2Body* connected = nullptr;
  Vec2 anchor{0}, connectedAnchor{0};  ///< Scaled.
  float restAngle = 0;                 ///< Degrees from the own body to the connected one.
  Vec2 axis{1, 0};
  bool collide = false;
  bool slack = false;  ///< A length joint that is not a rod.
};

/// What every joint has, and its counterpart in the solver, which exists only while both bodies are there.
struct JointState {
  explicit JointState(Joint& component) : component(component) {}
  static JointState& Of(b2Joint& joint) { return *reinterpret_cast<JointState*>(joint.GetUserData().pointer); }
  static JointState& Of(const Joint& joint) { return *joint.state; }

  void MarkDirty();
  /// Makes, tunes or remakes the solver's joint to match the component.
  void Refresh();
  void Unbuild();
  /// Only those that can break are measured after each step: most joints of a crowd or a machine cannot.
  void ListAsBreakable(bool listed);
  bool IsOverloaded() const;

  Pose OwnPose() const;
  /// The world's, without a connected body.
  Pose ConnectedPose() const;
  Vec2 PointUnderAnchor() const;
  /// Mirrored as the bodies are now.
  float RestAngle() const;

  // What measuring the joint reads at each step, within one cache line: a crowd waits for memory.
  Joint& component;
  Solver* solver = nullptr;
  b2Joint* joint = nullptr;
  Ref<Body> connected;
  bool configured = false;  ///< Taken when the joint starts, as are the rest angle and the scale ratio.
  float unmirroredRestAngle = 0;

  JointFrame frame;
  Vec2 anchor{0}, connectedAnchor{0};
  bool toWorld = true, autoAnchor = true, autoRestAngle = true, collide = false;
  Vec2 scaleRatio{1};  ///< Of the own object to the connected one.

  std::size_t slot = 0;        ///< In the solver's list, while it is running.
  int32_t breakableSlot = -1;  ///< In its list of those that can break.
  bool dirty = false, broken = false;

 private:
  void Configure();
  std::optional<JointFrame> WantedFrame();
};

}  // namespace kavit
