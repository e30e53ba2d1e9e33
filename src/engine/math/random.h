#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/vec.h"

namespace kavit {

/// A small generator (SplitMix64) that gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  uint64_t Bits() {
    uint64_t x = state += 0x9e3779b97f4a7c15;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
  }
  float Value() { return float(Bits() >> 40) / float(1 << 24); }
  float Range(float low, float high) { return low + (high - low) * Value(); }
  /// `end` is excluded; an empty range gives `low`.
  int Int(int low, int end) { return end <= low ? low : int(low + int64_t(Bits() % uint64_t(int64_t(end) - low))); }
  Vec2 InCircle() {
    const float radius = std::sqrt(Value());
    return Direction(Range(0, 360)) * radius;
  }

 private:
  uint64_t state;
};

/// Chance in the game: one stream, seeded by the app, so a run can be repeated.
namespace Random {

RandomStream& Stream();
/// 0..1
inline float Value() { return Stream().Value(); }
inline float Range(float low, float high) { return Stream().Range(low, high); }
/// `end` is excluded.
inline int Int(int low, int end) { return Stream().Int(low, end); }
inline bool Chance(float probability) { return Value() < probability; }
/// A point of the unit disc.
inline Vec2 InCircle() { return Stream().InCircle(); }
/// One of the list, or an empty value when there is none.
template <class List>
auto Pick(const List& list) -> std::remove_cvref_t<decltype(list[0])> {
  if (std::empty(list)) return {};
  return list[Int(0, int(std::size(list)))];
}

}  // namespace Random
}  // namespace kavit
