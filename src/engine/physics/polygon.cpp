#include "engine/physics/polygon.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <polyclipping/clipper.hpp>
#include <utility>

namespace kavit {
namespace {

namespace clip = ClipperLib;

constexpr double kClipperUnits = 1e5;  ///< Clipper works in whole numbers; this many make one unit.

/// Twice the area of the triangle: positive when a, b, c turn left.
double Turn(Vec2 a, Vec2 b, Vec2 c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

/// The corners of a ring, with wrap-around.
template <class Ring>
auto Before(const Ring& ring, std::size_t i) {
  return ring[(i + ring.size() - 1) % ring.size()];
}
template <class Ring>
auto After(const Ring& ring, std::size_t i) {
  return ring[(i + 1) % ring.size()];
}

/// The upright box around two or three points. A point outside it is outside the triangle, and so is found apart for
/// a few comparisons instead of three turns: an outline is split again each time that its body is dented.
struct Box {
  Vec2 min, max;
  bool Holds(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// The two boxes share no point.
  bool Apart(const Box& other) const {
    return other.max.x < min.x || other.min.x > max.x || other.max.y < min.y || other.min.y > max.y;
  }
};

Box BoxOf(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

bool IsEar(std::span<const Vec2> points, const std::vector<int>& ring, std::size_t i) {
  const Vec2 a = points[Before(ring, i)], b = points[ring[i]], c = points[After(ring, i)];
  if (!(Turn(a, b, c) > 0)) return false;
  Box box = BoxOf(a, b);
  box = {glm::min(box.min, c), glm::max(box.max, c)};
  return std::ranges::none_of(ring, [&](int index) {
    const Vec2 p = points[index];
    return box.Holds(p) && p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
  });
}

clip::Paths ToClipper(std::span<const Polygon> paths) {
  clip::Paths result;
  for (const Polygon& path : paths) {
    clip::Path& converted = result.emplace_back();
    for (Vec2 p : path) converted.emplace_back(std::llround(p.x * kClipperUnits), std::llround(p.y * kClipperUnits));
  }
  return result;
}

/// Turns any paths into simple outlines. A hole is opened by cutting the shape in two through it.
void Untangle(const clip::Paths& paths, int cutsLeft, std::vector<Polygon>& outlines) {
  clip::Paths simple;
  clip::SimplifyPolygons(paths, simple, clip::pftEvenOdd);
  const auto hole = std::ranges::find_if_not(simple, clip::Orientation);
  if (hole == simple.end() || cutsLeft == 0) {
    for (const clip::Path& path : simple) {
      if (!clip::Orientation(path)) continue;
      Polygon& outline = outlines.emplace_back();
      for (const clip::IntPoint& p : path) outline.emplace_back(p.X / kClipperUnits, p.Y / kClipperUnits);
    }
    return;
  }
  const auto [left, right] = std::ranges::minmax(*hole, {}, &clip::IntPoint::X);
  const clip::cInt cut = std::midpoint(left.X, right.X);
  constexpr auto kFar = static_cast<clip::cInt>(1e7 * kClipperUnits);
  for (const clip::cInt side : {-kFar, kFar}) {
    clip::Clipper clipper;
    clipper.AddPaths(simple, clip::ptSubject, true);
    clipper.AddPath({{cut, -kFar}, {side, -kFar}, {side, kFar}, {cut, kFar}}, clip::ptClip, true);
    clip::Paths half;
    clipper.Execute(clip::ctIntersection, half);
    Untangle(half, cutsLeft - 1, outlines);
  }
}

bool IsConvex(std::span<const Vec2> points, const std::vector<int>& ring) {
  for (std::size_t i = 0; i < ring.size(); ++i)
    if (Turn(points[Before(ring, i)], points[ring[i]], points[After(ring, i)]) < 0) return false;
  return true;
}

/// The ring that each edge between corners of an outline last bordered, by the corner that it leaves. A corner has few
/// edges, and an outline is rebuilt whenever its body is dented, so they are kept in two flat lists.
class RingOfEdge {
 public:
  explicit RingOfEdge(std::size_t corners) : first(corners, kNone) {}

  std::optional<std::size_t> Find(int from, int to) const {
    const int edge = IndexOf(from, to);
    if (edge == kNone) return std::nullopt;
    return edges[edge].ring;
  }
  void Set(int from, int to, std::size_t ring) {
    if (const int edge = IndexOf(from, to); edge != kNone) {
      edges[edge].ring = ring;
      return;
    }
    edges.push_back({to, first[from], ring});
    first[from] = int(edges.size()) - 1;
  }

 private:
  static constexpr int kNone = -1;
  int IndexOf(int from, int to) const {
    for (int edge = first[from]; edge != kNone; edge = edges[edge].next)
      if (edges[edge].to == to) return edge;
    return kNone;
  }
  struct Edge {
    int to, next;
    std::size_t ring;
  };
  std::vector<int> first;
  std::vector<Edge> edges;
};

/// The corners of a convex ring as ConvexHull gives them, where that is the ring itself turned to start at its least
/// point: every corner turns left, and the ring runs once round, so that going from point to point it swaps between
/// rising and falling, in the order of the points, just twice. Null where it is not so.
std::optional<Polygon> AsOwnHull(const Polygon& corners) {
  const auto before = [](Vec2 p, Vec2 q) { return std::pair{p.x, p.y} < std::pair{q.x, q.y}; };
  std::size_t least = 0, swaps = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 previous = Before(corners, i), corner = corners[i], next = After(corners, i);
    if (!(Turn(previous, corner, next) > 0)) return std::nullopt;
    swaps += before(previous, corner) != before(corner, next);
    if (before(corner, corners[least])) least = i;
  }
  if (swaps != 2) return std::nullopt;
  Polygon hull(corners.size());
  std::ranges::rotate_copy(corners, corners.begin() + static_cast<std::ptrdiff_t>(least), hull.begin());
  return hull;
}

/// Triangulates, and glues each triangle to its earlier neighbours for as long as the result stays convex. The rings
/// lie one after another in a single list, as an outline is split again each time that its body is dented.
void SplitSimple(const Polygon& outline, std::size_t maxCorners, std::vector<Polygon>& pieces) {
  const std::vector<int> triangles = Triangulate(outline);
  struct Ring {
    std::size_t start, size;  ///< In `corners`; none once glued to another.
  };
  std::vector<Ring> rings;
  std::vector<int> corners, ring, merged;
  corners.reserve(triangles.size());
  RingOfEdge ringOfEdge(outline.size());
  for (std::size_t t = 0; t < triangles.size(); t += 3) {
    ring.assign({triangles[t], triangles[t + 1], triangles[t + 2]});
    for (std::size_t side = 0; side < 3; ++side) {
      const int from = triangles[t + side], to = triangles[t + (side + 1) % 3];
      const std::optional<std::size_t> found = ringOfEdge.Find(to, from);
      if (!found) continue;
      Ring& neighbour = rings[*found];
      if (neighbour.size == 0 || ring.size() + neighbour.size - 2 > maxCorners) continue;
      const auto first = corners.begin() + static_cast<std::ptrdiff_t>(neighbour.start);
      const auto last = first + static_cast<std::ptrdiff_t>(neighbour.size);
      std::rotate(first, std::find(first, last, from), last);  // Now runs from `from` round to `to`.
      merged = ring;
      merged.insert(std::ranges::find(merged, from) + 1, first + 1, last - 1);
      if (!IsConvex(outline, merged)) continue;
      std::swap(ring, merged);
      neighbour.size = 0;
    }
    for (std::size_t i = 0; i < ring.size(); ++i) ringOfEdge.Set(ring[i], After(ring, i), rings.size());
    rings.push_back({corners.size(), ring.size()});
    corners.insert(corners.end(), ring.begin(), ring.end());
  }
  Polygon points;
  for (const Ring& glued : rings) {
    if (glued.size == 0) continue;
    points.clear();
    for (std::size_t i = 0; i < glued.size; ++i) points.push_back(outline[corners[glued.start + i]]);
    if (std::optional<Polygon> own = AsOwnHull(points)) {
      pieces.push_back(std::move(*own));
    } else if (Polygon piece = ConvexHull(points); piece.size() >= 3) {
      pieces.push_back(std::move(piece));
    }
  }
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
  double sum = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) sum += Turn(outline[0], outline[i - 1], outline[i]);
  return static_cast<float>(sum / 2);
}

float PolygonArea(std::span<const Vec2> outline) { return std::abs(SignedArea(outline)); }

Vec2 PolygonCentroid(std::span<const Vec2> outline) {
  if (outline.empty()) return {0, 0};
  Vec2 weighted{0, 0};
  float total = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    const auto weight = static_cast<float>(Turn(outline[0], outline[i - 1], outline[i]));
    weighted += weight * (outline[i - 1] + outline[i] - 2.0f * outline[0]) / 3.0f;
    total += weight;
  }
  if (total != 0) return outline[0] + weighted / total;
  return std::accumulate(outline.begin(), outline.end(), Vec2{0, 0}) / static_cast<float>(outline.size());
}

bool PolygonContains(std::span<const Vec2> outline, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = After(outline, i);
    if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
  }
  return inside;
}

bool HasCrossingEdges(std::span<const Vec2> outline) {
  // Edges whose boxes lie apart cannot cross, and most pairs of a long outline do.
  std::vector<Box> boxes(outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i) boxes[i] = BoxOf(outline[i], After(outline, i));
  for (std::size_t i = 0; i + 2 < outline.size(); ++i) {
    for (std::size_t j = i + 2; j < outline.size(); ++j) {
      if (boxes[i].Apart(boxes[j])) continue;
      const Vec2 a = outline[i], b = outline[i + 1], c = outline[j], d = After(outline, j);
      if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
    }
  }
  return false;
}

Vec2 ClosestPointOnSegment(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 along = to - from;
  const float lengthSquared = Dot(along, along);
  if (lengthSquared == 0) return from;
  return from + along * std::clamp(Dot(point - from, along) / lengthSquared, 0.0f, 1.0f);
}

Polygon ConvexHull(std::span<const Vec2> points) {
  Polygon sorted(points.begin(), points.end());
  if (sorted.size() < 3) return sorted;
  std::ranges::sort(sorted, {}, [](Vec2 p) { return std::pair{p.x, p.y}; });
  Polygon hull;
  hull.reserve(2 * sorted.size());  // Both halves at their longest.
  for (int half = 0; half < 2; ++half) {
    const std::size_t start = hull.size();
    for (Vec2 p : sorted) {
      while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
      hull.push_back(p);
    }
    hull.pop_back();  // The other half starts with it.
    std::ranges::reverse(sorted);
  }
  return hull;
}

Polygon ThinOutline(std::span<const Vec2> outline, std::size_t maxPoints) {
  // Weighing corners takes quadratic time, so a huge outline is first sampled evenly.
  const std::size_t stride = outline.size() / std::max<std::size_t>(2000, 2 * maxPoints) + 1;
  Polygon thin;
  for (std::size_t i = 0; i < outline.size(); i += stride) thin.push_back(outline[i]);
  const auto weight = [&](std::size_t i) { return std::abs(Turn(Before(thin, i), thin[i], After(thin, i))); };
  while (thin.size() > maxPoints) {
    std::pair lightest{weight(0), std::size_t{0}};
    for (std::size_t i = 1; i < thin.size(); ++i) lightest = std::min(lightest, {weight(i), i});
    thin.erase(thin.begin() + static_cast<std::ptrdiff_t>(lightest.second));
  }
  return thin;
}

std::vector<int> Triangulate(std::span<const Vec2> outline) {
  std::vector<int> ring(outline.size()), triangles;
  std::iota(ring.begin(), ring.end(), 0);
  if (SignedArea(outline) < 0) std::ranges::reverse(ring);
  for (std::size_t i = 0, misses = 0; ring.size() >= 3 && misses < ring.size(); i = (i + 1) % ring.size()) {
    const int a = Before(ring, i), b = ring[i], c = After(ring, i);
    const bool flat = Turn(outline[a], outline[b], outline[c]) == 0;
    if (!flat && !IsEar(outline, ring, i)) {
      ++misses;
      continue;
    }
    if (!flat) triangles.insert(triangles.end(), {a, b, c});
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
    misses = 0;
  }
  return triangles;
}

std::vector<Polygon> SplitConvex(std::span<const Polygon> paths, std::size_t maxCorners) {
  constexpr int kMaxCuts = 16;
  std::vector<Polygon> outlines, pieces;
  Untangle(ToClipper(paths), kMaxCuts, outlines);
  for (const Polygon& outline : outlines) SplitSimple(outline, maxCorners, pieces);
  return pieces;
}

}  // namespace kavit
