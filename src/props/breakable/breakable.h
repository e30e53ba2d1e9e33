#pragma once

#include <vector>

#include "props/breakable/breakable_base.h"

namespace kavit {

/// A thing that falls to pieces: it goes, and fragments take its place.
class Breakable final : public BreakableBase {
 public:
  /// The ways in which it may fall apart, of which it takes one. The children of each are its fragments; one without
  /// children is a fragment itself. With none, the thing only vanishes.
  std::vector<const Template*> gibsContainers;
  bool savableGibs = false;  ///< Fragments that are in the catalogue can be saved.

  /// It never bursts apart this way.
  void BreakByForce(bool /*withExplosion*/) override { Break(false); }

 private:
  void Break(bool withExplosion) override;
  void LetGoOfChildren();
  void ReleaseFragments(const Template& container, bool withExplosion);
  void Launch(Body& fragment, bool withExplosion) const;
};

/// Counts a crate's breaking towards an achievement.
class Box final : public Component {
  void OnCreate() override;
};

}  // namespace kavit
