#include "saves/scene/thing_state.h"

#include "core/body/properties.h"
#include "core/editing/layer_menu.h"
#include "core/layers.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "machines/wiring/mechanic.h"

namespace kavit {
namespace {

MechanicData RecordMachine(const Mechanic& machine) {
  MechanicData data{.activationInput = machine.activationInput};
  for (const GateData& input : machine.inputData) data.floatParameters.push_back(input.value);
  return data;
}

void RestoreMachine(Mechanic& machine, const MechanicData& data) {
  if (data.floatParameters.size() != machine.inputData.size()) return;
  for (size_t i = 0; i < machine.inputData.size(); ++i) machine.inputData[i].value = data.floatParameters[i];
  machine.activationInput = data.activationInput;
}

}  // namespace

void RecordProperties(const Properties& properties, SaveObject& record) {
  const auto* sprite = properties.Get<SpriteRenderer>();
  record.layer = properties.SettledLayer();
  record.sortingLayer = sprite ? SortingLayerName(sprite->sortingLayer) : SaveObject::kNoSprite;
  record.gravity = properties.gravity;
  record.freezed = properties.freezed;
}

void RestoreProperties(Properties& properties, const Object& thing, const SaveObject& record) {
  properties.GetLayer();
  if (record.layer < 0 || record.layer > layer::kNoCollision) {
    Log::Warning("The save puts {} on layer {}, which does not exist", properties.Owner().name, record.layer);
  } else if (record.layer != properties.Owner().Layer()) {
    properties.SetLayerWithPlainChildren(record.layer);
  }
  properties.gravity = record.gravity;
  if (record.freezed && !properties.freezed) properties.Freeze();
  if (!record.freezed && properties.freezed) properties.Unfreeze();

  // The layer menu moves a whole thing, with the sprites that have no record.
  const auto* sprite = properties.Get<SpriteRenderer>();
  const std::optional<SortingLayer> sortingLayer = FindSortingLayer(record.sortingLayer);
  if (sprite && sortingLayer && sprite->sortingLayer != *sortingLayer) SetSortingLayer(thing, *sortingLayer);
}

void RecordThingState(const Object& thing, SaveObject& record) {
  RecordPartState(thing, record);
  // TODO(lights): record.light = the first LightBehaviour on or below `thing`; its childrenSaveData = every one below.
  // TODO(props): record.breakable = {IsBroken, IsBreakable} of its BreakableBase.
  if (const auto* machine = thing.GetInChildren<Mechanic>()) record.mechanicData = {RecordMachine(*machine)};
  // TODO(weapons): for a Spray, addData = {{"Spray", "effectName", name}, {"Spray", "effectColor", ColorText(colour)}}.
}

void RestoreThingState(Object& thing, const SaveObject& record) {
  // TODO(props): BreakableBase::InitSaveData(record.breakable).
  RestorePartState(thing, record);
  auto* machine = thing.GetInChildren<Mechanic>();
  if (machine && !record.mechanicData.empty()) RestoreMachine(*machine, record.mechanicData.front());
  // TODO(weapons): a Spray takes its two addData entries; log and skip a colour that ParseColor (save_text.h) refuses.
}

void RestoreLight([[maybe_unused]] Object& thing, [[maybe_unused]] const SaveObject& record) {
  // TODO(lights): the first LightBehaviour on or below `thing` gets InitSaveData(record.light).
}

void RecordPartState([[maybe_unused]] const Object& part, [[maybe_unused]] SaveObject& record) {
  // TODO(lights): record.light = the state of the object's own LightBehaviour, without children.
  // TODO(props): record.notBreakable = it has a BreakableBase that is not IsBreakable.
}

void RestorePartState([[maybe_unused]] Object& part, [[maybe_unused]] const SaveObject& record) {
  // TODO(props): its BreakableBase's IsBreakable = !record.notBreakable.
}

}  // namespace kavit
