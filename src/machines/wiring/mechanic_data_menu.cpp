/*
 * Builds one row for each named input and writes the numbers typed there back to the machine. Rows
 * reach the machine through the window and by index, so its inputs must keep their places while
 * the window is open.
 */
#include "machines/wiring/mechanic_data_menu.h"

#include <fmt/core.h>

#include "engine/math/number_text.h"
#include "engine/scene/template.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/text/text.h"
#include "machines/wiring/mechanic.h"
#include "ui/windows/tutorial.h"

namespace kavit {

void MechanicDataMenu::OnStart() {
  if (!mechanic) return;
  for (int index = 0; index < int(mechanic->inputData.size()); ++index) {
    const GateData& input = mechanic->inputData[index];
    if (input.dataName.empty()) continue;
    Object& row = Instantiate(*inputDataValue, {.parent = container});
    row.GetInChildren<Text>()->text = input.dataName;
    row.GetInChildren<TextField>()->Owner().name = input.dataName;
    auto& setter = row.Require<SetInputData>();
    setter.dataMenu = this;
    setter.index = index;
    setter.ShowValue();
  }
}

void MechanicDataMenu::ChangeData(int index, float value) {
  if (!mechanic) return tutorial->Close();
  GateData& input = mechanic->inputData.at(index);
  // Keeps only the name, so text, entity and vector return to their defaults.
  input = {.dataName = input.dataName, .value = value};
}

void SetInputData::SetData(std::string_view text) {
  if (const std::optional<float> value = ParseNumber(text)) dataMenu->ChangeData(index, *value);
  // Also runs after a rejected text, so typing "abc" over a 5 brings the 5 back.
  ShowValue();
}

void SetInputData::ShowValue() {
  if (const Mechanic* mechanic = dataMenu->mechanic)
    Owner().GetInChildren<TextField>()->text = fmt::format("{}", mechanic->inputData[index].value);
}

}  // namespace kavit
