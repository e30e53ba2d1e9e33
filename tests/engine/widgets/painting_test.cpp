/*
 * Checks that a canvas which plays back its kept shapes gives the same draw list as one painted
 * anew. Two draw lists share one atlas: passes repeated on the first let the canvas keep its
 * shapes, and a pass on the second makes it paint again for comparison. A square that counts its
 * paintings tells the two ways apart, while the lists are flattened to plain numbers and compared
 * exactly. The later tests leave the widgets out and drive recording and replaying on a draw list
 * directly, following picture places and corner numbers.
 */
#include <functional>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/theme.h"
#include "widget_test.h"

namespace kavit {
namespace {

using namespace ui;

/// A square that counts its paintings, and says what it reads unless told that it cannot.
class CountedSquare final : public Graphic {
 public:
  bool tells = true;
  // Goes up once for each call of Paint, so it stands still in a pass that is played back.
  int paintings = 0;

  void Paint(Painter& painter, const Rect& box) override {
    ++paintings;
    painter.Fill(box, color);
  }
  bool AddLook(Fingerprint& print) const override {
    // The colour goes into the print whatever is returned. The result says whether the print can
    // be relied on to show a change.
    print.Add(color);
    return tells;
  }
};

/// Every number in the list that the renderer would be given.
std::vector<float> Contents(const DrawList& list) {
  // The order is corners, then indices, then runs, then batches. One quad in one run and one batch
  // gives 4 * 8 corner numbers, 6 indices, 7 numbers for the run and 7 for the batch, 52 in all.
  std::vector<float> numbers;
  for (const DrawList::Run& run : list.Runs()) {
    for (const Vertex& vertex : list.VerticesOf(run)) {
      numbers.insert(numbers.end(),
                     {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y, float(vertex.color.r),
                      float(vertex.color.g), float(vertex.color.b), float(vertex.color.a)});
    }
  }
  // A float holds whole numbers exactly up to 2^24, so smaller indices compare without rounding.
  for (const DrawList::Run& run : list.Runs())
    for (const uint32_t index : list.IndicesOf(run)) numbers.push_back(float(index));
  // Where a picture lies is left out, as each list has a white picture of its own.
  for (const DrawList::Run& run : list.Runs()) {
    numbers.insert(numbers.end(), {float(run.vertices.first), float(run.vertices.count), float(run.indices.first),
                                   float(run.indices.count), float(run.style.picture.width),
                                   float(run.style.picture.height), run.style.tint.a});
  }
  // Batches are compared too, so shapes that match but are split into other draw calls still count
  // as a difference.
  for (const DrawList::Batch& batch : list.Batches()) {
    numbers.insert(numbers.end(), {float(batch.indices.first), float(batch.indices.count), batch.clip.min.x,
                                   batch.clip.min.y, batch.clip.max.x, batch.clip.max.y, batch.plainArea});
  }
  return numbers;
}

class Painting : public WidgetTest {
 protected:
  // The column is far taller than the 200 of its scroll view, so there is something to clip and to
  // scroll. The second label sits in the opposite corner, outside the panel, and can be moved,
  // faded or hidden by itself.
  Painting() {
    Show(Panel({Label("First").Into(label),
                Scroll(Column({TextButton("Press").Into(button), Space(2000)})).Size(300, 200).Into(scroll)})
             .Dock(Side::TopLeft)
             .Into(panel));
    Show(Label("Alone").Dock(Side::BottomRight).Into(alone));
    // The square sits on the panel's own object, so removing it later takes away one graphic and
    // leaves the panel standing.
    square = panel->Owner().Add<CountedSquare>();
    square->color = Color{0, 0, 1};
    // Show ran its frame before the square was added, so one more is needed to take it in.
    Frames(1);
  }

  /// One pass of the canvas alone, as the frame builder makes it.
  std::vector<float> Draw(DrawList& list) {
    // No layout runs here. A test that changes widgets has to call LayOut first if the new layout
    // is to show in the pass.
    atlas.BeginFrame();
    list.Begin({{0, 0}, {1920, 1080}}, {1920, 1080});
    canvas.Draw(list);
    list.End();
    return Contents(list);
  }

