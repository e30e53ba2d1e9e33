#pragma once

#include <utility>
#include <vector>

namespace kavit {

class HumanController;
class Object;

/// While it lasts, whatever the hands among `parts` hold moves and turns with them, as the world does not move it
/// when a person is set somewhere by hand.
class CarryingHeldThings {
 public:
  explicit CarryingHeldThings(const std::vector<HumanController*>& parts);
  /// Of every person below the object, and of the object itself if it is a part.
  explicit CarryingHeldThings(const Object& object);
  ~CarryingHeldThings();
  CarryingHeldThings(const CarryingHeldThings&) = delete;
  CarryingHeldThings& operator=(const CarryingHeldThings&) = delete;

 private:
  std::vector<std::pair<Object*, Object*>> formerParents;
};

}  // namespace kavit
