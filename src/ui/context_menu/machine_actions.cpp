/*
 * Holds the actions and button checks for machines, wheels and vehicles. Wheel actions search from
 * the root, so tapping another part of the same thing also finds its wheel. A switch reads its
 * state from the target, and the wheel actions then cover the selection if the target belongs to
 * it.
 */
#include "ui/context_menu/machine_actions.h"

#include <algorithm>

#include "core/body/properties.h"
#include "core/editing/object_group.h"
#include "core/game_controller.h"
#include "core/level_controller.h"
#include "machines/chip/global_vs_editor.h"
#include "machines/simple/motor_wheel.h"
#include "machines/vehicles/base_vehicle_controller.h"
#include "machines/wiring/mechanic.h"
#include "machines/wiring/mechanic_data_menu.h"
#include "machines/wiring/vp_chip.h"
#include "ui/context_menu/context_menu.h"

namespace kavit::menu_action {
namespace {

MotorWheel* TargetWheel(const ContextMenu& menu) { return menu.trg->Root().GetInChildren<MotorWheel>(); }

// Roots without a wheel add nothing, so the list may be empty and the actions then do nothing.
std::vector<MotorWheel*> Wheels(const ContextMenu& menu) {
  std::vector<MotorWheel*> wheels;
  for (const Object* root : RootsOf(menu.TargetWithItsSelection()))
    if (auto* wheel = root->GetInChildren<MotorWheel>()) wheels.push_back(wheel);
  return wheels;
}

}  // namespace

bool HasParameters(const ContextMenu& menu) {
  const auto* machine = menu.trg->Get<Mechanic>();
  // `Properties` can only forbid editing: a machine without them still passes.
  if (!machine || (menu.properties && !menu.properties->canMechanicEditParametrs)) return false;
  // One named input is enough; a machine whose inputs all lack a name has nothing to offer.
  return std::ranges::any_of(machine->inputData, [](const GateData& input) { return !input.dataName.empty(); });
}

void OpenMechanicDataEditor(ContextMenu& menu, const Template& editor) {
  menu.OpenPanel(editor).Require<MechanicDataMenu>().mechanic = menu.trg->Get<Mechanic>();
}

// Needs a `VPChip` on the target, so the entry should appear only where there is one.
void OpenVPEditor(ContextMenu& menu) { GlobalVSEditor::Instance().Open(menu.trg->Require<VPChip>()); }

void ActivationToggle(ContextMenu& menu) {
  if (auto* weapon = menu.trg->Get<Mechanic>()) weapon->activationInput = weapon->IsOn() ? 0 : 1;
}

bool ActivationToggleCheck(const ContextMenu& menu) { return menu.trg->Require<Mechanic>().IsOn(); }

bool HasMotorWheel(const ContextMenu& menu) { return TargetWheel(menu) != nullptr; }

void EngageBreaks(ContextMenu& menu) {
  // Read once before the loop, which changes the target's wheel too. If that wheel is braked and
  // two others are not, all three end up released.
  const bool braked = !EngageBreaksCheck(menu);
  for (MotorWheel* wheel : Wheels(menu)) wheel->SetBraked(braked);
}

// The first test guards the pointer; without a wheel the answer is no.
bool EngageBreaksCheck(const ContextMenu& menu) { return HasMotorWheel(menu) && TargetWheel(menu)->IsBraked(); }

void ReverseEngine(ContextMenu& menu) {
  for (MotorWheel* wheel : Wheels(menu)) wheel->Reverse();
}

void Drive(ContextMenu& menu) {
  if (auto* vehicle = menu.trg->Get<BaseVehicleController>())
    GameController::Instance().currentLevelController->SetDriveToolState(*vehicle);
}

void ReleasePassengers(ContextMenu& menu) {
  if (auto* vehicle = menu.trg->Get<BaseVehicleController>()) vehicle->ReleaseSlotsPassangers();
}

}  // namespace kavit::menu_action
