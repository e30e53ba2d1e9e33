/*
 * Strikes a gridded mesh and its collider with two kinds of deformation system and checks where
 * the vertices, the collider's corners and an attached part end up. `Deform` registers a blow and
 * `Update` carries it out, returning whether anything moved, so a blow shows only after an
 * `Update` with time in it. The fixture holds one panel, and its `mesh` is the live mesh of the
 * renderer that the systems alter.
 */
#include "engine/engine_test.h"
#include "engine/physics/collider.h"
#include "machines/deformation/anchor.h"
#include "machines/deformation/deformable_sprite.h"
#include "machines/deformation/deformation_systems.h"
#include "machines/deformation/density_polygon_collider.h"
#include "matchers.h"

namespace kavit::Deformation2D {
namespace {

// It is handed over inactive, so that components can be added and linked before `SetActive(true)`
// starts them.
Object& SleepingObject() {
  Object& object = CurrentScene().Create();
  object.SetActive(false);
  return object;
}

/// A panel of 2 by 1 units in cells of 0.2, whose collider has one corner off the picture.
class Deformation : public EngineTest {
 protected:
  // A width of 2 in cells of 0.2 gives 10 cells and so 11 vertices. Rows start at the top left,
  // (-1, 0.5), which puts index 5 of the first row at x = 0.
  static constexpr size_t kPerRow = 11, kMiddleOfTop = 5;

  Deformation() {
    sprite.picture = panel.Add<SpriteRenderer>();
    sprite.picture->sprite = Sprite(MakeTexture(100, 50));
    sprite.meshRenderer = renderer;
    panel.SetActive(true);
  }
  Ref<VertexContextModel> Area(Vec2 center, float radius, float maxOffset, float affectRadius) {
    Object& marker = panel.AddChild("Area", center);
    // The scale is a diameter: a radius of 0.3 makes a marker 0.6 across.
    marker.SetLocalScale(Vec2(2 * radius));
    auto& area = marker.Add<VertexContextModel>();
    area.maxOffset = maxOffset;
    area.affectRadius = affectRadius;
    return area;
  }

