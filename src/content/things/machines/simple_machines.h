#pragma once

#include "engine/scene/template.h"

namespace kavit {

// controls.cpp
extern const Template kSwitch, kPushButton, kLever, kRangeFinder, kTimer, kLogicChip;
// motors.cpp
extern const Template kThruster, kMotorWheel, kPiston, kPropeller, kGyroscope, kRotationLock;
// emitters.cpp
extern const Template kPulseCannon, kWaterGun;

}  // namespace kavit
