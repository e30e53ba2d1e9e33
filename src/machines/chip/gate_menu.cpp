/*
 * Builds the whole gate menu once at start, and afterwards only shows and hides what is there. A
 * gate gets one button under its category and a second, hidden one in the flat list of results. A
 * search swaps the categories for those results by matching button names, so nothing is created
 * while the player types.
 */
#include "machines/chip/gate_menu.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/template.h"
#include "engine/widgets/text/text.h"
#include "machines/chip/gate_editing.h"

namespace kavit {
namespace {

// An empty `part` gives an empty match and so false: clearing the search hides the results as the
// categories return. The letters are taken as unsigned because `tolower` is undefined for negative
// values.
bool ContainsInAnyCase(std::string_view text, std::string_view part) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return !std::ranges::search(text, part, {}, lower, lower).empty();
}

}  // namespace

void GateMenu::OnStart() {
  std::ranges::sort(gatesList, {}, &GatesType::name);
  for (GatesType& category : gatesList) {
    Object& header = Instantiate(*categoryHeader, {.parent = container});
    header.GetInChildren<Text>()->text = category.name;
    std::ranges::sort(category.gates, {}, &Template::name);
    for (const Template* gate : category.gates) {
      AddButton(*gate, *header.Require<GateMenuType>().container);
      AddButton(*gate, *results).SetActive(false);
    }
  }
}

Object& GateMenu::AddButton(const Template& gate, Object& parent) const {
  Object& button = Instantiate(*spawnButton, {.parent = &parent});
  button.GetInChildren<Text>()->text = button.name = gate.name;
  button.Require<GateSpawner>().gate = &gate;
  return button;
}

void GateMenu::Search(std::string_view text) {
  container->SetActive(text.empty());
  for (Object* button : results->Children()) button->SetActive(ContainsInAnyCase(button->name, text));
}

void GateMenuType::SetOpen(bool open) {
  container->SetActive(open);
  dropImage->SetLocalAngle(open ? 0 : 90);
}

}  // namespace kavit
