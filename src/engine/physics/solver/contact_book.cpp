/*
 * Gathers Box2D's contacts between fixtures into pairs of colliders, and turns these into enter,
 * stay and exit notices for listeners. The contact callbacks and overlap notes fill in the pairs
 * during a step; `FinishStep` then reviews them, advances the step count and delivers. An open
 * pair is linked into the lists of both its colliders, and a closed one waits in `spare` for
 * reuse. Reports of solved contacts also switch off those that the sweep can leave out, until
 * `RestoreSpared` switches them on again.
 */
#include "engine/physics/solver/contact_book.h"

#include "engine/physics/effectors.h"
#include "engine/physics/solver/solver.h"
#include "engine/scene/object.h"

namespace kavit {
namespace {

ColliderState& FirstOf(b2Contact& contact) { return ColliderState::Of(*contact.GetFixtureA()); }
ColliderState& SecondOf(b2Contact& contact) { return ColliderState::Of(*contact.GetFixtureB()); }

/// Calls `visit` with the collider's object, and with its body's if that is another.
template <class Visit>
void ForEachAudience(const Collider& collider, Visit&& visit) {
  const ColliderState& state = ColliderState::Of(collider);
  // A collider out of the world has lost its `body`, so the component is asked instead and the
  // body's object still hears of the exit. One with a host but no body is scenery.
  const Body* body = state.body ? &state.body->component : state.host ? nullptr : collider.AttachedBody();
  visit(collider.Owner());
  if (body && &body->Owner() != &collider.Owner()) visit(body->Owner());
}

bool HasStayListener(const ContactPair& pair) {
  bool found = false;
  for (const ColliderState* side : pair.sides)
    ForEachAudience(side->component, [&](const Object& object) { found |= object.Has<CollisionStayListener>(); });
  return found;
}

// Stores the normal pointing towards side 0. The fixtures may come in the other order than the
// pair's sides, which were set by whichever contact opened it.
void AddPoints(ContactPair& pair, b2Contact& contact, const b2ContactImpulse& impulse) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  // Box2D's normal runs from its first fixture to its second.
  const Vec2 normal = FromSolver(manifold.normal) * (pair.sides[0] == &FirstOf(contact) ? -1.0f : 1.0f);
  for (int i = 0; i < impulse.count; ++i)
    pair.detail.Add({FromSolver(manifold.points[i]), normal, impulse.normalImpulses[i], impulse.tangentImpulses[i]});
}

/// Once it is solved, a contact whose bodies stayed still needs no sweep: scenery does not move, and Box2D leaves two
/// unswept bodies alone.
bool NeedsSweep(b2Contact& contact) {
  for (b2Fixture* fixture : {contact.GetFixtureA(), contact.GetFixtureB()}) {
    const b2Body& body = *fixture->GetBody();
    if (body.GetType() == b2_staticBody) continue;
    const BodyState* state = ColliderState::Of(*fixture).body;
    if (!state || state->nearSwept || state->NeedsSweep()) return true;
  }
  return false;
}

/// Effectors leave sleepers alone, so a body must be woken when a zone comes or goes around it.
void WakeForEffector(const ContactPair& pair) {
  for (const ColliderState* side : pair.sides)
    if (BodyState* visitor = pair.Other(*side).body; visitor && side->trigger && side->component.Get<Effector>())
      visitor->component.WakeUp();
}

}  // namespace

void ContactDetail::Add(const ContactPoint& point) {
  const auto gap = [&](const ContactPoint& known) { return Distance(known.point, point.point); };
  const std::span known(points.data(), count);
  const auto nearest = std::ranges::min_element(known, {}, gap);
  // `nearest` is past the end while the list is empty, so the count is tested first. Points within
  // the gap, 0.02 with Box2D's stock settings, count as one: impulses of 3 and 4 there become a
  // single point with 7. A full list folds further points into the nearest, which keeps the total.
  if (count == 0 || (count < kMostPoints && gap(*nearest) > 2 * b2_polygonRadius)) {
    points[count++] = point;
  } else {
    nearest->normalImpulse += point.normalImpulse;
    nearest->tangentImpulse += point.tangentImpulse;
  }
}

// The colliders may come in either order. A solid pair and a trigger pair of the same two are kept
// apart.
ContactPair* ContactBook::Find(const ColliderState& a, const ColliderState& b, bool trigger) {
  if (a.pairCount > b.pairCount) return Find(b, a, trigger);  // The floor has thousands.
  for (ContactPair* pair = a.pairs; pair; pair = pair->Next(a))
    if (&pair->Other(a) == &b && pair->trigger == trigger) return pair;
  return nullptr;
}

