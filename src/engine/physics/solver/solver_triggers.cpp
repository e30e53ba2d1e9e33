#include "engine/physics/solver/solver.h"

namespace kavit {
namespace {

bool IsJointedWithoutCollision(const b2Body& a, const b2Body& b) {
  for (const b2JointEdge* edge = a.GetJointList(); edge; edge = edge->next)
    if (edge->other == &b && !edge->joint->GetCollideConnected()) return true;
  return false;
}

/// The broad phase's handle for the fixture, whose bounds are the first member of the record that holds it.
int ProxyOf(const b2Fixture& fixture) { return reinterpret_cast<const b2FixtureProxy&>(fixture.GetAABB(0)).proxyId; }

}  // namespace

bool Solver::TriggerMeets(const ColliderState& trigger, const ColliderState& other) const {
  return trigger.host != other.host && (trigger.body || other.body || other.trigger) && Meet(trigger, other) &&
         !IsJointedWithoutCollision(*trigger.host, *other.host);
}

bool Solver::Overlap(const ColliderState& trigger, const b2Fixture& own, const ColliderState& other,
                     const b2Fixture& fixture) const {
  return b2TestOverlap(own.GetAABB(0), fixture.GetAABB(0)) && TriggerMeets(trigger, other) &&
         !contacts.HasOverlap(trigger, other) &&
         b2TestOverlap(own.GetShape(), 0, fixture.GetShape(), 0, trigger.host->GetTransform(),
                       other.host->GetTransform());
}

// Searching the tree around every trigger in every step would cost more than the rest of the bookkeeping together,
// though hardly anything comes or goes between two steps. The broad phase offers a trigger whatever its fattened
// bounds come to overlap, so one on a dynamic body looks only among those, unless something was moved since the broad
// phase last paired what moved. It pairs nothing of two bodies that are both not dynamic, so a trigger on any other
// body still searches. So does one that meets something new: new pairs open, and their events are raised, in the
// order of the search.
void Solver::FindTriggerOverlaps() {
  const bool allPaired = !std::exchange(leapsTakenBack, false) && !disturbed;
  for (ColliderState* trigger : triggers) {
    if (trigger->host->GetType() != b2_dynamicBody) {
      trigger->near.clear();
      SearchAround(*trigger);
    } else if (RevisitNear(*trigger) || !allPaired) {
      SearchAround(*trigger);
    }
  }
}

void Solver::NoteNear(b2Fixture& own, b2Fixture& other) {
  if (!own.IsSensor() || own.GetBody()->GetType() != b2_dynamicBody) return;
  std::vector<NearFixture>& near = ColliderState::Of(own).near;
  const NearFixture pair{&own, &other};
  if (std::ranges::find(near, pair) == near.end()) near.push_back(pair);
}

bool Solver::RevisitNear(ColliderState& trigger) {
  bool met = false;
  std::erase_if(trigger.near, [&](const NearFixture& pair) {
    if (!BroadPhase().TestOverlap(ProxyOf(*pair.own), ProxyOf(*pair.other))) return true;
    ColliderState& other = ColliderState::Of(*pair.other);
    if (Overlap(trigger, *pair.own, other, *pair.other)) {
      if (ContactBook::Find(trigger, other, true))
        contacts.NoteOverlap(trigger, other);
      else
        met = true;
    }
    return false;
  });
  return met;
}

void Solver::SearchAround(ColliderState& trigger) {
  for (const b2Fixture* own : trigger.fixtures) {
    ForEachFixtureIn(own->GetAABB(0), [&](b2Fixture& fixture) {
      ColliderState& other = ColliderState::Of(fixture);
      if (Overlap(trigger, *own, other, fixture)) contacts.NoteOverlap(trigger, other);
    });
  }
}

void Solver::ForgetNear(const ColliderState& collider) {
  for (ColliderState* trigger : triggers)
    std::erase_if(trigger->near, [&](const NearFixture& pair) { return &ColliderState::Of(*pair.other) == &collider; });
}

}  // namespace kavit
