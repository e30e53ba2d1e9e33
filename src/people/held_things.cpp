/*
 * Parents held things to the hands for the lifetime of the object, then gives them back to their
 * former parents.
 */
#include "people/held_things.h"

#include "engine/scene/object.h"
#include "people/human_controller.h"

namespace kavit {

CarryingHeldThings::CarryingHeldThings(const std::vector<HumanController*>& parts) {
  for (const HumanController* part : parts) {
    // A part that lies within the thing it holds is skipped, as parenting that thing to it would
    // close a loop.
    if (!part->takenObj || part->Owner().IsWithin(*part->takenObj)) continue;
    formerParents.emplace_back(part->takenObj, part->takenObj->Parent());
    part->takenObj->SetParent(&part->Owner());
  }
}

CarryingHeldThings::CarryingHeldThings(const Object& object)
    : CarryingHeldThings(object.GetAllInChildren<HumanController>()) {}

CarryingHeldThings::~CarryingHeldThings() {
  // Backwards, for a thing that is held in both hands.
  for (; !formerParents.empty(); formerParents.pop_back())
    formerParents.back().first->SetParent(formerParents.back().second);
}

}  // namespace kavit
