/*
 * Declares the templates of seven syringes and a heart monitor.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kHealingSyringe, kRevivalSyringe, kVirusSyringe, kAcidSyringe, kImmortalitySyringe,
    kFireproofSyringe, kGillsSyringe, kHeartMonitor;

}  // namespace kavit
