#pragma once

#include "saves/format/save_records.h"

// What a save keeps of an object's joints, and how they come back. Each Restore trusts nothing in its record.

namespace kavit {

class Object;
class Properties;
class SaveNumbering;

/// Those of its template, those that the player made to the world or within the save, and what it passes through.
void RecordJoints(const Properties& properties, const SaveNumbering& numbering, SaveObject& record);

/// The limits, lengths and breaks of its template's joints.
void RestoreOwnJoints(Properties& properties, const SaveObject& record);

/// Where a group that stands at the origin is about to be put.
struct GroupPlace {
  Vec2 position{0};
  bool isFlipped = false;
};

/// Builds a joint that the player had made; without `second`, to the world. Returns whether the record made sense.
bool RestoreConstraint(const SavedConstraint& record, Object& first, Object* second, GroupPlace place, int version);

}  // namespace kavit
