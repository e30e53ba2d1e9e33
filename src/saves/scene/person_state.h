#pragma once

#include "saves/format/save_records.h"

// What a save keeps of a body part, and how it comes back. Each Restore trusts nothing in its record.

namespace kavit {

class HumanController;
class Object;
class SaveNumbering;

HumanData RecordBodyPart(const HumanController& part, SaveNumbering& numbering);

/// Its picture, health, pose and clothes. The part must not have started yet.
void RestoreBodyPart(HumanController& part, const HumanData& data, int version);
/// Returns whether the part could take it.
bool RestoreHeldThing(HumanController& part, Object* held);
/// Returns whether the vehicle had that seat free.
bool RestoreSeat(HumanController& part, const Object& vehicle, int slotId);

}  // namespace kavit