ContactPair& ContactBook::FindOrOpen(ColliderState& a, ColliderState& b, bool trigger) {
  if (ContactPair* found = Find(a, b, trigger)) return *found;
  if (spare.empty()) spare.push_back(&pairs.emplace_back());
  ContactPair& pair = *spare.back();
  spare.pop_back();
  pair = {};
  pair.sides = {&a, &b};
  pair.trigger = trigger;
  triggerPairs += trigger;
  for (int side : {0, 1}) {
    ColliderState& collider = *pair.sides[side];
    // Goes in at the head. The old head may hold this collider as its other side, hence `SideOf`.
    if (ContactPair* head = pair.next[side] = std::exchange(collider.pairs, &pair))
      head->previous[head->SideOf(collider)] = &pair;
    ++collider.pairCount;
  }
  return pair;
}

void ContactBook::Close(ContactPair& pair) {
  for (int side : {0, 1}) {
    ColliderState& collider = *pair.sides[side];
    ContactPair *next = pair.next[side], *previous = pair.previous[side];
    if (next) next->previous[next->SideOf(collider)] = previous;
    (previous ? previous->next[previous->SideOf(collider)] : collider.pairs) = next;
    --collider.pairCount;
  }
  // Needs the sides, so it comes before they are cleared. Null sides tell `FinishStep` that the
  // pair is free.
  if (pair.trigger) WakeForEffector(pair);
  triggerPairs -= pair.trigger;
  pair.sides = {};
  spare.push_back(&pair);
}

void ContactBook::BeginContact(b2Contact* contact) {
  ContactPair& pair = FindOrOpen(FirstOf(*contact), SecondOf(*contact), false);
  // Counted per fixture: with three touching, the pair lasts until the third has parted.
  ++pair.touchingFixtures;
  if (pair.announced || pair.seenStep == step) return;
  for (ColliderState* side : pair.sides) side->detailStep = step;
  NoteApproach(pair, *contact);
  // Points without impulses, in case the touch is too brief to be solved.
  AddPoints(pair, *contact, {{}, {}, contact->GetManifold()->pointCount});
}

void ContactBook::EndContact(b2Contact* contact) {
  // The pair must still be open here. At zero it waits for the review, so a touch regained by then
  // causes no exit.
  --Find(FirstOf(*contact), SecondOf(*contact), false)->touchingFixtures;
}

ContactPair* ContactBook::FindDetailed(b2Contact& contact) const {
  const ColliderState &a = FirstOf(contact), &b = SecondOf(contact);
  // Spares most lookups: a floor marked for one crate's sake is passed over for crates that are
  // not marked. Two marked colliders may still share a pair that needs nothing, so the pair is
  // asked too.
  if (a.detailStep != step || b.detailStep != step) return nullptr;
  ContactPair* pair = Find(a, b, false);
  return pair && (!pair->announced || pair->wantsStay) ? pair : nullptr;
}

void ContactBook::NoteApproach(ContactPair& pair, b2Contact& contact) const {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  const auto velocity = [&](int side) {
    return pair.sides[side]->host->GetLinearVelocityFromWorldPoint(manifold.points[0]);
  };
  // Side 1 as seen from side 0: with a resting floor as side 0 and a crate falling at 5 as side 1,
  // this is (0, -5). Noting the step keeps later contacts from overwriting it with velocities that
  // solving has changed.
  pair.detail.relativeVelocity = FromSolver(velocity(1) - velocity(0));
  pair.seenStep = step;
}

void ContactBook::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (ContactPair* pair = FindDetailed(*contact); pair && pair->seenStep != step) NoteApproach(*pair, *contact);
}

void ContactBook::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  // The sweep passes over a disabled contact; the contact counts again from the next step, or as soon as a sweep
  // reaches one of its bodies.
  // By its first report the solver has cleared the marks that its islands leave on the contacts, and from then on
  // only the sweep walks their list.
  if (std::exchange(shortlistDue, false))
    shortlist.Shorten(
        const_cast<b2ContactManager&>(contact->GetFixtureA()->GetBody()->GetWorld()->GetContactManager()));
  shortlist.NoteReport();
  // Comes before the test below, which then finds the contact disabled and does not list it twice.
  if (sparingSweeps)
    for (b2Fixture* fixture : {contact->GetFixtureA(), contact->GetFixtureB()})
      if (BodyState* body = ColliderState::Of(*fixture).body; body && !body->unswept && body->IsWrenched())
        SetAsideFromSweep(*body);
  if (sparingSweeps && contact->IsEnabled() && !NeedsSweep(*contact)) {
    contact->SetEnabled(false);
    spared.push_back(contact);
  }
  ContactPair* pair = FindDetailed(*contact);
  if (!pair) return;
  // The first report of a step drops older points, including those that `BeginContact` added
  // without impulses. Further reports in the same step add to it.
  if (std::exchange(pair->solvedStep, step) != step) pair->detail.count = 0;
  AddPoints(*pair, *contact, *impulse);
}

