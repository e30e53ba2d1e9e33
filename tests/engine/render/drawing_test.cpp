/*
 * Draws small scenes into an offscreen window and reads single pixels back to see what ended up on
 * top, lit, masked or clipped. Tests built on the Drawing fixture set up objects in a scene,
 * change them, and ask for a colour at a world point, which draws the scene anew. Where the
 * picture alone would not show a saving, they look at the counts in the graphics statistics. The
 * DrawList tests need no window: they fill a list between Begin and End and then inspect its runs,
 * corners and indices.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/light_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace kavit {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kGrey{0.5f, 0.5f, 0.5f};

// Pixels come back as bytes, so 0.5 cannot return exactly; a channel may be off by just under
// 0.03, or about 7 steps of 255. Alpha is compared too, which matters for pictures with a clear
// background.
testing::AssertionResult Shows(Color seen, Color expected) {
  const Color d = seen - expected;
  if (std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b), std::abs(d.a)}) < 0.03f)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << seen.ToHex(true) << " instead of " << expected.ToHex(true);
}

/// One unit wide, in two halves.
Sprite Halves(Color left, Color right) {
  // The whole texture starts in the left colour and the column x = 1 is then overwritten. Two
  // texels at two to the unit make the sprite one unit wide.
  TexturePtr texture = MakeTexture(2, 2, left.ToBytes());
  for (const int y : {0, 1}) texture->SetPixel(1, y, right.ToBytes());
  return Sprite(texture, 2);
}

/// A black view from -5 to 5, at 20 pixels to the unit.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    graphics.SetScreenSize(200, 200);
    camera.backgroundColor = kBlack;
  }

  // The sprite is white, so the tint is the colour that a pixel shows. The side is set as the
  // object's scale: 2 at the origin covers -1 to 1. Tests keep the returned renderer to change it
  // afterwards.
  SpriteRenderer& Square(Color color, Vec2 position = {0, 0}, float side = 2, Object* parent = nullptr) {
    Object& object = engine.scene.Create();
    object.SetPosition(position);
    object.SetLocalScale(Vec2(side));
    if (parent) object.SetParent(parent);
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = WhiteSprite();
    renderer.color = color;
    return renderer;
  }

  // Holds references to components that live in the scene, so they stay usable after this struct
  // is gone, as when a test takes just the lamp from a temporary.
  struct Lights {
    Light2D &sky, &lamp;
  };
  /// A grey floor over the whole view, lit only by a green lamp at its middle.
  Lights GreenLampInTheDark() {
    Square(kGrey, {0, 0}, 10);
    auto& sky = engine.scene.Create().Add<Light2D>();
    sky.kind = LightKind::Global;
    // With no light from the sky, a point out of the lamp's reach is black, and one in full light
    // is grey times green: (0, 0.5, 0).
    sky.intensity = 0;
    auto& lamp = engine.scene.Create().Add<Light2D>();
    lamp.color = kGreen;
    return {sky, lamp};
  }

  // Takes a new screenshot for each call, so a change made just before is seen without running a
  // frame of the engine. It also renews the statistics. The world's middle is pixel (100, 100),
  // and y grows upwards: (4, 4) is pixel (180, 180).
  Color At(Vec2 worldPoint) {
    const Vec2i pixel = camera.WorldToScreen(worldPoint);
    return Color::From(graphics.Screenshot()->GetPixel(pixel.x, pixel.y));
  }

  // Members are built in the order they are declared: the window comes before the engine, and the
  // engine before the service and the scene that the last two refer to. Keep this order.
  Window window{{.width = 200, .height = 200, .offscreen = true}};
  Engine engine;
  Graphics& graphics = Service<Graphics>();
  Camera& camera = engine.scene.Create().Add<Camera>();
};

TEST_F(Drawing, OrderIsLayerThenOrderThenDepth) {
  // Both tie on layer, order and depth here, so the one created later lies on top. From there on
  // each change has to overrule what decided before: depth beats the tie, order beats depth, and
  // layer beats order.
  SpriteRenderer &red = Square(kRed), &green = Square(kGreen);
  EXPECT_TRUE(Shows(At({0, 0}), kGreen));
  red.Owner().SetZ(-1);
  EXPECT_TRUE(Shows(At({0, 0}), kRed));
  green.sortingOrder = 1;
  EXPECT_TRUE(Shows(At({0, 0}), kGreen));
  red.sortingLayer = SortingLayer::FrontGroundItem;
  EXPECT_TRUE(Shows(At({0, 0}), kRed));
  red.Owner().Destroy();
  EXPECT_TRUE(Shows(At({0, 0}), kGreen));
}

TEST_F(Drawing, NothingComesBetweenTheMembersOfAGroup) {
  Object& painted = Square(kRed, {0, 0}, 4).Owner();
  SpriteRenderer& decal = Square(kBlue, {0, 0}, 4, &painted);
  decal.sortingOrder = 100;
  // While the parent has no group, this one stands among all the others with its order of 50,
  // which lifts the decal over the green square at 0. The decal's own 100 counts just inside the
  // group.
  decal.Owner().Add<SortingGroup>().sortingOrder = 50;
  Square(kGreen);
  EXPECT_TRUE(Shows(At({0, 0}), kBlue));

  // Now the parent and its decal sort as one item of order 0. The green square ties with it and
  // comes later, so it covers both, whatever orders stand inside.
  painted.Add<SortingGroup>();
  EXPECT_TRUE(Shows(At({0, 0}), kGreen));
  // The green square ends at x = 1, so here the group's own order shows: the decal above its
  // parent.
  EXPECT_TRUE(Shows(At({1.5f, 0}), kBlue));
}

TEST_F(Drawing, MaskClipsItsOwnChildrenToWhatItsObjectShows) {
  SpriteRenderer& body = Square(kWhite, {0, 0}, 4);
  // The body spans -2 to 2, but its right half is clear, so the mask lets the decal through from x
  // = -2 to 0 alone, though the decal itself reaches from -5 to 5.
  body.sprite = Halves(kRed, kClear);
  body.Owner().Add<SpriteMask>();
  SpriteRenderer& decal = Square(kGreen, {0, 0}, 10, &body.Owner());
  decal.maskInteraction = MaskInteraction::VisibleInside;
  // This mask is no parent of the decal. It lies within the decal's reach, so green at (4, 4)
  // would mean that a foreign mask had let the decal through.
  Square(kBlue, {4, 4}, 1).Owner().Add<SpriteMask>();
  EXPECT_TRUE(Shows(At({-1, 0}), kGreen));
  EXPECT_TRUE(Shows(At({1, 0}), kBlack));
  EXPECT_TRUE(Shows(At({-3, 0}), kBlack));
  EXPECT_TRUE(Shows(At({4, 4}), kBlue));

  // The flip moves the solid half to the right, and the quarter turn takes right to up. The mask
  // has to follow both, which puts the decal at (0, 1) and not at (0, -1).
  body.flipX = true;
  body.Owner().SetAngle(90);
  EXPECT_TRUE(Shows(At({0, 1}), kGreen));
  EXPECT_TRUE(Shows(At({0, -1}), kBlack));

  // The roles swap: the body's own red shows where it is solid, and the decal covers the rest.
  decal.maskInteraction = MaskInteraction::VisibleOutside;
  EXPECT_TRUE(Shows(At({0, 1}), kRed));
  EXPECT_TRUE(Shows(At({0, -1}), kGreen));
}

TEST_F(Drawing, AMovingMeshIsMaskedWhereItIsShown) {
  SpriteRenderer& body = Square(kWhite, {0, 0}, 4);
  body.sprite = Halves(kRed, kClear);
  body.Owner().Add<SpriteMask>();
  Object& panel = engine.scene.Create();
  panel.SetParent(&body.Owner());
  auto& mesh = panel.Add<MeshRenderer>();
  mesh.EditMesh() = {.vertices = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, .triangles = {0, 1, 2, 0, 2, 3}};
  mesh.color = kGreen;
  mesh.maskInteraction = MaskInteraction::VisibleInside;
  // The mesh keeps its vertices while its parent moves, so a mask worked out for an earlier place
  // would show. At x = 2 the solid half spans 0 to 2: the probe at 1 is green, the one at 3 falls
  // on the clear half, and the one at -1 is off the body.
  for (const float x : {0.f, 2.f, -1.f}) {
    body.Owner().SetPosition({x, 0});
    EXPECT_TRUE(Shows(At({x - 1, 0}), kGreen)) << x;
    EXPECT_TRUE(Shows(At({x + 1, 0}), kBlack)) << x;
    EXPECT_TRUE(Shows(At({x - 3, 0}), kBlack)) << x;
  }
}

TEST_F(Drawing, OwnTexturesMaterialsAndMasksShareOneDrawCall) {
  // Each round adds a body and its decal, with a texture, material, mask and group of their own,
  // and every other material is additive. Any of these could split the batch.
  for (int i = 0; i < 300; ++i) {
    SpriteRenderer& body = Square(kWhite, Random::InCircle() * 4.f, 0.2f);
    body.sprite = Halves(kRed, kBlue);
    body.material = MakeMaterial({.glow = Random::Value(), .additive = i % 2 == 0});
    body.Owner().Add<SpriteMask>();
    body.Owner().Add<SortingGroup>();
    Square(kGreen, body.Owner().Position(), 0.1f, &body.Owner()).maskInteraction = MaskInteraction::VisibleInside;
  }
  // This one is out of view and must not be counted, so the renderers stay at 2 times 300.
  Square(kRed, {50, 0});
  engine.Frame(0.02f);
  EXPECT_EQ(graphics.Stats().renderers, 600);
  EXPECT_EQ(graphics.Stats().drawCalls, 1);
}

TEST_F(Drawing, LampsLightOnlyWhatIsLitAndInReach) {
  auto [sky, lamp] = GreenLampInTheDark();
  Square(kRed, {-4, 4}, 1).material = MakeMaterial({.lit = false});
  lamp.innerRadius = 2;
  // Inside the inner radius the light is at full strength, so the grey floor shows half green.
  EXPECT_TRUE(Shows(At({-1.5f, 0}), {0, 0.5f, 0}));
  EXPECT_TRUE(Shows(At({3.5f, 0}), kBlack));
  EXPECT_TRUE(Shows(At({-4, 4}), kRed));

  lamp.kind = LightKind::Spot;
  // Mirroring the lamp's object turns its cone to the left: the left point stays lit and the right
  // one goes dark.
  lamp.Owner().SetLocalScale({-1, 1});
  EXPECT_TRUE(Shows(At({-1.5f, 0}), {0, 0.5f, 0}));
  EXPECT_TRUE(Shows(At({1.5f, 0}), kBlack));

  sky.intensity = 0.5f;
  // Outside the cone the sky alone counts: 0.5 of light on 0.5 of grey gives 0.25.
  EXPECT_TRUE(Shows(At({1.5f, 0}), {0.25f, 0.25f, 0.25f}));
}

// A blaze has hundreds of them, so a small one is a quad of its falloff rather than a fan.
TEST_F(Drawing, SmallLampsLightAsTheirFansWould) {
  Light2D& lamp = GreenLampInTheDark().lamp;
  lamp.outerRadius = 1;
  std::vector<Color> asDisc;
  for (const float x : {0.f, 0.25f, 0.5f, 0.8f, 1.2f}) asDisc.push_back(At({x, 0}));
  // The first series is checked by itself, bright in the middle and black beyond the radius of 1.
  // Otherwise two pictures that are wrong in the same way would pass the comparison below.
  EXPECT_TRUE(Shows(asDisc[0], {0, 0.5f, 0}));
  EXPECT_TRUE(Shows(asDisc[4], kBlack));

  // A thousandth of a unit is 0.02 pixels here, far too little to see, so the two series must
  // agree however the lamp is drawn.
  lamp.innerRadius = 1e-3f;
  for (int i = 0; const float x : {0.f, 0.25f, 0.5f, 0.8f, 1.2f}) EXPECT_TRUE(Shows(asDisc[i++], At({x, 0}))) << x;
}

TEST(DrawList, RenderersInOnePictureShareARunAndKeepTheirOwnEdges) {
  Atlas atlas;
  DrawList list(atlas);
  const Sprite sprite(MakeTexture(4, 4, {255, 255, 255, 255}), 4);
  const auto draw = [&](bool smooth) {
    // Smoothing must end with the renderer that asked for it: the last upright one below never
    // switches it off, yet is expected to have hard edges.
    list.StartRenderer(nullptr);
    list.Use(sprite);
    if (smooth) list.SmoothEdges(0);
    list.Quad({{0, 0}, {1, 1}}, {255, 255, 255, 255});
  };
  list.Begin({{0, 0}, {10, 10}}, {100, 100});
  draw(false);
  draw(false);
  list.End();
  EXPECT_EQ(list.Runs().size(), 1u);

  // Slanted ones share a run too; an upright one after them keeps hard edges in a run of its own.
  list.Begin({{0, 0}, {10, 10}}, {100, 100});
  draw(false);
  draw(true);
  draw(true);
  draw(false);
  list.End();
  const std::vector<DrawList::Run> runs = list.Runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_FALSE(runs[0].style.smoothEdges[0]);
  EXPECT_TRUE(runs[1].style.smoothEdges[0]);
  // Two quads of six indices each, so both smoothed renderers are in this run.
  EXPECT_EQ(runs[1].indices.count, 12u);
  EXPECT_FALSE(runs[2].style.smoothEdges[0]);
}

TEST(DrawList, KeptTrianglesAddedTwiceEachNumberTheirOwnCorners) {
  Atlas atlas;
  DrawList list(atlas);
  const std::vector<Vertex> corners{{{0, 0}}, {{1, 0}}, {{0, 1}}};
  const std::vector<uint32_t> triangle{0, 1, 2};
  // Lives outside the frame loop, so the second frame starts with what the first left in it. Two
  // copies share it within a frame as well, and neither may end up with the other's corners.
  DrawList::Numbering numbering;
  for (int frame = 0; frame < 2; ++frame) {
    list.Begin({{0, 0}, {10, 10}}, {100, 100});
    // Takes the first corners of the list, so the kept triangles cannot start at number 0, and
    // indices that were left unshifted would be noticed.
    list.Quad({{5, 5}, {6, 6}}, {255, 255, 255, 255});
    for (const float x : {2.f, 4.f}) {
      list.StartRenderer(nullptr);
      list.SetTransform({.position = {x, 0}});
      list.KeptTriangles(corners, triangle, 0.5f, numbering);
    }
    list.End();
    // Each copy's triangle joins its own corners, placed where that copy was put.
    std::vector<Vec2> shown;
    for (const DrawList::Run& run : list.Runs()) {
      for (const uint32_t index : list.IndicesOf(run)) {
        // Indices count from the start of the whole list, not of the run. This check comes first
        // because the subtraction after it is unsigned and would wrap around for a smaller index.
        ASSERT_GE(index, run.vertices.first);
        ASSERT_LT(index - run.vertices.first, run.vertices.count);
        const Vertex& corner = list.VerticesOf(run)[index - run.vertices.first];
        // A run without a placement has its corners in their final place already.
        const Pose* placement = list.PlacementOf(run);
        shown.push_back(placement ? placement->TransformPoint(corner.position) : corner.position);
      }
    }
    // Six indices of the quad and three for each copy. So entry 6 is the first copy's corner (0,
    // 0) moved by 2, and entry 11 the second copy's corner (0, 1) moved by 4.
    EXPECT_EQ(shown.size(), 12u);
    EXPECT_EQ(shown[6], Vec2(2, 0)) << frame;
    EXPECT_EQ(shown[11], Vec2(4, 1)) << frame;
  }
}

TEST_F(Drawing, HeatFrostAndCharShowOnTheObject) {
  SpriteRenderer& block = Square(kWhite, {0, 0}, 4);
  block.sprite = Sprite(MakeTexture(16, 16, kGrey.ToBytes()), 16);
  // The map is solid on its left half alone, so the heat reddens the left and leaves the right
  // plain grey.
  block.material = MakeMaterial({.glow = 1, .glowMap = Halves(kWhite, kClear).texture});
  EXPECT_GT(At({-1, 0}).r, At({-1, 0}).b + 0.5f);
  EXPECT_TRUE(Shows(At({1, 0}), kGrey));
  *block.material = {.frost = 1};
  // Each assignment replaces the whole material, so the glow is gone and frost acts alone. It
  // lifts blue from the grey's 0.5 to over 0.7; burning then takes red from 0.5 to under 0.35.
  EXPECT_GT(At({0, 0}).b, 0.7f);
  *block.material = {.burn = 1};
  EXPECT_LT(At({0, 0}).r, 0.35f);
  *block.material = {.appear = 0};
  EXPECT_TRUE(Shows(At({0, 0}), kBlack));
}

TEST_F(Drawing, OnlyWhatShinesBlooms) {
  auto& post = camera.Owner().Add<PostProcessing>();
  Square(kWhite, {-3, 0});
  Square(kRed, {3, 0}).material = MakeMaterial({.emission = 1});
  // The probes lie 0.1 units, or 2 pixels, outside the squares' edges, where any colour must have
  // spilled over. Switching bloom off below proves where the red came from.
  EXPECT_TRUE(Shows(At({-1.9f, 0}), kBlack));
  EXPECT_GT(At({1.9f, 0}).r, 0.1f);
  post.bloom = false;
  EXPECT_TRUE(Shows(At({1.9f, 0}), kBlack));
}

TEST_F(Drawing, ScreenPassIsClippedAndEscapesTheVignette) {
  struct Panel final : Renderer {
    void Draw(DrawList& list) override {
      // Clips narrow one another: the two leave the lower left 100 by 100 pixels. Of the white
      // probes, (1, -1) is pixel (120, 80), which the first clip cuts, and (-1, 1) is (80, 120),
      // which the second cuts.
      list.PushClip({{0, 0}, {100, 200}});
      list.PushClip({{0, 0}, {200, 100}});
      list.Quad(list.View(), kRed.ToBytes());
    }
  };
  engine.scene.Create().Add<Panel>().space = RenderSpace::Screen;
  Square(kWhite, {0, 0}, 10);
  camera.Owner().Add<PostProcessing>();
  EXPECT_TRUE(Shows(At({-4.9f, -4.9f}), kRed));
  EXPECT_TRUE(Shows(At({1, -1}), kWhite));
  EXPECT_TRUE(Shows(At({-1, 1}), kWhite));
  // The opposite corner belongs to the world's pass and is darkened by the vignette, while the red
  // corner above keeps its full colour.
  EXPECT_LT(At({4.9f, 4.9f}).r, 0.8f);
}

// The screen's renderers are found along with the world's, but what the world's drawing switches on or off must show.
TEST_F(Drawing, ScreenPassShowsWhatTheWorldsDrawingLeft) {
  struct Panel final : Renderer {
    void Draw(DrawList& list) override { list.Quad(list.View(), kRed.ToBytes()); }
  };
  // Switches the other renderer off in the middle of the world's pass, when the screen's renderers
  // may have been gathered already. The panel must be missing from that same picture, not from the
  // next.
  struct Switch final : Renderer {
    Renderer* off = nullptr;
    void Draw(DrawList&) override {
      if (off) off->SetEnabled(false);
    }
  };
  auto& panel = engine.scene.Create().Add<Panel>();
  panel.space = RenderSpace::Screen;
  EXPECT_TRUE(Shows(At({0, 0}), kRed));
  engine.scene.Create().Add<Switch>().off = &panel;
  EXPECT_TRUE(Shows(At({0, 0}), kBlack));
}

TEST_F(Drawing, SpritesTileScrollAndSlice) {
  SpriteRenderer& strip = Square(kWhite, {0, 0}, 1);
  // With its pivot at the left edge, the strip runs from x = 0 to 4 and a tile starts at each
  // whole number: 2.25 is in a red half and 2.75 in a blue one.
  strip.sprite = Halves(kRed, kBlue).WithPivot({0, 0.5f});
  strip.drawMode = SpriteDrawMode::Tiled;
  strip.size = {4, 1};
  EXPECT_TRUE(Shows(At({2.25f, 0}), kRed));
  EXPECT_TRUE(Shows(At({2.75f, 0}), kBlue));
  // Half a tile more than a thousand whole ones: 2.25 - 1000.5 = -998.25, which is 0.75 into a
  // tile and so blue. A far negative offset has to wrap like a small one.
  strip.OwnMaterial().offset.x = -1000.5f;
  EXPECT_TRUE(Shows(At({2.25f, 0}), kBlue));

  strip.material = nullptr;
  strip.drawMode = SpriteDrawMode::Sliced;
  // Simply stretched over 4 units, red would reach x = 2. With the left border kept at its own
  // size, 1.25 is blue already.
  strip.sprite.border.left = 1;
  EXPECT_TRUE(Shows(At({0.25f, 0}), kRed));
  EXPECT_TRUE(Shows(At({1.25f, 0}), kBlue));
}

// A wall of tiles, each 2 units high: solid green for 1 unit, a window 0.5 units high, then solid for 0.5.
TEST_F(Drawing, WhatAnOpaqueWallCoversIsNotDrawnButItsWindowsShowWhatIsBehind) {
  // Eight texels at four to the unit make the tile 2 units high. Texels 4 and 5 are the window, 1
  // to 1.5 above the tile's foot, so tiles that start at y = -5 have windows at -4, -2, 0 and so
  // on.
  TexturePtr bricks = MakeTexture(1, 8, kGreen.ToBytes());
  for (const int y : {4, 5}) bricks->SetPixel(0, y, {0, 0, 0, 0});
  SpriteRenderer& sky = Square(kBlue, {0, 0}, 1);
  sky.drawMode = SpriteDrawMode::Tiled;
  sky.size = {12, 10};
  graphics.Screenshot();
  // The baseline for the counts below. The wall adds 2 triangles of its own, so anything beyond
  // that comes from cutting the sky.
  const int skyAlone = graphics.Stats().triangles;

  SpriteRenderer& wall = Square(kWhite, {0, 0}, 1);
  wall.sprite = Sprite(bricks, 4);
  wall.drawMode = SpriteDrawMode::Tiled;
  wall.size = {12, 10};
  wall.sortingOrder = 1;
  for (const float y : {-4.5f, -2.5f, 1.5f}) EXPECT_TRUE(Shows(At({0, y}), kGreen)) << y;
  for (const float y : {-3.75f, -1.75f, 0.25f, 4.25f}) EXPECT_TRUE(Shows(At({0, y}), kBlue)) << y;
  // The sky is drawn in pieces, only where the windows are.
  EXPECT_GT(graphics.Stats().triangles, skyAlone + 2);

  // A wall that can be seen through, or turned, hides nothing, and neither does one narrower than the view.
  const int cut = graphics.Stats().triangles;
  // Each change by itself must stop the hiding: half transparent, turned by one degree, or 9 units
  // wide in a view of 10. Then the sky is whole again, at its own count plus the wall's 2.
  for (const auto& change : std::initializer_list<std::function<void(bool)>>{
           [&](bool on) { wall.color.a = on ? 0.5f : 1; },
           [&](bool on) { wall.Owner().SetAngle(on ? 1 : 0); },
           [&](bool on) { wall.size.x = on ? 9 : 12; },
       }) {
    change(true);
    graphics.Screenshot();
    EXPECT_EQ(graphics.Stats().triangles, skyAlone + 2);
    // Undone before the next one is tried, so no change leans on another. The count after the loop
    // shows that hiding resumes as before.
    change(false);
  }
  graphics.Screenshot();
  EXPECT_EQ(graphics.Stats().triangles, cut);
}

TEST(DrawList, HiddenBandsCutUprightBoxesIntoPiecesThatKeepTheirPicture) {
  Atlas atlas;
  DrawList list(atlas);
  const Sprite sprite(MakeTexture(4, 4, {255, 255, 255, 255}), 4);
  // These leave the heights 2 to 4 and 6 to 10 visible.
  const std::vector<Vec2> bands{{-5, 2}, {4, 6}};
  const auto piecesOf = [&](const Pose& pose, float emission) {
    list.Begin({{0, 0}, {10, 10}}, {100, 100});
    list.HideBands(bands);
    list.StartRenderer(nullptr);
    list.SetTransform(pose);
    // The list gets a plain pointer, so this local keeps the material alive until the runs have
    // been read.
    auto material = MakeMaterial({.emission = emission});
    list.Use(sprite, material.get());
    list.Quad({{0, 0}, {10, 10}}, {255, 255, 255, 255}, {{0, 0}, {1, 2}});
    list.End();
    std::vector<std::pair<Vec2, Vec2>> heights;  // Of each piece, in the view and in the picture.
    for (const DrawList::Run& run : list.Runs()) {
      const std::span corners = list.VerticesOf(run);
      // Each piece has four corners, and the first and third lie opposite each other, which gives
      // both ends of its height and of its picture.
      for (size_t i = 0; i < corners.size(); i += 4)
        heights.push_back({{corners[i].position.y, corners[i + 2].position.y}, {corners[i].uv.y, corners[i + 2].uv.y}});
    }
    return heights;
  };
  // Upright at half size from y = 1, the box reaches 6; mirrored upside down from y = 9, it reaches down to 4.
  const auto upright = piecesOf({.position = {0, 1}, .scale = {1, 0.5f}}, 0);
  // The box spans 1 to 6, so just 2 to 4 is left. The picture runs from 0 to 2 over those 5 units:
  // (2 - 1) / 5 * 2 = 0.4 and (4 - 1) / 5 * 2 = 1.2.
  ASSERT_EQ(upright.size(), 1u);
  EXPECT_NEAR(upright[0].first.x, 2, 1e-5f);
  EXPECT_NEAR(upright[0].first.y, 4, 1e-5f);
  EXPECT_NEAR(upright[0].second.x, 0.4f, 1e-5f);
  EXPECT_NEAR(upright[0].second.y, 1.2f, 1e-5f);
  const auto flipped = piecesOf({.position = {0, 9}, .scale = {1, -0.5f}}, 0);
  ASSERT_EQ(flipped.size(), 1u);
  // The piece from 6 to 9 is left. The picture starts at the top, so y = 9 has 0 and y = 6 has 3 /
  // 5 * 2 = 1.2. Which end comes first is left open, hence min and max.
  EXPECT_NEAR(std::min(flipped[0].first.x, flipped[0].first.y), 6, 1e-5f);
  EXPECT_NEAR(std::max(flipped[0].first.x, flipped[0].first.y), 9, 1e-5f);
  EXPECT_NEAR(std::min(flipped[0].second.x, flipped[0].second.y), 0, 1e-5f);
  EXPECT_NEAR(std::max(flipped[0].second.x, flipped[0].second.y), 1.2f, 1e-5f);

  // Turned or blooming, it is drawn whole.
  Pose turned{.position = {0, 1}};
  turned.SetAngle(10);
  EXPECT_EQ(piecesOf(turned, 0).size(), 1u);
  EXPECT_EQ(piecesOf(turned, 0)[0].second, Vec2(0, 2));
  EXPECT_EQ(piecesOf({}, 1)[0].first, Vec2(0, 10));
}

TEST_F(Drawing, LinesTrailsAndMeshesCoverTheirPaths) {
  auto& line = engine.scene.Create().Add<LineRenderer>();
  line.points = {{-4, 4}, {0, 4}, {0, 4}, {4, 4}, {4, 2}};
  line.widthMultiplier = 0.5f;
  // Beyond the ends of both straight parts, so the join has to fill the outer corner.
  EXPECT_TRUE(Shows(At({4.15f, 4.15f}), kWhite));
  // The doubled point at (0, 4) gives a stretch with no length and no direction; it must not throw
  // up a spike.
  EXPECT_TRUE(Shows(At({0.1f, 4.4f}), kBlack));

  auto& mesh = engine.scene.Create().Add<MeshRenderer>();
  // The second triangle names corner 99 of a mesh with three. It has to be left out without
  // harming the first.
  mesh.EditMesh() = {.vertices = {{-4, -4}, {-4, -1}, {-1, -4}}, .triangles = {0, 1, 2, 0, 1, 99}};
  EXPECT_TRUE(Shows(At({-3, -3}), kWhite));
  EXPECT_TRUE(Shows(At({-2, -2}), kBlack));
  // Written in place, as a dent is, a change shows in the next frame, also once it was out of view.
  for (Vec2& vertex : mesh.EditMesh().vertices) vertex.x += 100;
  EXPECT_TRUE(Shows(At({-3, -3}), kBlack));
  for (Vec2& vertex : mesh.EditMesh().vertices) vertex.x -= 100;
  // Stretches the triangle to the right: at x = 0 its slanted edge is now at y = -3, so (0, -3.5)
  // is inside, where the old shape did not reach.
  mesh.EditMesh().vertices[2] = {2, -4};
  EXPECT_TRUE(Shows(At({0, -3.5f}), kWhite));
  mesh.color = kRed;
  mesh.Owner().SetPosition({0, 2});
  EXPECT_TRUE(Shows(At({-3, -1.5f}), kRed));
  EXPECT_TRUE(Shows(At({-3, -3}), kBlack));
  mesh.Owner().SetPosition({0, 0});
  // Drawn where it went, and then where it stays.
  for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Shows(At({-3, -3}), kRed)) << frame;
  // As many triangles, rewritten, show in place of the old.
  mesh.EditMesh().vertices.push_back({2, -1});
  // The count stays at six indices, so a change cannot be told by size. The new triangle covers
  // the upper right, and the old one must be gone from (-3.5, -3.5).
  mesh.EditMesh().triangles = {1, 2, 3, 0, 1, 99};
  EXPECT_TRUE(Shows(At({1.5f, -1.5f}), kRed));
  EXPECT_TRUE(Shows(At({-3.5f, -3.5f}), kBlack));

  auto& trail = engine.scene.Create().Add<TrailRenderer>();
  // At one unit per 0.02 seconds, x = 2 is 0.04 old at the end and x = 1 is 0.06. The trail must
  // stop between them at 1.5, where its age is 0.05, rather than at a recorded point; the probes
  // at 1.7 and 1.3 enclose that.
  trail.time = 0.05f;
  for (const float x : {0, 1, 2, 3, 4}) {
    trail.Owner().SetPosition({x, 0.025f});
    engine.Frame(0.02f);
  }
  EXPECT_TRUE(Shows(At({1.7f, 0.025f}), kWhite));
  EXPECT_TRUE(Shows(At({1.3f, 0.025f}), kBlack));
}

TEST_F(Drawing, PaintedTexelsShowAndDeadTexturesGiveTheirRoomBack) {
  SpriteRenderer& wounded = Square(kWhite, {0, 0}, 4);
  wounded.sprite = Halves(kRed, kRed);
  SpriteRenderer& passing = Square(kWhite, {4, 4}, 1);
  for (int i = 0; i < 12; ++i) {
    // Each takes a page to itself, and the last is wider than one.
    passing.sprite = Sprite(MakeTexture(i == 11 ? 4000 : 1100, 1100, kBlue.ToBytes()), 1100);
    // The paint changes with every round, so a texel left over from the round before would show.
    const Color paint = i % 2 ? kGreen : kWhite;
    wounded.sprite.texture->SetPixel(1, 1, paint.ToBytes());
    const TexturePtr shot = graphics.Screenshot();
    // Pixel (120, 120) lies in the painted upper right texel and (120, 80) in the one below it,
    // which must stay red.
    EXPECT_TRUE(Shows(Color::From(shot->GetPixel(120, 120)), paint));
    EXPECT_TRUE(Shows(Color::From(shot->GetPixel(120, 80)), kRed));
    EXPECT_TRUE(Shows(Color::From(shot->GetPixel(180, 180)), kBlue));
    // Twelve large textures pass through in all, but each is dropped when the next takes its
    // place. Without their room being given back, the pages would pass this limit.
    EXPECT_LE(graphics.Stats().atlasPages, 5);
  }
}

TEST_F(Drawing, AFrameAskedForIsPaintedAsItIsDrawnAndKeptUntilTheNext) {
  SpriteRenderer& square = Square(kRed);
  const Vec2i middle = camera.WorldToScreen({0, 0});
  graphics.DrawFrame();
  EXPECT_FALSE(graphics.LastPicture());

  graphics.PaintNextFrame();
  graphics.DrawFrame();
  const TexturePtr red = graphics.LastPicture();
  ASSERT_TRUE(red);
  EXPECT_EQ(red->Size(), Vec2(200, 200));
  EXPECT_TRUE(std::ranges::equal(red->Pixels(), graphics.Screenshot()->Pixels()));

  square.color = kGreen;
  graphics.DrawFrame();
  // The request held for one frame alone: this frame was drawn in green but not painted, so the
  // very same texture is still returned.
  EXPECT_EQ(graphics.LastPicture(), red);
  graphics.PaintNextFrame();
  graphics.DrawFrame();
  EXPECT_TRUE(Shows(Color::From(graphics.LastPicture()->GetPixel(middle.x, middle.y)), kGreen));
  // A new picture gets a texture of its own, so one that a caller still holds keeps its content.
  EXPECT_TRUE(Shows(Color::From(red->GetPixel(middle.x, middle.y)), kRed));
}

TEST_F(Drawing, CameraCutsOutItsLayersWithStraightAlpha) {
  Square(kRed.WithAlpha(0.5f), {20, 0}, 1);
  // Lies over the red square and fills the portrait's whole view, so it would hide everything
  // there if the mask let layer 4 through.
  Square(kGreen, {20, 0}, 9).Owner().SetLayer(4);
  auto& portrait = engine.scene.Create().Add<Camera>();
  // Rendering on request has to work for a camera that is switched off.
  portrait.SetEnabled(false);
  portrait.Owner().SetPosition({20, 0});
  portrait.orthographicSize = 1;
  portrait.backgroundColor = kClear;
  portrait.cullingMask = ~(1u << 4);
  const TexturePtr icon = portrait.Render(64, 64);
  // Straight alpha means full red with alpha 0.5; a colour already multiplied by its alpha would
  // come back as 0.5 red.
  EXPECT_TRUE(Shows(Color::From(icon->GetPixel(32, 32)), kRed.WithAlpha(0.5f)));
  EXPECT_TRUE(Shows(Color::From(icon->GetPixel(4, 4)), kClear));

  // Now the camera fills a texture as part of the frame, and a sprite in the main view shows it.
  // With all layers let in, the green square covers the red one.
  portrait.targetTexture = MakeTexture(16, 16);
  portrait.cullingMask = ~0u;
  portrait.SetEnabled(true);
  Square(kWhite).sprite = Sprite(portrait.targetTexture, 16);
  EXPECT_TRUE(Shows(At({0, 0}), kGreen));
}

// The picture is only made straight where the background lets something through, so every pass must leave an opaque
// background opaque: translucent, additive, frosted, blooming, vignetted and on the screen.
TEST_F(Drawing, EveryPassKeepsAnOpaqueBackgroundOpaque) {
  struct Panel final : Renderer {
    void Draw(DrawList& list) override { list.Quad({{0, 0}, {50, 50}}, kGreen.WithAlpha(0.5f).ToBytes()); }
  };
  camera.backgroundColor = kBlue;
  camera.Owner().Add<PostProcessing>();
  engine.scene.Create().Add<Panel>().space = RenderSpace::Screen;
  Square(kRed.WithAlpha(0.5f), {-3, 2});
  Square(kRed, {0, 2}).material = MakeMaterial({.additive = true});
  Square(kGrey.WithAlpha(0.5f), {3, 2}).material = MakeMaterial({.frost = 1});
  Square(kRed, {0, -2}).material = MakeMaterial({.emission = 4});
  const TexturePtr shot = graphics.Screenshot();
  // Checks the whole picture, since one pass that writes its own alpha would leave a hole just
  // where it drew.
  EXPECT_TRUE(std::ranges::all_of(shot->Pixels(), [](Color32 pixel) { return pixel.a == 255; }));
  // Half red over blue, so the translucent square was really blended and not skipped.
  EXPECT_TRUE(Shows(At({-3, 2}), {0.5f, 0, 0.5f}));
}

}  // namespace
}  // namespace kavit
