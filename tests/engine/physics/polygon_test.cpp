#include "engine/physics/polygon.h"

#include <gtest/gtest.h>

#include "engine/engine_test.h"
#include "engine/math/random.h"

namespace kavit {
namespace {

using Polygons = EngineTest;

Polygon Square(float half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

Polygon Scribble(int points) {
  Polygon outline;
  for (int i = 0; i < points; ++i) outline.emplace_back(Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f));
  return outline;
}

TEST_F(Polygons, ConvexPiecesCoverExactlyWhatThePathsEnclose) {
  Polygon disc;
  for (int i = 0; i < 40; ++i) disc.push_back(2.0f * Direction(-9.0f * float(i)));
  std::vector<std::vector<Polygon>> cases{
      {disc},
      {{{-2, -2}, {2, 2}, {2, -2}, {-2, 2}}},                               // Bow tie.
      {Square(2), Square(1), Square(0.5f)},                                 // An island in a hole.
      {{{-1, -1}, {0, -1}, {0, -1}, {1, -1}, {2, -1}, {1, -1}, {1, 1}}},    // Doubled points and a spike.
      {Square(2), {{-2, 0}, {0, -1}, {0, 1}}, {{0.5f, 0}, {1, 1}, {1, 0}}}  // Two holes, one touching the rim.
  };
  for (int i = 0; i < 30; ++i) cases.push_back({Scribble(5 + i)});

  for (const std::vector<Polygon>& paths : cases) {
    const std::vector<Polygon> pieces = SplitConvex(paths);
    for (const Polygon& piece : pieces) {
      EXPECT_LE(piece.size(), 8u);
      EXPECT_NEAR(SignedArea(piece), PolygonArea(ConvexHull(piece)), 1e-5f);
      // Each piece is its own hull: counter-clockwise from its least point, with no corner on an edge.
      EXPECT_EQ(piece, ConvexHull(piece));
    }
    int wrong = 0;
    for (Vec2 probe : Scribble(500)) {
      const auto holds = [&](const Polygon& outline) { return PolygonContains(outline, probe); };
      wrong += std::ranges::count_if(pieces, holds) != std::ranges::count_if(paths, holds) % 2;
    }
    EXPECT_EQ(wrong, 0) << "case " << &paths - cases.data();
  }
}

TEST_F(Polygons, FindsEdgesThatCross) {
  const std::vector<std::pair<Polygon, bool>> cases{
      {Square(1), false},
      {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, false},  // An ell, whose edges meet only at corners.
      {{{-2, -2}, {2, 2}, {2, -2}, {-2, 2}}, true},               // Bow tie.
      {{{0, 0}, {2, 0}, {2, 2}, {3, 1}}, true},                   // The closing edge crosses the second.
      {{{0, 0}, {4, 0}, {4, 1}, {2, -1}, {0, 1}}, true},          // A sloping edge crosses the flat one.
  };
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(HasCrossingEdges(cases[i].first), cases[i].second) << "case " << i;
}

TEST_F(Polygons, MeasuresAndTriangulatesAClockwiseOutline) {
  const Polygon ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  EXPECT_FLOAT_EQ(SignedArea(ell), -3);
  EXPECT_THAT(PolygonCentroid(ell), IsNear(5 / 6.0f, 5 / 6.0f, 1e-5f));
  EXPECT_TRUE(PolygonContains(ell, {0.5f, 1.5f}));
  EXPECT_FALSE(PolygonContains(ell, {1.5f, 1.5f}));
  const std::vector<int> corners = Triangulate(ell);
  float area = 0;
  for (size_t i = 0; i < corners.size(); i += 3)
    area += PolygonArea(Polygon{ell[corners[i]], ell[corners[i + 1]], ell[corners[i + 2]]});
  EXPECT_FLOAT_EQ(area, 3);
}

}  // namespace
}  // namespace kavit
