/*
 * Copies the state of a thing's components into its save record and back. Recording takes the
 * light and machine from the walk made earlier by `FindPartsBelow`, while restoring searches the
 * thing again. A layer that does not exist, a colour that cannot be read or a machine with another
 * number of inputs leaves the object's own value in place. Lights are restored by a call of their
 * own, apart from the rest of the state.
 */
#include "saves/scene/thing_state.h"

#include <optional>
#include <utility>

#include "core/body/properties.h"
#include "core/editing/layer_menu.h"
#include "core/layers.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "machines/simple/spray.h"
#include "machines/wiring/mechanic.h"
#include "props/breakable/breakable_base.h"
#include "props/lights/light_behaviour.h"
#include "saves/format/save_text.h"
#include "saves/scene/save_limits.h"

namespace kavit {
namespace {

MechanicData RecordMachine(const Mechanic& machine) {
  MechanicData data{.activationInput = machine.activationInput};
  for (const GateData& input : machine.inputData) data.floatParameters.push_back(input.value);
  return data;
}

void RestoreMachine(Mechanic& machine, const MechanicData& data) {
  // Values are matched to inputs by position alone, so the counts must agree. Three saved values
  // for a machine with two inputs change nothing, not even its activation input.
  if (data.floatParameters.size() != machine.inputData.size()) return;
  const auto limited = [](float value) { return Clamp(value, -kLargestMachineValue, kLargestMachineValue); };
  for (size_t i = 0; i < machine.inputData.size(); ++i) machine.inputData[i].value = limited(data.floatParameters[i]);
  machine.activationInput = limited(data.activationInput);
}

// `RestoreSpray` looks for exactly these type and field names, and saves already written contain
// them, so they cannot be changed on one side only.
std::vector<AdditionalSaveData> RecordSpray(const Spray& spray) {
  return {{"Spray", "effectName", spray.effectName}, {"Spray", "effectColor", ColorText(spray.effectColor)}};
}

// Fields may come in any order. A missing one leaves the spray's own value, and of a repeated one
// the last that can be read counts.
void RestoreSpray(Spray& spray, const std::vector<AdditionalSaveData>& fields) {
  for (const auto& [type, fieldName, fieldData] : fields) {
    if (type != "Spray") continue;
    if (fieldName == "effectName") spray.effectName = fieldData;
    if (fieldName != "effectColor") continue;
    if (const std::optional<Color> color = ParseColor(fieldData)) {
      spray.effectColor = *color;
    } else {
      Log::Warning("The saved colour of {} cannot be read", spray.Owner().name);
    }
  }
}

/// Adds the lights of one part to the thing's: the first light on or below the thing, with every one below the thing as
/// its children.
void RecordLights(const Object& part, const Object& thing, std::optional<LightSaveData>& data) {
  part.ForEach<LightBehaviour>([&](const LightBehaviour& light) {
    // The first light can count twice. A light on the thing and two below it give the first one's
    // data with two children, but two lights that are both below give the first one's data with
    // both as children.
    if (!data) data = light.GetSaveData();
    if (&part != &thing) data->childrenSaveData.push_back(light.GetSaveData());
  });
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
  // `kNoCollision` is the highest number accepted; anything outside the range is logged, and the
  // rest of the record is still restored.
  if (record.layer < 0 || record.layer > layer::kNoCollision) {
    Log::Warning("The save puts {} on layer {}, which does not exist", properties.Owner().name, record.layer);
  } else if (record.layer != properties.Owner().Layer()) {
    properties.SetLayerWithPlainChildren(record.layer);
  }
  properties.gravity = record.gravity;
  // Called only when the state differs, so an object that is already pinned or loose as saved is
  // left alone.
  if (record.freezed && !properties.freezed) properties.Freeze();
  if (!record.freezed && properties.freezed) properties.Unfreeze();

  // The layer menu moves a whole thing, with the sprites that have no record.
  const auto* sprite = properties.Get<SpriteRenderer>();
  const std::optional<SortingLayer> sortingLayer = FindSortingLayer(record.sortingLayer);
  // An unknown layer name gives an empty optional and changes nothing. The comparison uses this
  // object's own sprite, but the change goes to the whole `thing`.
  if (sprite && sortingLayer && sprite->sortingLayer != *sortingLayer) SetSortingLayer(thing, *sortingLayer);
}

PartsBelow FindPartsBelow(const Object& thing) {
  // In one walk: most things have neither, and a search that finds none goes through every part.
  PartsBelow below;
  thing.ForEachBelow([&](const Object& part) {
    RecordLights(part, thing, below.light);
    // Only the first machine met is kept, as a record is given the values of one.
    if (!below.machine) below.machine = part.Get<Mechanic>();
  });
  return below;
}

void RecordThingState(const Object& thing, PartsBelow below, SaveObject& record) {
  RecordPartState(thing, record);
  // Must follow `RecordPartState`, which stores only the light on the thing itself. This replaces
  // it with the one that also gathers the lights below, or with an empty one. `below` is held by
  // value, so its light can be moved out.
  record.light = below.light ? std::move(*below.light) : LightSaveData{};
  if (const auto* breakable = thing.Get<BreakableBase>())
    record.breakable = {breakable->IsBroken(), breakable->IsBreakable()};
  if (below.machine) record.mechanicData = {RecordMachine(*below.machine)};
  if (const auto* spray = thing.Get<Spray>()) record.addData = RecordSpray(*spray);
}

void RestoreThingState(Object& thing, const SaveObject& record) {
  if (auto* breakable = thing.Get<BreakableBase>()) breakable->InitSaveData(record.breakable);
  // Comes after `InitSaveData`, so that `notBreakable` has the last word on whether the thing can
  // break.
  RestorePartState(thing, record);
  auto* machine = thing.GetInChildren<Mechanic>();
  if (machine && !record.mechanicData.empty()) RestoreMachine(*machine, record.mechanicData.front());
  if (auto* spray = thing.Get<Spray>()) RestoreSpray(*spray, record.addData);
}

void RestoreLight(Object& thing, const SaveObject& record) {
  if (auto* light = thing.GetInChildren<LightBehaviour>()) light->InitSaveData(record.light);
}

void RecordPartState(const Object& part, SaveObject& record) {
  if (const auto* light = part.Get<LightBehaviour>()) record.light = light->GetSaveData();
  // The flag is stored the other way round: a part that cannot break is saved as true, and
  // `RestorePartState` turns it back.
  if (const auto* breakable = part.Get<BreakableBase>()) record.notBreakable = !breakable->IsBreakable();
}

// Leaves the recorded light alone; `RestoreLight` is what hands a light its data.
void RestorePartState(Object& part, const SaveObject& record) {
  if (auto* breakable = part.Get<BreakableBase>()) breakable->SetBreakable(!record.notBreakable);
}

}  // namespace kavit
