#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace kavit {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Unlike std::clamp, defined for crossed limits: `low` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
  return from + (to - from) * t;
}
/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return t >= 1 ? to : LerpUnclamped(from, to, std::max(t, 0.0f));
}
/// Where `value` lies between the two, as 0..1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// 3t² - 2t³ of `t` clamped to 0..1.
constexpr float Smoothstep(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}
constexpr float MoveTowards(float from, float to, float maxChange) {
  return from + Clamp(to - from, -maxChange, maxChange);
}
/// `value` wrapped into 0..length.
inline float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }
/// The nearest multiple of 1 / `cellsPerUnit`; an exact half goes to the even one.
inline float Snap(float value, float cellsPerUnit) { return std::nearbyint(value * cellsPerUnit) / cellsPerUnit; }
inline Vec2 Snap(Vec2 v, float cellsPerUnit) { return {Snap(v.x, cellsPerUnit), Snap(v.y, cellsPerUnit)}; }

/// The same direction as -180..180 degrees.
inline float WrapAngle(float degrees) { return degrees - 360 * std::ceil((degrees - 180) / 360); }
/// The shortest turn between two angles.
inline float DeltaAngle(float from, float to) { return WrapAngle(to - from); }
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(LengthSquared(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec2(0);
}
inline Vec2 ClampLength(Vec2 v, float max) { return LengthSquared(v) > max * max ? Normalized(v) * max : v; }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxChange) { return from + ClampLength(to - from, maxChange); }
/// A quarter turn anticlockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
inline Vec2 Reflect(Vec2 v, Vec2 normal) { return v - 2 * Dot(v, normal) * normal; }
/// The unit vector at that angle from the x axis.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
inline float SignedAngle(Vec2 from, Vec2 to) { return Degrees(std::atan2(Cross(from, to), Dot(from, to))); }
inline Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 right = Direction(degrees);
  return right * v.x + Perpendicular(right) * v.y;
}
inline bool NearlyEqual(Vec2 a, Vec2 b) { return LengthSquared(a - b) < 1e-10f; }
inline bool IsFinite(float value) { return std::isfinite(value); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace kavit
