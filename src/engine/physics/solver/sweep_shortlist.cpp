#include "engine/physics/solver/sweep_shortlist.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_world.h>

#include <utility>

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

bool SweepPassesOver(const b2Contact& contact) {
  const b2Fixture &a = *contact.GetFixtureA(), &b = *contact.GetFixtureB();
  const auto unswept = [](const b2Body& body) { return body.GetType() == b2_dynamicBody && !body.IsBullet(); };
  return a.IsSensor() || b.IsSensor() || (unswept(*a.GetBody()) && unswept(*b.GetBody()));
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

void SweepShortlist::NoteReport() {
  if (!manager || !world || SolveTime(*world) == kSolving) return;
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
