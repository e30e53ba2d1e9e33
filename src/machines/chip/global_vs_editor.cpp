/*
 * Opens a chip's diagram for editing and writes it back when the panel closes. While the editor is
 * open the gate objects themselves hold the diagram; `Restore` builds them from the chip's save,
 * and `Layout` reads them back into one. Wires are saved as places in the list of gates, so both
 * directions depend on that list keeping its order. `isOpen` guards adding and saving, and decides
 * whether the panel stays visible after a slide.
 */
#include "machines/chip/global_vs_editor.h"

#include "core/slow_motion.h"
#include "engine/scene/template.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/layout/rect_transform.h"
#include "machines/chip/gates.h"
#include "machines/wiring/vp_chip.h"

namespace kavit {
namespace {

constexpr float kSlideSeconds = 0.3f;
// As an exponent below 1 it makes the start steep: at t = 0.1 the slide is already about half
// done, since 0.1 to the power 0.3 is 0.5.
constexpr float kSlidePower = 0.3f;  ///< Does most of the way in the first moments.

// Gives the sender's place among the gates and the output's place on that sender. A wire from the
// first output of the second gate becomes {1, 0}. Without a wire, or with a sender outside the
// list, the default connection is returned.
GateConnection SourceOf(const GateInput& input, const std::vector<GateBehaviour*>& gates) {
  if (!input.gateOutput) return {};
  const GateBehaviour& sender = input.gateOutput->Gate();
  const int place = IndexOf(gates, &sender);
  return place < 0 ? GateConnection() : GateConnection{place, IndexOf(sender.outputs, input.gateOutput.Ptr())};
}

void RestoreWires(const GateSave& save, const GateBehaviour& gate, const std::vector<GateBehaviour*>& gates) {
  // A template may have gained or lost inputs since the save, so only those that both sides have
  // are wired.
  for (size_t i = 0; i < std::min(save.conIns.size(), gate.inputs.size()); ++i) {
    const auto [conId, conOrd] = save.conIns[i];
    if (const GateBehaviour* sender = conId < 0 ? nullptr : gates.at(conId))
      gate.inputs[i]->Connect(*sender->outputs.at(conOrd));
  }
}

}  // namespace

void GlobalVSEditor::OnCreate() {
  SceneServices().Bind(*this);
  panel->SetLocalScale(Vec2(0));
  panel->SetActive(false);
}

void GlobalVSEditor::Open(VPChip& chip) {
  // Must come before `editedChip` changes, or the diagram on the panel would be saved into the
  // wrong chip.
  Close();
  editedChip = chip;
  // `isOpen` has to be set before `Restore`, because `AddGate` refuses while the editor is closed.
  isOpen = slowMotion->stopTime = true;
  panel->SetActive(true);
  SlideTo(1);
  Restore(chip.gatesSave);
}

void GlobalVSEditor::Close() {
  // `editedChip` stays set after closing. Without this return, the next `Open` would save the
  // empty panel over that chip's diagram.
  if (!isOpen) return;
  isOpen = slowMotion->stopTime = false;
  SlideTo(0);
  // The layout is read from the gate objects, so this has to precede their destruction.
  if (editedChip) editedChip->gatesSave = Layout();
  chipContainer->DestroyChildren();
  lineContainer->DestroyChildren();
}

GateBehaviour* GlobalVSEditor::AddGate(const Template* gate) {
  const int kind = IndexOf(gateIDs, gate);
  if (kind < 0 || !isOpen) return nullptr;
  auto& added = Instantiate(*gate, {.parent = chipContainer}).Require<GateBehaviour>();
  added.kind = kind;
  return &added;
}

void GlobalVSEditor::SlideTo(float scale) {
  // An older slide would otherwise keep setting the scale against the new one. The new one starts
  // from the current scale, so reopening halfway does not jump.
  StopTweens();
  Tween({.seconds = kSlideSeconds,
         .ease = Ease::Smooth,
         .time = TimeBase::Real,
         .onDone = [this] { panel->SetActive(isOpen); }},
        [this, from = panel->LocalScale().x, scale](float t) {
          panel->SetLocalScale(Vec2(Lerp(from, scale, std::pow(t, kSlidePower))));
        });
}

void GlobalVSEditor::Restore(std::span<const GateSave> layout) {
  std::vector<GateBehaviour*> gates;
  for (const GateSave& save : layout) {
    const bool isListed = save.index >= 0 && save.index < int(gateIDs.size());
    // A gate whose kind is no longer listed still takes a null place, so that the saved connection
    // numbers of the others keep pointing at the right gates.
    GateBehaviour* gate = gates.emplace_back(isListed ? AddGate(gateIDs[save.index]) : nullptr);
    if (!gate) continue;
    gate->Owner().Require<RectTransform>().anchoredPosition = save.pos;
    if (auto* constant = gate->As<ConstantGate>(); constant && !save.gateDatas.empty()) {
      constant->inputField->text = save.gateDatas[0];
      // Reads the restored text at once, which gives the output its type before the wires are
      // connected.
      constant->OnEdit();
    }
  }
  // Wires need a second pass, since a gate may be fed by one that comes later in the list.
  for (size_t i = 0; i < layout.size(); ++i)
    if (gates[i]) RestoreWires(layout[i], *gates[i], gates);
}

std::vector<GateSave> GlobalVSEditor::Layout() const {
  const std::vector<GateBehaviour*> gates = chipContainer->GetAllInChildren<GateBehaviour>();
  std::vector<GateSave> layout;
  for (const GateBehaviour* gate : gates) {
    GateSave& save = layout.emplace_back(gate->kind, gate->Owner().Require<RectTransform>().anchoredPosition);
    if (const auto* constant = gate->As<ConstantGate>()) save.gateDatas = {constant->inputField->text};
    for (const GateInput* input : gate->inputs) save.conIns.push_back(SourceOf(*input, gates));
  }
  return layout;
}

}  // namespace kavit
