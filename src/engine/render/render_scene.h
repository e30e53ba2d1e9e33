#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kavit {

class Camera;
class Light2D;
class Renderer;
class SortingGroup;

/// The running components that drawing needs, each in the order that they were enabled.
class RenderScene {
 public:
  std::vector<Camera*> cameras;
  std::vector<const Light2D*> lights;
  std::vector<const SortingGroup*> groups;

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  /// Valid until the next is added or removed.
  std::span<Renderer* const> Renderers();
  /// Counts the renderers added and removed.
  uint64_t Changes() const { return changes; }

  Camera* MainCamera() const;

 private:
  std::vector<Renderer*> renderers;  ///< Null where one has left.
  bool hasGaps = false;
  uint64_t changes = 0;
};

}  // namespace kavit
