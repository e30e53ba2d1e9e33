#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace kavit {

inline constexpr float kFarOutside = 1000;  ///< From the world's origin: beyond every map.

inline bool IsFarOutsideTheMap(const Object& object) { return Length(object.Position()) > kFarOutside; }

/// What all that is fired has in common. Its gun fills in the fields before its first step.
class Projectile : public Component {
 public:
  static constexpr int kMostInFlight = 2000;

  float damage = 40;
  float angle = 0;  ///< The way that it flies, in degrees.

  /// How many more the scene takes, however fast a mod's gun may be.
  static int RoomForMore();

 protected:
  void OnEnable() override;
  void OnDisable() override { ticket.reset(); }

 private:
  std::shared_ptr<void> ticket;  ///< Held while it flies.
};

}  // namespace kavit
