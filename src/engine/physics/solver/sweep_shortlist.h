#pragma once

#include <vector>

class b2Contact;
class b2ContactManager;

namespace kavit {

/// Box2D looks through every contact of the world for the next impact of a sweep, and again after each impact that it
/// finds, though it passes over those between two dynamic bodies that are not bullets. In a heap of debris those are
/// four in five, so they are taken out of its list for the sweep and put back in their places after the step. It makes
/// no difference to the result: the sweep neither looks for their impacts nor solves them with an impact's bodies.
class SweepShortlist {
 public:
  /// Once the step's contacts have been solved, and before the sweep. Box2D then only adds contacts, at the front.
  void Shorten(b2ContactManager& manager);
  /// After the step.
  void Restore();

 private:
  struct SetAside {
    b2Contact* contact;
    b2Contact* previous;  ///< When it was taken out; null if it led the list then.
  };

  b2ContactManager* manager = nullptr;
  std::vector<SetAside> setAside;
  b2Contact* firstKept = nullptr;  ///< Of those that were there before the sweep.
};

}  // namespace kavit
