#pragma once

#include <box2d/b2_math.h>

#include <string_view>

#include "engine/log.h"
#include "engine/math/pose.h"
#include "engine/scene/ref.h"

// Box2D aborts on a failed assertion, so everything on its way in passes the checks here.

namespace kavit {

/// Of positions and sizes. Further out, single precision is coarser than the solver's tolerances.
constexpr float kFarthest = 1e5f;
/// Of forces, speeds and other settings: small enough that the solver's products stay finite.
constexpr float kStrongest = 1e9f;

inline b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }
/// Without the scale.
inline b2Transform ToSolver(const Pose& pose) { return {ToSolver(pose.position), b2Rot(Radians(pose.angle))}; }

/// False for NaN too.
inline bool InRange(float value, float limit) { return std::abs(value) <= limit; }
inline bool InRange(Vec2 v, float limit) { return InRange(v.x, limit) && InRange(v.y, limit); }

/// Whether the solver can take the value. If not, that is logged once.
template <class T>
bool Accept(const Tracked& source, std::string_view what, T value, float limit = kStrongest) {
  if (InRange(value, limit)) return true;
  Log::ErrorOnce("{}: dropped a {} that is not finite or far too large", source.Describe(), what);
  return false;
}

}  // namespace kavit