  // Must stay above the lists: members are built in the order of their declaration, and both lists
  // are given this atlas.
  Atlas atlas;
  DrawList list{atlas}, other{atlas};
  Ref<Text> label, alone;
  Ref<Image> panel;
  Ref<Button> button;
  Ref<ScrollView> scroll;
  Ref<CountedSquare> square;
};

TEST_F(Painting, UnchangedCanvasGivesItsShapesAgainWithoutPainting) {
  // Two passes go before the count is read, and the third is the one that must do without
  // painting.
  Draw(list);
  const std::vector<float> painted = Draw(list);
  const int paintings = square->paintings;
  EXPECT_EQ(Draw(list), painted);
  EXPECT_EQ(square->paintings, paintings);
  // Another pass has its own shapes.
  EXPECT_EQ(Draw(other), painted);
  EXPECT_EQ(square->paintings, paintings + 1);
}

// A canvas played back after other shapes gives what painting it anew after them would, down to its draw calls: it
// may join the last call of what came before, plain or with effects, or begin its own.
TEST_F(Painting, PlayedBackAfterOtherShapesAsIfPaintedAnew) {
  // The lambdas below hold this by reference and hand on its address, so it has to outlive the
  // passes.
  const Material frosted{.frost = 1};
  const std::vector<std::pair<const char*, std::function<void(DrawList&)>>> befores = {
      {"nothing", [](DrawList&) {}},
      {"plain",
       [](DrawList& drawn) {
         drawn.Quad({{0, 0}, {10, 10}}, Color32{255, 0, 0, 255});
       }},
      {"effects, small",
       [&](DrawList& drawn) {
         drawn.UseWhite(&frosted);
         drawn.Quad({{0, 0}, {10, 10}}, Color32{255, 0, 0, 255});
       }},
      {"effects, large",
       [&](DrawList& drawn) {
         drawn.UseWhite(&frosted);
         // The same material as in the small case, but over 1,900,000 square pixels instead of
         // 100. The area matters because each batch's plainArea is among the numbers compared.
         drawn.Quad({{0, 0}, {1900, 1000}}, Color32{255, 0, 0, 255});
       }},
      {"clipped", [](DrawList& drawn) {
         // The clip is taken off again before the canvas draws, so the canvas must not inherit it
         // from the batch before.
         drawn.PushClip({{0, 0}, {500, 500}});
         drawn.Quad({{0, 0}, {10, 10}}, Color32{255, 0, 0, 255});
         drawn.PopClip();
       }}};
  for (const auto& [name, before] : befores) {
    SCOPED_TRACE(name);
    const auto pass = [&](DrawList& drawn) {
      atlas.BeginFrame();
      drawn.Begin({{0, 0}, {1920, 1080}}, {1920, 1080});
      before(drawn);
      drawn.StartRenderer(nullptr);
      canvas.Draw(drawn);
      drawn.End();
      return Contents(drawn);
    };
    // What comes before has just changed, so two passes let the canvas settle before the third is
    // held to playing back.
    pass(list);
    pass(list);
    const int paintings = square->paintings;
    const std::vector<float> played = pass(list);
    EXPECT_EQ(square->paintings, paintings);
    EXPECT_EQ(pass(other), played);
    // The second list has drawn this canvas in earlier rounds as well, yet exactly one painting is
    // expected of it, as the passes on the first list came between.
    EXPECT_EQ(square->paintings, paintings + 1);
  }
}

TEST_F(Painting, ChangeShowsInTheNextPass) {
  // Added now so that its alpha can be changed later as a plain write; the layout and two passes
  // then set the picture that the first change is compared with.
  CanvasGroup& group = alone->Owner().Add<CanvasGroup>();
  widgets.LayOut();
  Draw(list);
  std::vector<float> last = Draw(list);

  // Plain writes, with no frame between: only the layout, as the frame loop runs it before drawing.
  int change = 0;
  // Compares with the picture left by the previous call. Undoing one change and making the next
  // may therefore share a step, as when the text goes back to "First" while the panel turns red.
  const auto changed = [&] {
    SCOPED_TRACE(++change);
    widgets.LayOut();
    const std::vector<float> now = Draw(list);
    // The first check shows that the change was noticed at all, the second that nothing else in
    // the picture is out of date.
    EXPECT_NE(now, last);
    EXPECT_EQ(Draw(other), now);
    // Kept again, for the next change to be found.
    Draw(list);
    last = Draw(list);
  };
  label->text = "Second";
  changed();
  label->text = "First";
  const Color colour = panel->color;
  panel->color = Color{1, 0, 0};
  changed();
  panel->color = colour;
  button->selected = true;
  changed();
  button->selected = false;
  scroll->ScrollTo(100);
  changed();
  // As a panel slides in.
  alone->Frame().anchoredPosition -= Vec2(10, 0);
  changed();
  alone->Frame().anchoredPosition += Vec2(10, 0);
  group.alpha = 0.5f;
  changed();
  group.alpha = 1;
  button->interactable = false;
  changed();
  button->interactable = true;
  alone->Frame().SetSize({400, 80});
  changed();
  // The pointer lights up what it is over, frame by frame.
  scroll->ScrollToStart();
  changed();
  MoveTo(button->Frame().ScreenRect().Center());
  changed();
  // Takes the pointer off the button. This runs frames, and what it changes falls into the same
  // step as the added label.
  MoveTo({960, 540});
  // As a window opens or closes.
  Object& added = ui::Build(panel->Owner(), Label("Added"));
  changed();
  added.SetActive(false);
  changed();
  added.SetActive(true);
  changed();
  added.Destroy();
  changed();
  square->Remove();
  changed();
  // Moves the label under the scroll view with nothing about the label itself rewritten, so the
  // change lies in the tree.
  alone->Owner().SetParent(&scroll->Owner());
  changed();
  alone->Owner().SetActive(false);
  changed();
  // A pass drawn before the layout, as a save's icon may be, still shows a new text.
  label->text = "Third";
  EXPECT_NE(Draw(list), last);
}

TEST_F(Painting, AnOpaqueFaceHidesTheMiddleOfItsShadowAndNoMore) {
  CornerCache corners;
  const Rect face{{100, 100}, {400, 300}};
  // Gives the rectangles that make up the shadow, painted alone in a fresh pass. The first
  // argument says that a face will cover it, the second is the opacity that the painter begins
  // with.
  const auto shadowQuads = [&](bool covered, float opacity) {
    atlas.BeginFrame();
    list.Begin({{0, 0}, {1920, 1080}}, {1920, 1080});
    Painter painter(list, widgets.Typeface(), corners, true);
    painter.Begin({}, opacity, true);
    painter.Shadow(face, theme::kShadow, theme::kPanelRadius, theme::kPanelShadow, covered);
    list.End();
    std::vector<Rect> quads;
    for (const DrawList::Run& run : list.Runs()) {
      const std::span shown = list.VerticesOf(run);
      // Four corners make a quad, and the first and third lie opposite each other. A quad from (0,
      // 0) to (10, 10) has its third corner at (10, 10), so the two give the whole rectangle.
      for (size_t i = 0; i + 3 < shown.size(); i += 4) quads.push_back({shown[i].position, shown[i + 2].position});
    }
    return quads;
  };
  const std::vector<Rect> whole = shadowQuads(false, 1), around = shadowQuads(true, 1);
  // Just one piece may go, the one that lies wholly within the face. Pieces that reach past its
  // edge must stay, or a gap would show around it.
  EXPECT_EQ(around.size(), whole.size() - 1);
  for (const Rect& quad : whole) {
    const bool under = face.Contains(quad.min) && face.Contains(quad.max);
    EXPECT_EQ(std::ranges::find(around, quad) == around.end(), under) << quad.min.x << " " << quad.min.y;
  }
  // Through a face that fades in, the whole shadow shows.
  EXPECT_EQ(shadowQuads(true, 0.5f), whole);
}

TEST(PlayingBack, FindsItsPicturesWhereTheyLieInANewAtlasLayout) {
  Atlas atlas;
  DrawList list{atlas}, other{atlas};
  const Texture picture(8, 8);
  DrawList::Recording recording;
  // Plays the recording back if the list accepts it, and otherwise records afresh. BeginFrame is
  // left to the caller, so that another pass can come first within the same atlas frame.
  const auto frame = [&](DrawList& drawn) {
    drawn.Begin({{0, 0}, {100, 100}}, {100, 100});
    if (!drawn.Replay(recording)) {
      drawn.StartRecording(recording);
      drawn.Use(picture);
      drawn.Quad({{0, 0}, {10, 10}}, Color32{255, 255, 255, 255});
      EXPECT_TRUE(drawn.StopRecording());
    }
    drawn.End();
  };
  for (int played = 0; played < 4; ++played) {
    atlas.BeginFrame();
    frame(list);
  }
  // More pages than the settled layout was to need: the next frame starts a new one, in which the picture lands
  // elsewhere, put there by another pass before the recording is played back.
  std::vector<Texture> large(4, Texture(Atlas::kPageSize, Atlas::kPageSize / 2 + 8));
  for (const Texture& texture : large) ASSERT_TRUE(atlas.Place(texture, texture.Area()));
  const Texture first(6, 8);
  atlas.BeginFrame();
  // Read before the list begins again, while it still holds the last pass.
  const AtlasArea before = list.Runs().back().style.picture;
  // Taking its place first keeps the picture from landing where it lay in the old layout.
  atlas.Place(first, first.Area());
  other.Begin({{0, 0}, {100, 100}}, {100, 100});
  // Using the picture is enough to give it its new place; this pass needs no shapes.
  other.Use(picture);
  frame(list);
  const AtlasArea now = *atlas.Place(picture, picture.Area());
  // Makes sure that the picture has really moved. Had it stayed, the check below would pass even
  // with the old place kept in the recording.
  EXPECT_NE(std::tuple(now.x, now.y, now.page), std::tuple(before.x, before.y, before.page));
  const AtlasArea shown = list.Runs().back().style.picture;
  EXPECT_EQ(std::tuple(shown.x, shown.y, shown.page), std::tuple(now.x, now.y, now.page));
}

TEST(PlayingBack, NumbersItsCornersAfterWhateverCameBefore) {
  Atlas atlas;
  DrawList list{atlas};
  const Texture picture(8, 8);
  DrawList::Recording recording;
  // The number of quads drawn first. Runs of equal numbers let the recording be played where it
  // was made, and the steps from 0 to 2 and from 2 to 1 shift its corners up and down.
  for (const int before : {0, 0, 0, 2, 2, 1}) {
    SCOPED_TRACE(before);
    atlas.BeginFrame();
    list.Begin({{0, 0}, {100, 100}}, {100, 100});
    for (int quad = 0; quad < before; ++quad) list.Quad({{50, 50}, {60, 60}}, Color32{255, 0, 0, 255});
    if (!list.Replay(recording)) {
      list.StartRecording(recording);
      list.Use(picture);
      list.Quad({{0, 0}, {10, 10}}, Color32{255, 255, 255, 255});
      list.StopRecording();
    }
    list.End();
    const DrawList::Run run = list.Runs().back();
    // With 2 quads before, the corners start at 8, the indices are 8, 9, 10, 8, 10, 11, and the
    // list holds 6 * 3 = 18 indices.
    const uint32_t first = 4 * before;
    EXPECT_EQ(run.vertices.first, first);
    const std::span indices = list.IndicesOf(run);
    EXPECT_THAT(std::vector(indices.begin(), indices.end()),
                testing::ElementsAre(first, first + 1, first + 2, first, first + 2, first + 3));
    EXPECT_EQ(list.VerticesOf(run)[2].position, Vec2(10, 10));
    EXPECT_EQ(list.IndexCount(), 6 * (before + 1));
  }
}

// What follows a canvas played back is numbered after the corners that it lent.
TEST(PlayingBack, WhatComesAfterIsNumberedAfterIt) {
  // All its corners have x of 20 or more, while the recorded quad ends at 10, so a corner's
  // position tells which shape it belongs to.
  const Vertex square[4] = {
      {{20, 20}, {0, 0}, {}}, {{30, 20}, {1, 0}, {}}, {{30, 30}, {1, 1}, {}}, {{20, 30}, {0, 1}, {}}};
  const uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
  const std::vector<std::pair<const char*, std::function<void(DrawList&)>>> adders = {
      {"quad", [&](DrawList& list) { list.Quad(square); }},
      {"quads", [&](DrawList& list) { list.Quads(square); }},
      {"triangles", [&](DrawList& list) { list.Triangles(square, triangles); }},
      {"checked", [&](DrawList& list) { list.CheckedTriangles(square, triangles, 100); }},
  };
  for (const auto& [name, add] : adders) {
    SCOPED_TRACE(name);
    Atlas atlas;
    DrawList list{atlas};
    const Texture picture(8, 8), other(4, 4);
    DrawList::Recording recording;
    // The first frame records, so the second is the one that can play back. The checks after the
    // loop look at the second.
    for (int frame = 0; frame < 2; ++frame) {
      atlas.BeginFrame();
      list.Begin({{0, 0}, {100, 100}}, {100, 100});
      if (!list.Replay(recording)) {
        list.StartRecording(recording);
        list.Use(picture);
        list.Quad({{0, 0}, {10, 10}}, Color32{255, 255, 255, 255});
        list.StopRecording();
      }
      // A different picture puts the added shape in a run of its own, which is then the last one
      // and has just four corners.
      list.Use(other);
      add(list);
      list.End();
    }
    const DrawList::Run run = list.Runs().back();
    const std::span corners = list.VerticesOf(run);
    ASSERT_EQ(corners.size(), 4u);
    for (const uint32_t index : list.IndicesOf(run)) {
      // Stops the test before the subtraction below can wrap around. The recorded quad has corners
      // 0 to 3, so an added shape that ignored them would start at 0 instead of 4.
      ASSERT_GE(index, run.vertices.first);
      EXPECT_GE(corners[index - run.vertices.first].position.x, 20);
    }
  }
}

TEST_F(Painting, BlankCanvasIsNotPaintedAgainAsTheViewShakes) {
  Canvas& backdrop = scene.Create("Backdrop").Add<Canvas>(CanvasMode::Backdrop);
  Ref<CountedSquare> unseen;
  ui::Build(backdrop.Owner(), Area().With<CountedSquare>([&](CountedSquare& square) {
    // With an alpha of 0 the square is painted but leaves nothing to draw, so the canvas comes out
    // without runs.
    square.color = Color{0, 0, 1, 0};
    unseen = square;
  }));
  Frames(1);
  const auto pass = [&](float shake) {
    atlas.BeginFrame();
    // The view keeps its size and slides sideways by the shake, so no two passes here see quite
    // the same rectangle.
    list.Begin({{shake, 0}, {20 + shake, 10}}, {1920, 1080});
    backdrop.Draw(list);
    list.End();
    return list.Runs().size();
  };

  EXPECT_EQ(pass(0), 0u);
  const int paintings = unseen->paintings;
  EXPECT_EQ(pass(0.01f), 0u);
  EXPECT_EQ(pass(0.02f), 0u);
  EXPECT_EQ(unseen->paintings, paintings);
  // The view moves in this pass too, so having been blank must not hide that there is now
  // something to show.
  unseen->color = unseen->color->WithAlpha(1);
  EXPECT_EQ(pass(0.03f), 1u);
}

TEST_F(Painting, WhatCannotTellIsPaintedEveryPass) {
  // The colour stays the same from here on, so the square's answer is the one reason given for
  // painting again.
  square->tells = false;
  Draw(list);
  const int paintings = square->paintings;
  Draw(list);
  EXPECT_EQ(square->paintings, paintings + 1);
}

}  // namespace
}  // namespace kavit
