#pragma once

#include "engine/scene/component.h"

namespace kavit {

class LineRenderer;

/// Keeps the handle by which a joint is deleted or undone: when the handle is destroyed, the view goes too.
class JointHandle : public Component {
 public:
  Ref<Object> coll;  ///< Tagged as a constraint, with a body and a collider for the delete tool to find.

 protected:
  void Update() override;

  virtual bool IsOffered() const;
  virtual Vec2 HandlePosition() const = 0;
};

/// The handle in the middle of a line.
class RopeCollider final : public JointHandle {
 public:
  Ref<LineRenderer> line;

 private:
  Vec2 HandlePosition() const override;
};

/// The handle on a pin, which also shows while a selection is being boxed.
class PinCollider final : public JointHandle {
 private:
  bool IsOffered() const override;
  Vec2 HandlePosition() const override;
};

}  // namespace kavit
