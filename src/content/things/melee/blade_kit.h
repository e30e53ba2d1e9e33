#pragma once

#include "content/things/thing_kit.h"
#include "machines/melee/blade_script.h"

namespace kavit {

/// The sorting order of a blade: behind the torso and behind things, which hide the part that has gone in.
inline constexpr int kStuckOrder = -8;

/// The part of a thing that goes in.
struct Edge {
  Vec2 heel, tip;  ///< It sinks in up to the heel.
  float width;
  float damage = 100;
  float pitch = 1;  ///< Of the stab's sound.
};

/// A solid box between two corners, such as a hilt.
Collider& AddBlock(Object& object, Vec2 from, Vec2 to, const PhysicsMaterial& material = material::kMetal);
/// Gives a blade its point, its sound and its two colliders, which go on `holder`. The edge lies along either axis.
void Sharpen(BladeScript& blade, Object& holder, const Edge& edge);

}  // namespace kavit
