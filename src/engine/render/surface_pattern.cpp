/*
 * Mixes periodic Perlin noise with a wrapping grid of random points into one RGBA picture: red
 * holds patches, green random grain, blue is 0 on a crack between cells and 1 elsewhere, alpha the
 * shade of the texel's cell.
 */
#include "engine/render/surface_pattern.h"

#include <glm/gtc/noise.hpp>

#include "engine/math/random.h"

namespace kavit {
namespace {

constexpr int kCellSize = 8, kCellsAcross = kSurfacePatternSize / kCellSize;

struct Cell {
  Vec2 centre;  ///< Within its own square of the grid.
  float shade;
};

float Patches(Vec2 texel) {
  // The noise repeats after 128 / size lattice squares, 8 for size 16, so opposite edges meet. The
  // half texel keeps samples off the lattice corners, where Perlin noise is zero.
  const auto octave = [&](float size) { return glm::perlin((texel + 0.5f) / size, Vec2(kSurfacePatternSize / size)); };
  return 0.5f + octave(16) * 0.55f + octave(8) * 0.4f + octave(4) * 0.15f;
}

const Cell& NearestCell(const std::vector<Cell>& cells, Vec2i texel) {
  const Cell* nearest = cells.data();
  float least = kSurfacePatternSize;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Vec2i square = texel / kCellSize + Vec2i(dx, dy);
      // Square -1 reads cell 15 and square 16 reads cell 0, while the distance keeps the unwrapped
      // square, so cells across the edge count as neighbours.
      const Vec2i wrapped = (square + kCellsAcross) % kCellsAcross;
      const Cell& cell = cells[wrapped.y * kCellsAcross + wrapped.x];
      const float distance = glm::distance((Vec2(square) + cell.centre) * float(kCellSize), Vec2(texel));
      if (distance >= least) continue;
      least = distance;
      nearest = &cell;
    }
  }
  return *nearest;
}

}  // namespace

std::vector<Color32> MakeSurfacePattern() {
  RandomStream random;
  std::vector<Cell> cells(kCellsAcross * kCellsAcross);
  for (Cell& cell : cells) cell = {{random.Value(), random.Value()}, random.Value()};

  std::vector<Color32> pattern;
  for (int y = 0; y < kSurfacePatternSize; ++y) {
    for (int x = 0; x < kSurfacePatternSize; ++x) {
      const Cell& cell = NearestCell(cells, {x, y});
      const bool crack = &cell != &NearestCell(cells, {x + 1, y}) || &cell != &NearestCell(cells, {x, y + 1});
      pattern.push_back(Color{Patches(Vec2(x, y)), random.Value(), float(!crack), cell.shade}.ToBytes());
    }
  }
  return pattern;
}

}  // namespace kavit
