#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/vec.h"

namespace kavit {

/// A closed outline: the last point joins the first.
using Polygon = std::vector<Vec2>;

/// Positive when the outline runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);
float PolygonArea(std::span<const Vec2> outline);
/// The centre of the area; for an outline without area, the mean of its points.
Vec2 PolygonCentroid(std::span<const Vec2> outline);
/// By the even-odd rule, so it holds for outlines that cross themselves too.
bool PolygonContains(std::span<const Vec2> outline, Vec2 point);
bool HasCrossingEdges(std::span<const Vec2> outline);
Vec2 ClosestPointOnSegment(Vec2 from, Vec2 to, Vec2 point);

/// Counter-clockwise, without points that lie on an edge.
Polygon ConvexHull(std::span<const Vec2> points);
/// Drops the corners that matter least to the shape until at most `maxPoints` (3 or more) are left.
Polygon ThinOutline(std::span<const Vec2> outline, std::size_t maxPoints);

/// Three indices into `outline` for each counter-clockwise triangle. The outline may run either way round; one that
/// crosses itself is covered only in part.
std::vector<int> Triangulate(std::span<const Vec2> outline);

/// Covers the paths with counter-clockwise convex pieces of at most `maxCorners` corners. Paths may be concave and may
/// cross; one inside another is a hole. Points must be finite and within a million units of the origin.
std::vector<Polygon> SplitConvex(std::span<const Polygon> paths, std::size_t maxCorners = 8);

}  // namespace kavit
