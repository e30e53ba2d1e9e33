#include "engine/particles/particle_surroundings.h"

#include "engine/scene/services.h"

namespace kavit {
namespace {

/// The world is cut into squares of this side, and each is gathered with this much of its neighbours around it, so
/// that the particles of a system rarely fly out of one in a frame.
constexpr float kSide = 1, kOverlap = 0.125f;
/// More than this many and a patch is no longer gathered again until the world changes.
constexpr size_t kMostGathered = 250;
/// Patches are kept while the world stands still; past this many, those that were left behind are let go.
constexpr size_t kMostKept = 1024;

}  // namespace

ParticleSurroundings& ParticleSurroundings::Instance() {
  auto* found = FindService<ParticleSurroundings>();
  return found ? *found : SceneServices().Add<ParticleSurroundings>();
}

size_t ParticleSurroundings::PatchHash::operator()(const Patch& patch) const {
  const auto x = size_t(uint32_t(patch.x)), y = size_t(uint32_t(patch.y));
  return (x * 0x9e3779b1u) ^ (y * 0x85ebca77u) ^ (size_t(patch.filter.layers.bits) << 1) ^ patch.filter.triggers;
}

const NearbyShapes* ParticleSurroundings::About(Rect region, QueryFilter filter) {
  const Vec2 cell = glm::floor(region.Center() / kSide);
  const Rect around = Rect::FromSize(cell * kSide, Vec2(kSide)).Grown(Vec2(kOverlap));
  const bool countable = std::abs(cell.x) < 1e6f && std::abs(cell.y) < 1e6f;  // Which is also false for NaN.
  if (!countable || !around.Contains(region.min) || !around.Contains(region.max)) return nullptr;
  const Patch patch{int(cell.x), int(cell.y), filter};
  if (patches.size() > kMostKept) {
    patches.clear();
    lastShapes = nullptr;
  }
  if (!lastShapes || !(patch == lastPatch)) {
    lastShapes = &patches[patch];
    lastPatch = patch;
  }
  NearbyShapes& shapes = *lastShapes;
  if (!shapes.Covers(region, filter)) shapes.Gather(around, filter, kMostGathered);
  return &shapes;
}

}  // namespace kavit