  // The order of these members matters, as the components are added to `panel` and `mesh` is taken
  // from `renderer`.
  Object& panel = SleepingObject();
  MeshRenderer& renderer = panel.Add<MeshRenderer>();
  DeformableSprite& sprite = panel.Add<DeformableSprite>();
  PolygonCollider& collider = panel.Add<PolygonCollider>(Polygon{{-1, -0.5f}, {1.1f, -0.6f}, {0, 0.5f}});
  const Mesh& mesh = renderer.GetMesh();
};

TEST_F(Deformation, TheGridFollowsTheShownShape) {
  EXPECT_EQ(sprite.GetVerticesDimension(), Vec2i(11, 6));
  // The sign only mirrors the panel. A width of 2.5 holds 12 whole cells of 0.2, hence 13 vertices
  // in a row.
  panel.SetLocalScale({-1.25f, 1});
  sprite.ForceUpdate();
  EXPECT_EQ(sprite.GetVerticesDimension(), Vec2i(13, 6));
  sprite.Density = 500;
  sprite.ForceUpdate();
  EXPECT_EQ(mesh.vertices.size(), 13u * 6);
}

TEST_F(Deformation, SheetMetalDentsToTheShallowestLimitAndTakesItsColliderAlong) {
  // The areas overlap at the middle of the top edge. That vertex lies in both and stops at the
  // smaller limit, 0.5 - 0.25 = 0.25. Its neighbour at x = 0.2 lies only in the wide one and goes
  // down to 0.5 - 0.4 = 0.1. The vertex at x = 0.4 is outside both and stays.
  const std::vector areas{Area({0, 0.5f}, 0.3f, 0.4f, 1), Area({0, 0.5f}, 0.1f, 0.25f, 1)};
  PolygonDeformationSystemXO metal(collider, renderer, areas);
  metal.Deform({0, 0.5f}, {0, -1}, 30);
  // No time has passed, so nothing moves, yet the blow has to be kept for the next call. That call
  // uses it up, and the third finds nothing to do.
  EXPECT_FALSE(metal.Update(0));
  EXPECT_TRUE(metal.Update(1));
  EXPECT_FALSE(metal.Update(1));

  EXPECT_THAT(mesh.vertices[kMiddleOfTop], IsNear(0, 0.25f, 1e-4f));
  EXPECT_THAT(mesh.vertices[kMiddleOfTop + 1], IsNear(0.2f, 0.1f, 1e-4f));
  EXPECT_THAT(mesh.vertices[kMiddleOfTop + 2], IsNear(0.4f, 0.5f, 1e-4f));
  // The collider's corner at the struck vertex sinks with it, while the one off the picture keeps
  // its place.
  EXPECT_THAT(collider.Points()[2], IsNear(0, 0.25f, 1e-4f));
  EXPECT_THAT(collider.Points()[1], IsNear(1.1f, -0.6f, 1e-4f));
}

TEST_F(Deformation, ADentShowsInTheNextFrame) {
  // Corner and width are copied first, because the blow changes the mesh in place. It pushes the
  // corner outwards by its limit of 0.3, and the bounds must widen by as much.
  const Vec2 corner = mesh.vertices[0];
  const float width = renderer.Bounds().Size().x;
  PolygonDeformationSystemXO metal(collider, renderer, std::vector{Area(corner, 0.1f, 0.3f, 1)});
  metal.Deform(corner, {-1, 0}, 30);
  EXPECT_TRUE(metal.Update(1));
  EXPECT_NEAR(renderer.Bounds().Size().x, width + 0.3f, 1e-4f);
}

TEST_F(Deformation, ABlowRightOnAVertexOutsideEveryAreaDoesNothing) {
  PolygonDeformationSystemXO metal(collider, renderer, {});
  // The blow lands at distance zero from the vertex. With no area there is nothing to dent, and
  // the tolerance of 0 asks for the very same position.
  metal.Deform(mesh.vertices[0], {1, 0}, 30);
  EXPECT_FALSE(metal.Update(1));
  EXPECT_THAT(mesh.vertices[0], IsNear(-1, 0.5f, 0));
}

TEST_F(Deformation, JellyIgnoresAnEvenPushAndSpringsBackFromAPoke) {
  PolygonDeformationSystem jelly(collider, renderer, kPerRow);
  // A curve with a single key gives the same force at each distance, and a push that is equal
  // everywhere leaves the shape alone.
  jelly.SetParameters({.ForceCurve = {{0, 1}}});
  jelly.Deform({0, 0.5f}, {0, -1}, 30);
  EXPECT_FALSE(jelly.Update(1));

  // This curve drops to 0 at a distance of 0.1. The next vertex is 0.2 away, so the poke moves the
  // middle one alone, by 0.05.
  jelly.SetParameters({.forceDamping = 0.5f, .ForceCurve = {{0, 1}, {0.1f, 0}}, .elasticity = 1, .damping = 0.3f});
  jelly.Deform({0, 0.5f}, {0, -1}, 30);
  jelly.Update(1);
  EXPECT_NEAR(mesh.vertices[kMiddleOfTop].y, 0.45f, 1e-4f);
  for (int frame = 0; frame < 400; ++frame) jelly.Update(1);
  EXPECT_NEAR(mesh.vertices[kMiddleOfTop].y, 0.5f, 0.005f);
}

TEST_F(Deformation, AnAnchoredPartRidesOnTheDentsAndIsBroughtBackWhenMovedAside) {
  Object& pin = panel.AddChild("Pin", {0, 0.5f});
  pin.SetActive(false);
  auto& anchor = pin.Add<Anchor>();
  anchor.meshRenderer = renderer;
  anchor.AttachPoint = {0, 0};
  pin.SetActive(true);
  // The vertex is read at each call, so the same check serves before and after the dent.
  const auto top = [&] { return IsNear(mesh.vertices[kMiddleOfTop].x, mesh.vertices[kMiddleOfTop].y, 1e-5f); };
  Frames(1);
  EXPECT_THAT(pin.LocalPosition(), top());

  PolygonDeformationSystemXO metal(collider, renderer, std::vector{Area({0, 0.5f}, 0.1f, 0.25f, 1)});
  metal.Deform({0, 0.5f}, {0, -1}, 30);
  ASSERT_TRUE(metal.Update(1));
  Frames(1);
  EXPECT_THAT(pin.LocalPosition(), IsNear(0, 0.25f, 1e-5f));
  // The anchor sets the position afresh from the mesh, so a move from outside lasts no longer than
  // the next frame.
  pin.SetLocalPosition({3, 3});
  Frames(1);
  EXPECT_THAT(pin.LocalPosition(), top());
}

TEST_F(Deformation, AnOutlineGainsPointsAlongItsEdges) {
  using enum DensityPolygonCollider2D::DensityPlacementMethod;
  auto& density = panel.Add<DensityPolygonCollider2D>();
  // Two points still make a closed outline with two edges, there and back, each 0.25 long.
  // `Constant` at a distance of 0.1 adds points at 0.1 and 0.2 to each edge, 2 + 2 * 2 = 6.
  // `Divide` into 4 adds three to each, 2 + 2 * 3 = 8. A distance or a number of pieces of 0 adds
  // none.
  const Polygon there{{0, 0}, {0.25f, 0}};
  for (const auto& [method, pieces, distance, points] :
       {std::tuple{Constant, 1, 0.1f, 6u}, {Constant, 1, 0, 2}, {Divide, 4, 0.1f, 8}, {Divide, 0, 0.1f, 2}}) {
    density.ColliderDensityType = method;
    density.ColliderDensity = pieces;
    density.ColliderDensityDistance = distance;
    EXPECT_EQ(density.GetPolygonVertices(there).size(), points);
  }
}

}  // namespace
}  // namespace kavit::Deformation2D
