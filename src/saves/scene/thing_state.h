#pragma once

#include <optional>

#include "saves/format/save_records.h"

// What a save keeps of the components of a thing, and how it comes back. Each Restore trusts nothing in its record.

namespace kavit {

class Mechanic;
class Object;
class Properties;

/// Layer, gravity, pinning and the sorting layer.
void RecordProperties(const Properties& properties, SaveObject& record);
/// `thing` is the object itself, or the thing that it is a part of.
void RestoreProperties(Properties& properties, const Object& thing, const SaveObject& record);

/// What the state of a thing takes from all that lies below it.
struct PartsBelow {
  std::optional<LightSaveData> light;
  const Mechanic* machine = nullptr;
};
/// Looks through the thing and everything below it, in one walk.
PartsBelow FindPartsBelow(const Object& thing);
/// Its light, breakable, machine and water gun; `below` is what `FindPartsBelow` found of it.
void RecordThingState(const Object& thing, PartsBelow below, SaveObject& record);
/// Before its parts are restored and anything is attached to it.
void RestoreThingState(Object& thing, const SaveObject& record);
/// Once the whole group stands.
void RestoreLight(Object& thing, const SaveObject& record);

/// Its light and breakable.
void RecordPartState(const Object& part, SaveObject& record);
void RestorePartState(Object& part, const SaveObject& record);

}  // namespace kavit
