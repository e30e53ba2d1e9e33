#pragma once

#include "saves/format/save_records.h"

// What a save keeps of the components of a thing, and how it comes back. Each Restore trusts nothing in its record.

namespace kavit {

class Object;
class Properties;

/// Layer, gravity, pinning and the sorting layer.
void RecordProperties(const Properties& properties, SaveObject& record);
/// `thing` is the object itself, or the thing that it is a part of.
void RestoreProperties(Properties& properties, const Object& thing, const SaveObject& record);

/// Its light, breakable, machine and water gun.
void RecordThingState(const Object& thing, SaveObject& record);
/// Before its parts are restored and anything is attached to it.
void RestoreThingState(Object& thing, const SaveObject& record);
/// Once the whole group stands.
void RestoreLight(Object& thing, const SaveObject& record);

/// Its light and breakable.
void RecordPartState(const Object& part, SaveObject& record);
void RestorePartState(Object& part, const SaveObject& record);

}  // namespace kavit
