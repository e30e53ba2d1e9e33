#include "ui/context_menu/machine_actions.h"

#include <algorithm>

#include "core/body/properties.h"
#include "machines/wiring/mechanic.h"
#include "machines/wiring/mechanic_data_menu.h"
#include "ui/context_menu/context_menu.h"

namespace kavit::menu_action {

bool HasParameters(const ContextMenu& menu) {
  const auto* machine = menu.trg->Get<Mechanic>();
  if (!machine || (menu.properties && !menu.properties->canMechanicEditParametrs)) return false;
  return std::ranges::any_of(machine->inputData, [](const GateData& input) { return !input.dataName.empty(); });
}

void OpenMechanicDataEditor(ContextMenu& menu, const Template& editor) {
  menu.OpenPanel(editor).Require<MechanicDataMenu>().mechanic = menu.trg->Get<Mechanic>();
}

}  // namespace kavit::menu_action
