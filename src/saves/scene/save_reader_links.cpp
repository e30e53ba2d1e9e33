/*
 * Links up the objects made from a save's records: it hangs things on their parents, gives hands
 * what they held, restores joints and puts people back in their seats. The passes find the other
 * object by its saved number or instance id, so the objects must exist before they run. A link
 * that is refused goes to `Skip`, and the pass carries on with the next one.
 */
#include <unordered_map>

#include "core/editing/attachment.h"
#include "engine/physics/body.h"
#include "people/human_controller.h"
#include "saves/scene/joint_state.h"
#include "saves/scene/person_state.h"
#include "saves/scene/save_limits.h"
#include "saves/scene/save_reader.h"

namespace kavit {
namespace {

const HumanData* PersonData(const SaveObject& record) {
  return record.isHuman && !record.humanData.empty() ? &record.humanData.front() : nullptr;
}

}  // namespace

void SaveReader::SetParents() {
  for (const auto& [record, object, thing] : things) {
    if (!object || record->parentId == kNoObjectNumber) continue;
    Object* parent = Numbered(record->parentId);
    // The saved position counts from the parent, so the reach is tested on the world point: under
    // an unrotated, unscaled parent at x = 100, a saved x of 5 is tested as 105.
    if (!parent || !object->Get<Body>() || !HangsFromARoot(thing) ||
        !IsWithinReach(parent->TransformPoint(record->position))) {
      Skip("a thing cannot be attached to its parent");
      continue;
    }
    Attach(*object, *parent);
    object->SetLocalPosition(record->position);
    object->SetLocalZ(record->position.z);
  }
}

// Climbs by the saved parent numbers until one leads to no object. Parents that form a loop, such
// as 3 under 4 under 3, never get there, so the step limit turns them down along with chains that
// are too deep.
bool SaveReader::HangsFromARoot(size_t thing) const {
  for (int depth = 0; depth < kDeepestAttachment; ++depth) {
    const int parent = things[thing].record->parentId;
    if (!Numbered(parent)) return true;
    thing = saveIds[parent].thing;
  }
  return false;
}

void SaveReader::SetConstraints() {
  const GroupPlace place{options.position.value_or(save.averagePosition), options.isFlipped};
  for (const Made& made : saveIds) {
    if (!made.object) continue;
    const HumanData* person = PersonData(*made.record);
    auto* hand = person ? made.object->Get<HumanController>() : nullptr;
    if (hand && person->takenObjectId != kNoObjectNumber && !RestoreHeldThing(*hand, Numbered(person->takenObjectId)))
      Skip("a person cannot hold that");

    for (const SavedConstraint& joint : made.record->constraints) {
      CheckSize();
      Object* first = Numbered(joint.startObjectId);
      Object* second = Numbered(joint.endObjectId);
      // Only the second end may be without an object, and only when the record names the world
      // there.
      if (!first || (!second && joint.endObjectId != kWorldNumber)) {
        Skip("an end of a joint is missing");
      } else if (!RestoreConstraint(joint, *first, second, place, save.versionId)) {
        Skip("a joint cannot be made");
      }
    }
  }
}

void SaveReader::SetVehicleSlots() {
  std::unordered_map<int, Object*> byInstanceId;
  // `emplace` keeps the first object when an instance id is repeated.
  for (const Made& made : saveIds)
    if (made.object && made.record->instanceId != 0) byInstanceId.emplace(made.record->instanceId, made.object);

  for (const Made& made : saveIds) {
    const HumanData* person = PersonData(*made.record);
    // Most records are of no one seated, whose objects need not be looked at.
    auto* head = person && person->isAttachedToSlot && made.object ? made.object->Get<HumanController>() : nullptr;
    if (!head) continue;
    // The vehicle need not have been saved with its passenger.
    const auto vehicle = byInstanceId.find(person->slotVehicleInstanceId);
    if (vehicle != byInstanceId.end() && !RestoreSeat(*head, *vehicle->second, person->occupedSlotId))
      Skip("a person cannot take that seat");
  }
}

}  // namespace kavit
