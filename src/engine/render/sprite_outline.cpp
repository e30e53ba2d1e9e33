#include "engine/render/sprite_outline.h"

#include <algorithm>
#include <cmath>

namespace kavit {
namespace {

using Corner = Vec2i;
using Path = std::vector<Vec2>;

constexpr uint8_t kSolidAlpha = 64;

bool Solid(const Sprite& sprite, Corner texel) { return sprite.GetPixel(texel.x, texel.y).a >= kSolidAlpha; }

float SignedArea(const Path& path) {
  float twice = 0;
  for (size_t i = 0; i < path.size(); ++i) twice += Cross(path[i], path[(i + 1) % path.size()]);
  return twice / 2;
}

/// Follows texel edges from the bottom edge of `start`, with the solid on the left, and returns the turning points.
/// Texels that touch at a corner count as joined. Each bottom edge that it passes is marked in `walked`.
Path Trace(const Sprite& sprite, Corner start, std::vector<bool>& walked) {
  Path path;
  Corner at = start, heading{1, 0};
  do {
    if (heading.x == 1) walked[size_t(at.y) * sprite.rect.width + at.x] = true;
    at += heading;
    const Corner left{-heading.y, heading.x};
    const auto ahead = [&](Corner side) { return Solid(sprite, at + (heading + side - 1) / 2); };
    const Corner next = ahead(-left) ? -left : ahead(left) ? heading : left;
    if (next != heading) path.emplace_back(at);
    heading = next;
  } while (at != start || heading.x != 1);
  return path;
}

/// Douglas and Peucker's method on a closed path, starting from two points that are far apart.
Path Simplify(Path path, float tolerance) {
  const auto lowerLeft = [](Vec2 point) { return point.x + point.y; };
  std::ranges::rotate(path, std::ranges::min_element(path, {}, lowerLeft));
  const size_t opposite = std::ranges::max_element(path, {}, lowerLeft) - path.begin();
  path.push_back(path.front());

  std::vector<bool> keep(path.size());
  keep[0] = keep[opposite] = true;
  std::vector<std::pair<size_t, size_t>> spans{{0, opposite}, {opposite, path.size() - 1}};
  // The first two spans are always split, so that a sliver keeps some area.
  for (size_t next = 0; next < spans.size(); ++next) {
    const auto [from, to] = spans[next];
    const Vec2 chord = path[to] - path[from];
    const float length = glm::length(chord);
    float worst = next < 2 ? 0 : tolerance;
    size_t farthest = from;
    for (size_t i = from + 1; i < to; ++i) {
      const Vec2 offset = path[i] - path[from];
      const float along = length > 0 ? std::clamp(glm::dot(offset, chord) / (length * length), 0.f, 1.f) : 0;
      if (const float distance = glm::length(offset - chord * along); distance > worst) {
        worst = distance;
        farthest = i;
      }
    }
    if (farthest == from) continue;
    keep[farthest] = true;
    spans.emplace_back(from, farthest);
    spans.emplace_back(farthest, to);
  }

  Path kept;
  for (size_t i = 0; i < path.size(); ++i) {
    if (keep[i]) kept.push_back(path[i]);
  }
  return kept;
}

}  // namespace

std::vector<Vec2> SpriteOutline(const Sprite& sprite, float tolerance) {
  if (!sprite || sprite.rect.Empty()) return {};
  std::vector<bool> walked(size_t(sprite.rect.width) * sprite.rect.height);
  Path largest;
  float largestArea = 0;
  for (int y = 0; y < sprite.rect.height; ++y) {
    for (int x = 0; x < sprite.rect.width; ++x) {
      if (walked[size_t(y) * sprite.rect.width + x] || !Solid(sprite, {x, y}) || Solid(sprite, {x, y - 1})) continue;
      Path path = Trace(sprite, {x, y}, walked);
      if (const float area = SignedArea(path); area > largestArea) {
        largestArea = area;
        largest = std::move(path);
      }
    }
  }
  if (largest.empty()) return {};

  Path outline = Simplify(std::move(largest), tolerance);
  for (Vec2& point : outline) point = sprite.PixelToLocal(point);
  return outline;
}

}  // namespace kavit
