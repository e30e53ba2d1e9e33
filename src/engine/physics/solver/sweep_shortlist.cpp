#include "engine/physics/solver/sweep_shortlist.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <utility>

#include "engine/physics/solver/body_state.h"

namespace kavit {
namespace {

/// Box2D keeps the links of its list of contacts to itself.
struct ContactLinks : b2Contact {
  static constexpr b2Contact* b2Contact::*kPrevious = &ContactLinks::m_prev;
  static constexpr b2Contact* b2Contact::*kNext = &ContactLinks::m_next;
};
constexpr auto kPrevious = ContactLinks::kPrevious;
constexpr auto kNext = ContactLinks::kNext;

/// Box2D writes how long the step's solve took as soon as it is over, and before the sweep begins.
constexpr float kSolving = -1;
float& SolveTime(b2World& world) { return const_cast<b2Profile&>(world.GetProfile()).solve; }

// Whether the two shapes of the contact keep further apart through the whole step than the sweep looks for an impact.
// Their gap, as long as they only slide, is convex in time: it closes no faster than it starts to. So at no time is it
// narrower than at the start less their approach along the line between their nearest points, and less the most that
// their turns can bring any of their corners nearer.
bool StayApart(b2Contact& contact) {
  b2Fixture &a = *contact.GetFixtureA(), &b = *contact.GetFixtureB();
  const BodyState &stateA = BodyState::Of(*a.GetBody()), &stateB = BodyState::Of(*b.GetBody());
  b2DistanceInput input;
  input.proxyA.Set(a.GetShape(), contact.GetChildIndexA());
  input.proxyB.Set(b.GetShape(), contact.GetChildIndexB());
  input.transformA = {stateA.startPosition, b2Rot(stateA.startAngle)};
  input.transformB = {stateB.startPosition, b2Rot(stateB.startAngle)};
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput gap;
  b2Distance(&gap, &cache, &input);
  if (gap.distance <= 0) return false;
  const auto travel = [](const BodyState& state) { return state.body->GetWorldCenter() - state.StartCenter(); };
  const float approach =
      -std::min(0.0f, b2Dot(gap.pointB - gap.pointA, travel(stateB) - travel(stateA)) / gap.distance);
  // The farthest that a turn can carry a corner is its distance from the centre, times the angle.
  const auto turnReach = [](const b2DistanceProxy& proxy, const BodyState& state) {
    float reach = 0;
    for (int i = 0; i < proxy.m_count; ++i)
      reach = std::max(reach, b2Distance(proxy.m_vertices[i], state.body->GetLocalCenter()));
    return reach * std::abs(state.body->GetAngle() - state.startAngle);
  };
  // Box2D's sweep looks for the moment that the shapes come within a little of touching.
  const float closest = std::max(input.proxyA.m_radius + input.proxyB.m_radius, b2_linearSlop) + b2_linearSlop;
  return gap.distance - approach - turnReach(input.proxyA, stateA) - turnReach(input.proxyB, stateB) > closest;
}

bool SweepPassesOver(const b2Contact& contact) {
  const b2Fixture &a = *contact.GetFixtureA(), &b = *contact.GetFixtureB();
  const auto unswept = [](const b2Body& body) { return body.GetType() == b2_dynamicBody && !body.IsBullet(); };
  return a.IsSensor() || b.IsSensor() || (unswept(*a.GetBody()) && unswept(*b.GetBody()));
}

// A bullet is swept against another dynamic body only for what moves towards it faster than the thinner of the two
// could take, and not away from it.
bool SweepNeedNotMeet(b2Contact& contact) {
  b2Body &a = *contact.GetFixtureA()->GetBody(), &b = *contact.GetFixtureB()->GetBody();
  if (a.GetType() != b2_dynamicBody || b.GetType() != b2_dynamicBody) return false;
  return !BodyState::Of(a).MayHavePassedThrough(BodyState::Of(b)) || StayApart(contact);
}

void Unlink(b2Contact*& head, b2Contact& contact) {
  b2Contact *previous = contact.*kPrevious, *next = contact.*kNext;
  (previous ? previous->*kNext : head) = next;
  if (next) next->*kPrevious = previous;
}

void LinkAfter(b2Contact*& head, b2Contact* previous, b2Contact& contact) {
  b2Contact* next = previous ? previous->*kNext : head;
  contact.*kPrevious = previous;
  contact.*kNext = next;
  (previous ? previous->*kNext : head) = &contact;
  if (next) next->*kPrevious = &contact;
}

b2Contact* LastOf(b2Contact* run) {
  while (run && run->GetNext()) run = run->GetNext();
  return run;
}

}  // namespace

void SweepShortlist::Begin(b2World& stepped) {
  world = &stepped;
  SolveTime(stepped) = kSolving;
}

void SweepShortlist::Shorten(b2ContactManager& list) {
  manager = &list;
  narrowed = false;
  setAside.clear();
  keptCount = 0;
  b2Contact*& head = list.m_contactList;
  for (b2Contact *contact = head, *next; contact; contact = next) {
    next = contact->GetNext();
    if (!SweepPassesOver(*contact)) {
      ++keptCount;
      continue;
    }
    setAside.push_back({contact, contact->*kPrevious});
    Unlink(head, *contact);
  }
  firstKept = head;
}

// Only now has every body been moved by the solver, but only the first impact has been looked for: the others are
// looked for after each impact, among the contacts of the bodies that it moved.
void SweepShortlist::Narrow() {
  narrowed = true;
  b2Contact*& head = manager->m_contactList;
  for (b2Contact *contact = firstKept, *next; contact; contact = next) {
    next = contact->GetNext();
    if (!SweepNeedNotMeet(*contact)) continue;
    if (contact == firstKept) firstKept = next;
    --keptCount;
    setAside.push_back({contact, contact->*kPrevious});
    Unlink(head, *contact);
  }
}

void SweepShortlist::NoteReport() {
  if (!manager || !world || SolveTime(*world) == kSolving) return;
  if (!narrowed) Narrow();
  work += keptCount;
  if (work > kMostWork) EndSweep();
}

// With nothing left in its list, Box2D finds no further impact, and the sweep ends after the one that it is solving.
void SweepShortlist::EndSweep() {
  b2Contact*& head = manager->m_contactList;
  if (head) heldRuns.push_back(std::exchange(head, nullptr));
}

void SweepShortlist::Restore() {
  world = nullptr;
  lastWork = std::exchange(work, 0);
  if (!manager) return;
  b2Contact*& head = manager->m_contactList;
  // What the sweep made after it was ended is the newest, and each held run is older than the one held after it.
  for (auto run = heldRuns.rbegin(); run != heldRuns.rend(); ++run) {
    b2Contact* last = LastOf(head);
    (last ? last->*kNext : head) = *run;
    (*run)->*kPrevious = last;
  }
  heldRuns.clear();
  // The sweep's new contacts stand before the first that was kept, and what led the list goes back after them.
  b2Contact* lastNew = nullptr;
  for (b2Contact* contact = head; contact != firstKept; contact = contact->GetNext()) lastNew = contact;
  // Backwards, so that each goes back next to what was beside it when it was taken out.
  for (auto entry = setAside.rbegin(); entry != setAside.rend(); ++entry)
    LinkAfter(head, entry->previous ? entry->previous : lastNew, *entry->contact);
  setAside.clear();
  manager = nullptr;
}

}  // namespace kavit
