/*
 * Tests how widgets are measured, placed and drawn: a test shows a tree, lets frames pass, and
 * compares boxes, poses, lines of text or the pixels of a screenshot. Positions run upward from
 * the bottom left corner. Canvas units shrink with the screen, to half a pixel at 960 x 540 and a
 * quarter at 480 x 270, and the expected pixels rest on that.
 */
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/text/utf8.h"
#include "widget_test.h"

namespace kavit {
namespace {

using namespace ui;
using testing::ElementsAre;
using Layout = WidgetTest;

Widget Block(std::string name, float width, float height) { return Swatch(kWhite).Size(width, height).Name(name); }

// Reads the lines back after wrapping, shrinking and cutting, so an ellipsis put in by the layout
// is among the letters. A line's end is one past its last letter.
std::vector<std::string> LinesOf(Text& text) {
  std::vector<std::string> lines;
  const TextLayout& layout = text.Fitted();
  for (const TextLayout::Line& line : layout.Lines()) {
    std::u32string letters;
    for (size_t i = line.first; i < line.end; ++i) letters += layout.Letters()[i].code;
    lines.push_back(EncodeUtf8(letters));
  }
  return lines;
}

TEST_F(Layout, RowSharesSpareRoomByWeightAndClosesUpWhenAChildGoes) {
  Show(Row({Block("A", 100, 40), Block("B", 10, 20).Grow(), Block("C", 50, 20).Grow(3)})
           .Gap(10)
           .Padding(20)
           .Width(560)
           .Dock(Side::BottomLeft, 0));
  EXPECT_EQ(BoxOf("A"), Rect::FromSize({20, 20}, {100, 40}));
  // Inside the padding 520 remain; less two gaps and A's 100, 400 are shared 1 to 3, so B gets 100
  // from x = 130 and C gets 300. Their own widths of 10 and 50 do not count once they grow. B is
  // centred in the row's 40, hence y = 30.
  EXPECT_THAT(BoxOf("B").min, IsNear(130, 30, 0.01));
  EXPECT_THAT(BoxOf("C").Size(), IsNear(300, 20, 0.01));

  Find("A").Owner().SetActive(false);
  Find("C").Owner().SetSiblingIndex(0);
  Frames(1);
  EXPECT_THAT(BoxOf("C").min, IsNear(20, 20, 0.01));
  EXPECT_THAT(BoxOf("B").max, IsNear(540, 40, 0.01));
}

TEST_F(Layout, GridFillsItsWidthRowByRow) {
  Children cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Block(std::to_string(i), 1, 1));
  Show(Grid({100, 50}, cells).Gap(10).Width(350).Dock(Side::BottomLeft, 0));
  // Three columns of 100 fit into 350 with their gaps, while four would need 430; each is widened
  // to (350 - 20) / 3 = 110. The first row is on top, so cell 2 begins at y = 50 + 10 = 60, and
  // cell 4 at x = 110 + 10 = 120.
  EXPECT_EQ(BoxOf("2"), Rect::FromSize({240, 60}, {110, 50}));
  EXPECT_EQ(BoxOf("4"), Rect::FromSize({120, 0}, {110, 50}));
}

TEST_F(Layout, LongDialogScrollsAndStaysOnEveryScreen) {
  Show(Dialog("Long", Note("closed"), {Scroll(Column(Children(40, TextButton("Row")))), TextButton("Done")})
           .Width(1800));
  for (const auto& [width, height, scale] : {std::tuple(1024, 600, 1.0f), {3840, 2160, 1.0f}, {1280, 1024, 1.5f}}) {
    Service<Graphics>().SetScreenSize(width, height);
    canvas.interfaceScale = scale;
    Frames(1);
    const Rect screen{{0, 0}, {width, height}};
    EXPECT_EQ(BoxOf("Long").Union(screen), screen) << width;
    EXPECT_EQ(BoxOf("Done").Union(BoxOf("Long")), BoxOf("Long")) << width;
    // Only the list may give way: the button keeps its full height even on the smallest screen.
    EXPECT_FLOAT_EQ(Find("Done").ActualSize().y, theme::kControlHeight);
  }
}

TEST_F(Layout, NoticesPartsAndChildrenThatComeAndGo) {
  Object& row = Show(Row({Label("Mass").Name("Mass"), Block("A", 100, 40)}).Dock(Side::BottomLeft, 0));
  const float wide = BoxOf("Mass").Width();
  Text& label = Find("Mass").Owner().Require<Text>();
  label.SetEnabled(false);
  Frames(1);
  EXPECT_LT(BoxOf("Mass").Width(), wide);
  EXPECT_LT(BoxOf("A").min.x, wide);
  label.SetEnabled(true);
  Frames(1);
  EXPECT_FLOAT_EQ(BoxOf("Mass").Width(), wide);

  Object& late = row.AddChild("Late");
  Frames(1);
  // The child has already been through a frame without a RectTransform, so the row has to notice a
  // part that comes later.
  late.Add<RectTransform>().SetSize({30, 40});
  Frames(1);
  EXPECT_THAT(BoxOf("Late").Size(), IsNear(30, 40, 0.01));
  EXPECT_GE(BoxOf("Late").min.x, BoxOf("A").max.x);
  late.SetSiblingIndex(0);
  Frames(1);
  EXPECT_LE(BoxOf("Late").max.x, BoxOf("Mass").min.x);
}

TEST_F(Layout, OnlyARealChangeCostsLayout) {
  Ref<Text> label;
  Ref<ScrollView> list;
  Show(Panel({Label("Mass").Into(label), Scroll(Column(Children(40, TextButton("Row")))).Height(300).Into(list)}));
  const int64_t before = widgets.LayoutCount();
  label->text = "Mass";
  label->color = theme::kDanger;
  list->ScrollTo(100);
  Find("Panel").anchoredPosition.SetAt(kAxisX, 50);
  Frames(2);
  // The same text, a colour, a scroll and a moved panel change no widget's size, so nothing is
  // laid out again.
  EXPECT_EQ(widgets.LayoutCount(), before);

  label->text = "M";
  Frames(1);
  // A shorter label may cost a few layouts around it but not those of the 40 buttons, hence the
  // bound of 10.
  EXPECT_THAT(widgets.LayoutCount() - before, testing::AllOf(testing::Gt(0), testing::Lt(10)));
}

TEST_F(Layout, AStillCanvasTakesAMoveAFadeAndADisabledControlAtOnce) {
  Show(Panel({TextButton("Go").Name("Go")}).With<CanvasGroup>());
  Frames(3);
  const Vec2 before = Find("Go").CanvasPose().position;
  Find("Panel").anchoredPosition += Vec2(50, 0);
  Find("Panel").Owner().Require<CanvasGroup>().alpha = 0.5f;
  Find("Go").Owner().Require<Control>().interactable = false;
  Frames(1);
  EXPECT_THAT(Find("Go").CanvasPose().position, IsNear(before.x + 50, before.y, 0.01));
  EXPECT_FLOAT_EQ(Find("Go").State().alpha, 0.5f * theme::kDisabledAlpha);
  EXPECT_FALSE(Find("Go").State().interactable);
}

TEST_F(Layout, FollowsPositionsWrittenOnTheObjectOrTheScreen) {
  Service<Graphics>().SetScreenSize(960, 540);
  Object& block = Show(Block("Block", 100, 100).Dock(Side::TopRight));
  block.SetLocalPosition({250, 50});
  Frames(2);
  // (250, 50) from the screen's centre puts the top right corner at (480 + 125, 270 + 25) = (605,
  // 295); the middle of the 50-pixel block is 25 less each way.
  EXPECT_THAT(At("Block"), IsNear(580, 270, 0.01));

  // Places the top right corner, so the block spans x from -40 to 10 until KeepInsideParent pushes
  // it to 0. Its y, from 250 to 300, already fits.
  Find("Block").SetScreenPosition({10, 300});
  Find("Block").KeepInsideParent();
  Frames(2);
  EXPECT_THAT(BoxOf("Block").min, IsNear(0, 250, 0.01));
}

TEST_F(Layout, APoseWrittenByCodeIsPlacedInTheNextFrame) {
  Object& holder = Show(Area({Block("Block", 100, 100)}).Size(400, 400));
  Object& block = Find("Block").Owner();
  Frames(2);
  const Vec2 before = Find("Block").CanvasPose().position;
  // Its world pose, which reaches the local one last.
  block.SetPosition(block.Position() + Vec2(30, 0));
  Frames(1);
  EXPECT_THAT(Find("Block").CanvasPose().position, IsNear(before.x + 30, before.y, 0.01));
  block.SetLocalAngle(90);
  Frames(1);
  EXPECT_FLOAT_EQ(Find("Block").CanvasPose().angle, 90);
  // Carried with its parent, it keeps its place in it.
  holder.SetLocalScale(Vec2(2));
  Frames(1);
  EXPECT_FLOAT_EQ(Find("Block").CanvasPose().scale.x, 2);
  EXPECT_FLOAT_EQ(Find("Block").CanvasPose().angle, 90);
}

TEST_F(Layout, TextWrapsShrinksOrEndsInAnEllipsis) {
  const auto fitted = [&](const Widget& widget) { return LinesOf(Show(widget).Require<Text>()); };
  EXPECT_THAT(fitted(Paragraph("Große Kiste voll Äpfel\nзрелых").Width(160)),
              ElementsAre("Große Kiste", "voll Äpfel", "зрелых"));
  EXPECT_THAT(fitted(Paragraph("WWWWWW").Width(80)), ElementsAre("WWW", "WWW"));
  // A label does not wrap, so it is cut until the ellipsis fits. The paragraph below does the same
  // once its height runs out, and the title shrinks instead.
  EXPECT_THAT(fitted(Label("WWWWWW").Width(80)), ElementsAre("WW…"));
  EXPECT_THAT(fitted(Paragraph("WWW WWW WWW").Size(80, 70)), ElementsAre("WWW", "WW…"));
  EXPECT_THAT(fitted(Title("WWWWWW").Width(200)), ElementsAre("WWWWWW"));
  // A stray byte and a sequence that breaks off each become one replacement letter, and the z
  // after them survives.
  EXPECT_THAT(fitted(Label("a\xff\xe2\x82z")), ElementsAre("a\ufffd\ufffdz"));
}

struct Offscreen {
  Window window{{.offscreen = true}};
};
// Bases are built in the order listed and destroyed in reverse, so the window exists before the
// fixture is built and until it is gone. As a member of this class it would come too late.
class WidgetPixels : private Offscreen, public WidgetTest {};

TEST_F(WidgetPixels, AreClippedFadedAndRounded) {
  Service<Graphics>().SetScreenSize(480, 270);
  scene.Create().Add<Camera>().backgroundColor = kBlack;
  Show(Area({Block("Wide", 800, 200)}).Size(400, 400).Clip());
  Show(Area().Size(200, 200).Background(kWhite, 80).Dock(Side::BottomLeft, 0).With<CanvasGroup>([](CanvasGroup& group) {
    group.alpha = 0.5f;
  }));
  const TexturePtr shot = Service<Graphics>().Screenshot();
  // The area's 400 units are 100 pixels around x = 240, so column 289 is its last and the wider
  // block is cut at 290.
  EXPECT_EQ(shot->GetPixel(289, 135).r, 255);
  EXPECT_EQ(shot->GetPixel(290, 135).r, 0);
  // White at half alpha over black gives about 128, read halfway up the left edge, clear of the
  // corners. The radius of 80 units is 20 pixels, which leaves (2, 2) outside the rounding.
  EXPECT_NEAR(shot->GetPixel(0, 25).r, 128, 2);
  EXPECT_EQ(shot->GetPixel(2, 2).r, 0);
}

// A canvas in which nothing is written is drawn again as it was, so a look that moves by itself must say so.
TEST_F(WidgetPixels, AHoverFadesFrameByFrame) {
  Service<Graphics>().SetScreenSize(480, 270);
  scene.Create().Add<Camera>().backgroundColor = kBlack;
  Show(TextButton("Go").Name("Go").Size(400, 200));
  const auto face = [&] { return Service<Graphics>().Screenshot()->GetPixel(200, 135).r; };
  const uint8_t unlit = face();
  MoveTo(At("Go"));
  Frames(60);
  const uint8_t lit = face();
  ASSERT_NE(lit, unlit);

  MoveTo({5, 5});
  std::vector<uint8_t> fading{face()};
  // The cap ends the loop should the fade never arrive. More than two shots mean that the face did
  // not jump back within a single frame.
  while (fading.back() != unlit && fading.size() < 60) {
    Frames(1);
    fading.push_back(face());
  }
  EXPECT_EQ(fading.back(), unlit);
  EXPECT_GT(fading.size(), 2u);

  // One that cannot be used does not light up under the pointer.
  Find("Go").Owner().Require<Control>().interactable = false;
  Frames(1);
  // The face is compared with its own dimmed look, since disabling fades the control as well.
  const uint8_t dimmed = face();
  MoveTo(At("Go"));
  Frames(60);
  EXPECT_EQ(face(), dimmed);
}

TEST_F(WidgetPixels, AnUnknownIconIsReported) {
  scene.Create().Add<Camera>();
  Show(Row({Icon("play_arrow"), Icon("3d_rotation"), Icon("no_such_icon")}));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no_such_icon")));
}

}  // namespace
}  // namespace kavit
