#pragma once

#include <cstdint>
#include <initializer_list>

namespace kavit {

constexpr int kLayerCount = 32;
/// Queries skip this layer unless their mask asks for it.
constexpr int kIgnoreRaycastLayer = 2;
/// Touches nothing, but is seen by queries.
constexpr int kNoCollisionLayer = 31;

/// A set of object layers.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask;
    for (int layer : layers) mask.bits |= Bit(layer);
    return mask;
  }
  static constexpr LayerMask AllBut(std::initializer_list<int> layers) { return {~Of(layers).bits}; }
  static constexpr LayerMask Default() { return AllBut({kIgnoreRaycastLayer}); }

  constexpr bool Has(int layer) const { return (bits & Bit(layer)) != 0; }
  constexpr LayerMask With(int layer) const { return {bits | Bit(layer)}; }
  constexpr LayerMask Without(int layer) const { return {bits & ~Bit(layer)}; }
  bool operator==(const LayerMask&) const = default;

 private:
  static constexpr std::uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0; }
};

}  // namespace kavit