void ContactBook::SetAsideFromSweep(BodyState& body) {
  body.unswept = true;
  for (const b2ContactEdge* edge = body.body->GetContactList(); edge; edge = edge->next) {
    if (!edge->contact->IsEnabled()) continue;
    edge->contact->SetEnabled(false);
    spared.push_back(edge->contact);
  }
}

void ContactBook::RestoreSpared() {
  // The list holds bare pointers, so this must run before any of these contacts is destroyed.
  for (b2Contact* contact : spared) contact->SetEnabled(true);
  spared.clear();
  shortlist.Restore();
  shortlistDue = false;
}

bool ContactBook::HasOverlap(const ColliderState& a, const ColliderState& b) const {
  const ContactPair* pair = Find(a, b, true);
  // An open pair may have outlived its overlap, as it is closed only in the review.
  return pair && pair->seenStep == step;
}

void ContactBook::NoteOverlap(ColliderState& a, ColliderState& b) { FindOrOpen(a, b, true).seenStep = step; }

void ContactBook::FinishStep(bool worldMoved) {
  // Noted first and raised afterwards, since a listener may change the world.
  notices.clear();
  if (worldMoved || triggerPairs > 0)
    for (ContactPair& pair : pairs)
      if (pair.sides[0]) Review(pair, worldMoved);
  // Advanced before the listeners run, so that contacts they cause count towards the next step.
  ++step;
  for (const Notice& notice : notices) Deliver(notice);
}

void ContactBook::Review(ContactPair& pair, bool worldMoved) {
  // With the world unmoved, a trigger pair lasts without a fresh note. A touch that began and
  // ended within one step has a count of zero here, and still gets its enter and then its exit.
  const bool lasts = pair.trigger ? !worldMoved || pair.seenStep == step : pair.touchingFixtures > 0;
  if (!std::exchange(pair.announced, true)) {
    notices.push_back(NoticeOf(Moment::Enter, pair));
    if (pair.trigger) WakeForEffector(pair);
    // Asked once, at the enter: a collision stay listener added later goes unheard until the pair
    // is opened anew.
    pair.wantsStay = pair.trigger || HasStayListener(pair);
  } else if (lasts && pair.wantsStay && (pair.trigger || pair.solvedStep == step)) {
    notices.push_back(NoticeOf(Moment::Stay, pair));
  }
  if (!lasts) {
    notices.push_back(NoticeOf(Moment::Exit, pair));
    Close(pair);
  } else if (pair.wantsStay && !pair.trigger) {
    // Marked for the step to come, since the count advances after the review.
    for (ColliderState* side : pair.sides) side->detailStep = step + 1;
  }
}

void ContactBook::EndPairsOf(ColliderState& collider) {
  while (ContactPair* pair = collider.pairs) {
    // Written before `Close` clears the sides, and delivered after it: a listener that changes the
    // list finds this pair gone, and the loop goes on from whatever is the head by then.
    const Notice notice = NoticeOf(Moment::Exit, *pair);
    Close(*pair);
    Deliver(notice);
  }
}

ContactBook::Notice ContactBook::NoticeOf(Moment moment, const ContactPair& pair) {
  return {moment,
          pair.trigger,
          {&pair.sides[0]->component, &pair.sides[1]->component},
          moment == Moment::Exit ? ContactDetail{} : pair.detail};
}

void ContactBook::Deliver(const Notice& notice) {
  ContactDetail detail = notice.detail;
  for (int side : {0, 1}) {
    Collider &own = *notice.sides[side], &other = *notice.sides[1 - side];
    const Collision collision{own, other, detail.relativeVelocity, {detail.points.data(), detail.count}};
    ForEachAudience(own, [&](const Object& object) {
      switch (notice.moment) {
        case Moment::Enter:
          return notice.trigger ? object.SendOften(&TriggerListener::OnTriggerEnter, other, own)
                                : object.SendOften(&CollisionListener::OnCollisionEnter, collision);
        case Moment::Stay:
          return notice.trigger ? object.SendOften(&TriggerStayListener::OnTriggerStay, other, own)
                                : object.SendOften(&CollisionStayListener::OnCollisionStay, collision);
        default:
          return notice.trigger ? object.SendOften(&TriggerListener::OnTriggerExit, other, own)
                                : object.SendOften(&CollisionListener::OnCollisionExit, collision);
      }
    });
    // Mirrors the copy for side 1. The floor in the example hears of (0, -5) with the normal (0,
    // -1), the crate of (0, 5) with (0, 1).
    detail.relativeVelocity = -detail.relativeVelocity;
    for (ContactPoint& point : detail.points) point.normal = -point.normal;
  }
}

}  // namespace kavit
