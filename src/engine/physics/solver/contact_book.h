#pragma once

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/solver/sweep_shortlist.h"

namespace kavit {

struct BodyState;
struct ColliderState;

/// What happened between two colliders in a step, as the first of them sees it.
struct ContactDetail {
  static constexpr std::size_t kMostPoints = 4;

  /// A point that is there already, or for which there is no room, adds its impulses to the nearest.
  void Add(const ContactPoint& point);

  Vec2 relativeVelocity{0};
  std::size_t count = 0;
  std::array<ContactPoint, kMostPoints> points;
};

/// Two colliders that touch or overlap, however many fixtures they have. It outlives their fixtures, so rebuilding
/// those raises no event. Each collider keeps a linked list of its pairs.
struct ContactPair {
  int SideOf(const ColliderState& collider) const { return sides[0] == &collider ? 0 : 1; }
  ContactPair* Next(const ColliderState& collider) const { return next[SideOf(collider)]; }
  ColliderState& Other(const ColliderState& collider) const { return *sides[1 - SideOf(collider)]; }

  std::array<ColliderState*, 2> sides{};  ///< Null while the record is spare.
  bool trigger = false;
  bool announced = false;  ///< The enter event has been raised.
  bool wantsStay = false;
  int touchingFixtures = 0;
  std::int64_t seenStep = -1, solvedStep = -1;
  std::array<ContactPair*, 2> next{}, previous{};
  ContactDetail detail;
};

/// Follows which colliders touch, and turns that into enter, stay and exit events.
class ContactBook final : public b2ContactListener {
 public:
  static ContactPair* Find(const ColliderState& a, const ColliderState& b, bool trigger);

  /// Whether the trigger's overlap with the other collider has been noted in this step.
  bool HasOverlap(const ColliderState& a, const ColliderState& b) const;
  void NoteOverlap(ColliderState& a, ColliderState& b);
  /// Raises the events of the step. When the world stood still, every pair is as it was.
  void FinishStep(bool worldMoved);
  /// While a step sweeps fast bodies, the solver's contacts in which neither body moved fast are set aside from the
  /// sweep: Box2D would otherwise sweep every body that touches scenery, and look through them all at each impact.
  /// Those that it would pass over are shortlisted out of its way.
  void SpareSweeps(bool on) { sparingSweeps = shortlistDue = on; }
  /// Just before the world steps.
  void BeginStep(b2World& world) {
    if (sparingSweeps) shortlist.Begin(world);
  }
  /// After the step: sets those contacts back as they were.
  void RestoreSpared();
  const SweepShortlist& Shortlist() const { return shortlist; }
  /// For a collider that is about to be deleted: raises its exit events now.
  void EndPairsOf(ColliderState& collider);

 private:
  enum class Moment { Enter, Stay, Exit };
  struct Notice {
    Moment moment;
    bool trigger;
    std::array<Collider*, 2> sides;
    ContactDetail detail;
  };

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

  ContactPair& FindOrOpen(ColliderState& a, ColliderState& b, bool trigger);
  void Close(ContactPair& pair);
  ContactPair* FindDetailed(b2Contact& contact) const;
  void NoteApproach(ContactPair& pair, b2Contact& contact) const;
  /// Leaves every contact of the wrenched body out of the sweep, which would follow it through its turn.
  void SetAsideFromSweep(BodyState& body);
  void Review(ContactPair& pair, bool worldMoved);
  static Notice NoticeOf(Moment moment, const ContactPair& pair);
  static void Deliver(const Notice& notice);

  std::deque<ContactPair> pairs;
  std::vector<ContactPair*> spare;
  std::vector<Notice> notices;
  std::int64_t step = 0;
  int triggerPairs = 0;
  bool sparingSweeps = false;
  bool shortlistDue = false;       ///< Once the solver has begun to report, and so built its first island.
  std::vector<b2Contact*> spared;  ///< Disabled until the end of the step.
  SweepShortlist shortlist;
};

}  // namespace kavit
