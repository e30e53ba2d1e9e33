#pragma once

namespace kavit {

/// The values of `HumanController::partIndex`: a whole person, depth first. Saves and mods rely on this order.
enum BodyPart {
  kHead,
  kUpperBody,
  kMiddleBody,
  kLowerBody,
  kThighFront,
  kShinFront,
  kFootFront,
  kThighBack,
  kShinBack,
  kFootBack,
  kUpperArmFront,
  kForearmFront,
  kUpperArmBack,
  kForearmBack,
  kBodyPartCount,
};

}  // namespace kavit
