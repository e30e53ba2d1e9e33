#pragma once

namespace kavit {

/// A weapon that the player fires by hand: with the second finger, the fire button or the rotation ball.
class IFireable {
 public:
  /// Called again in every frame for as long as the gesture lasts.
  virtual void PullTrigger() = 0;
  /// What cannot be taken back, such as a lit fuse, leaves this empty.
  virtual void ReleaseTrigger() {}
  virtual bool FiresFromRotationBall() const { return true; }

 protected:
  ~IFireable() = default;
};

}  // namespace kavit
