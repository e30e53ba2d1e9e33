#pragma once

#include <unordered_map>

#include "engine/physics/nearby_shapes.h"

namespace kavit {

/// The shapes among which the particles of a frame fly, gathered once for each patch of the world and lent to every
/// system whose particles stay within it. A crowd that bleeds from hundreds of wounds would otherwise have the world
/// asked about the same few limbs for each of them, in every frame.
class ParticleSurroundings {
 public:
  static ParticleSurroundings& Instance();

  /// All the shapes about the patch that holds the region, which may be crowded, or null where it strays out of any.
  const NearbyShapes* About(Rect region, QueryFilter filter);

 private:
  struct Patch {
    int x, y;
    QueryFilter filter;
    bool operator==(const Patch& other) const {
      return x == other.x && y == other.y && filter.layers.bits == other.filter.layers.bits &&
             filter.triggers == other.filter.triggers;
    }
  };
  struct PatchHash {
    size_t operator()(const Patch& patch) const;
  };

  std::unordered_map<Patch, NearbyShapes, PatchHash> patches;
  /// The patch last lent, as the effects about one wound or one fire come one after another.
  Patch lastPatch{};
  NearbyShapes* lastShapes = nullptr;
};

}  // namespace kavit
