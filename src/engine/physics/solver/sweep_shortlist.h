#pragma once

#include <cstdint>
#include <vector>

class b2Contact;
class b2ContactManager;
class b2World;

namespace kavit {

/// Box2D looks through every contact of the world for the next impact of a sweep, and again after each impact that it
/// finds, though it passes over those between two dynamic bodies that are not bullets. In a heap of debris those are
/// four in five, so they are taken out of its list for the sweep and put back in their places after the step. It makes
/// no difference to the result: the sweep neither looks for their impacts nor solves them with an impact's bodies.
///
/// A bullet's contacts with other dynamic bodies are looked at again after each of its impacts, and in the debris of a
/// blast it has dozens of them, with as many impacts among its neighbours. Once the solver has moved every body, at the
/// sweep's first impact, those that the two bodies' moves show could neither pass through each other nor meet are
/// taken out too. The sweep then misses only what an impact turns towards the other body, as it does between two
/// bodies that are not bullets.
///
/// Each impact costs a look through the contacts that are left, and a look for new ones around its bodies, so in a heap
/// crammed into a corner a single step could take minutes. The sweep is a refinement: past a share of work that no
/// ordinary scene comes near, the rest of its list is taken out too, and the bodies that it has not reached keep where
/// the step put them, as they do when nothing in the world is fast.
class SweepShortlist {
 public:
  /// Contacts looked through by the sweep in one step, counted as its impacts' solved contacts times the contacts
  /// left in its list.
  static constexpr std::int64_t kMostWork = 10'000'000;

  /// Before the step.
  void Begin(b2World& world);
  /// Once the step's contacts have been solved, and before the sweep. Box2D then only adds contacts, at the front.
  void Shorten(b2ContactManager& manager);
  /// For each contact that the solver reports. Those of the sweep count towards its share of work.
  void NoteReport();
  /// After the step.
  void Restore();
  /// What the sweep of the last step looked through, as counted against `kMostWork`.
  std::int64_t Work() const { return lastWork; }

 private:
  struct SetAside {
    b2Contact* contact;
    b2Contact* previous;  ///< When it was taken out; null if it led the list then.
  };

  void EndSweep();
  /// At the sweep's first impact.
  void Narrow();

  b2World* world = nullptr;
  b2ContactManager* manager = nullptr;
  std::vector<SetAside> setAside;
  b2Contact* firstKept = nullptr;  ///< Of those that were there before the sweep.
  bool narrowed = false;
  std::int64_t keptCount = 0;
  std::int64_t work = 0, lastWork = 0;
  std::vector<b2Contact*> heldRuns;  ///< What was left of the list each time that the sweep was ended, still linked.
};

}  // namespace kavit
