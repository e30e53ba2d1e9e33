#include "engine/physics/solver/sweep_shortlist.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>

namespace kavit {
namespace {

/// Box2D keeps the links of its list of contacts to itself.
struct ContactLinks : b2Contact {
  static constexpr b2Contact* b2Contact::*kPrevious = &ContactLinks::m_prev;
  static constexpr b2Contact* b2Contact::*kNext = &ContactLinks::m_next;
};
constexpr auto kPrevious = ContactLinks::kPrevious;
constexpr auto kNext = ContactLinks::kNext;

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

}  // namespace

void SweepShortlist::Shorten(b2ContactManager& list) {
  manager = &list;
  setAside.clear();
  b2Contact*& head = list.m_contactList;
  for (b2Contact *contact = head, *next; contact; contact = next) {
    next = contact->GetNext();
    if (!SweepPassesOver(*contact)) continue;
    setAside.push_back({contact, contact->*kPrevious});
    Unlink(head, *contact);
  }
  firstKept = head;
}

void SweepShortlist::Restore() {
  if (!manager) return;
  b2Contact*& head = manager->m_contactList;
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
