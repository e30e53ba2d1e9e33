#pragma once

#include <vector>

#include "machines/chip/gate_menu.h"

namespace kavit {

/// The template of every kind of gate, in the order that numbers them.
std::vector<const Template*> AllGates();
/// The same, as the gate menu groups them.
std::vector<GatesType> GateCategories();

}  // namespace kavit
