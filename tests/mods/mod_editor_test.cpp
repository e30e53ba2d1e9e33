/*
 * Works the mod editor's pages as a user would and checks the selected part, the packed mod and
 * the files on the disk. The fixture starts each test on the first page; a test picks a base, goes
 * through its steps by clicking labels, and reads the result from the editor's own objects.
 * Leaving with unsaved changes brings up a question, so tests that go back after an edit also
 * click an answer. The last test does without the fixture, because it needs a player for each
 * screen size.
 */
#include "mods/mod_editor.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "machines/weapons/guns/gun.h"
#include "mods/editor/colliders_in_object.h"
#include "mods/editor/stage_tools.h"
#include "mods/editor/textures.h"
#include "mods/format/mod_encoding.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/mod_limits.h"
#include "people/pixel.h"
#include "props/breakable/breakable_base.h"
#include "ui/color_tools/hex_field.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

using testing::ElementsAre;

constexpr Color32 kRed{255, 0, 0, 255};

TEST(ColorTools, AnyTextBecomesSixHexDigits) {
  // Letters past F become F, a space becomes 0, and other signs are dropped. The result is then
  // padded with zeros or cut to six: "12Z4" gives 12F4 and then 12F400, while "1 3456789" gives
  // 103456789 and then 103456.
  const std::pair<const char*, const char*> cases[]{{"ab", "AB0000"}, {"12Z4", "12F400"},    {"12:4", "124000"},
                                                    {"", "000000"},   {"#ff8000", "FF8000"}, {"1 3456789", "103456"}};
  for (const auto& [typed, read] : cases) EXPECT_EQ(HexToColor::Digits(typed), read) << typed;
}

TEST_F(ModEditor, OldModsMoveOverWithoutOverwritingOrLosingAny) {
  const Path old = player.DataPath() / "mod";
  Service<DataFolder>().Write(old / "a.kavmod", "old a");
  Service<DataFolder>().Write(old / "b.kavmod", "old b");
  // The same name in both folders: the new file must win, and the old one must stay where it was.
  Service<DataFolder>().Write(ModPath("b.kavmod"), "new b");
  EnterEditor();
  EXPECT_EQ(ReadTextFile(ModPath("a.kavmod")), "old a");
  EXPECT_EQ(ReadTextFile(ModPath("b.kavmod")), "new b");
  EXPECT_THAT(ListFiles(old), ElementsAre(old / "b.kavmod"));

  // With the clash gone, the next visit can move the last file, and the emptied folder goes too.
  RemoveFile(ModPath("b.kavmod"));
  EnterEditor();
  EXPECT_FALSE(std::filesystem::exists(old));
}

TEST_F(ModEditor, NothingIsReplacedOrThrownAwayUnasked) {
  Click("Prop");
  Click("Name");
  // The dot must not be taken for the start of an extension, or the file would lose its "v2".
  Enter("Mod name", "box.v2");
  Choose("Menu tab", "Melee");
  Choose("Category", "Custom");
  Enter("Own category", "My THINGS");
  Click("Save");
  const std::string saved = ReadTextFile(ModPath("box.v2.kavmod"));
  EXPECT_THAT(saved, testing::HasSubstr(R"("type":"Melee","category":"Custom","customCategory":"my things")"));

  Click("Behaviour");
  // An unsaved change, needed for both questions: one about replacing the file, one about leaving.
  Click("Floats");
  for (const char* button : {"Save", "Back"}) {
    Click(button);
    Click("No");
  }
  // Still the floating prop's layer, so "No" has kept the edit as well as the file.
  EXPECT_EQ(Part().Layer(), layer::kDefault);
  EXPECT_TRUE(ReadTextFile(ModPath("box.v2.kavmod")) == saved);
  Click("Back");
  Click("Yes");

  Click("box.v2");
  EXPECT_EQ(Editor().fileName, "box.v2");
  Click("Back");
  Click("Gun");
  // Name, tab and own category in one string: "Untitled", "Misc" and nothing. Anything left over
  // from the mod opened before would show up in it.
  EXPECT_EQ(Editor().fileName + Editor().type + Editor().customCategory, "UntitledMisc");
}

TEST_F(ModEditor, ANewModShowsItsOwnPictureInTheMenuUntilItHasAnother) {
  for (const char* kind : {"Prop", "Gun", "Figure"}) {
    Click(kind);
    EXPECT_FALSE(Editor().HasUnsavedChanges()) << kind;
    const ModObjectN mod = ModPacker::Pack(*Editor().selectedObjectRoot, Editor());
    // Without a picture of its own for the menu, the icon must hold the same bytes as the first
    // part's texture.
    EXPECT_EQ(ModPacker::BytesToAscii(mod.icon), mod.parts.at(0).mainTexture) << kind;
    Click("Back");
  }
  Click("Prop");
  PickPicture("Choose a picture", MakeTexture(8, 8, kRed));
  const ModObjectN mod = ModPacker::Pack(Part(), Editor());
  EXPECT_EQ(Vec2(mod.iconWidth, mod.iconHeight), Vec2(8, 8));
}

TEST_F(ModEditor, ARowActsOnItsOwnCollider) {
  Click("Prop");
  Click("Shape");
  Click("Add a shape");
  // Two shapes are there at this point, and one must be left for the rows below to act on.
  Click("Remove shape");
  Choose("Material", "Rubber");
  Choose("Kind", "Circle");
  // Sums are worked out, so this gives 0.25. "oops" below is not a number and leaves the offset at
  // 0.
  Enter("Radius", "0.5/2");
  Enter("Middle X", "0.1");
  Enter("Middle Y", "oops");
  ASSERT_EQ(Part().GetAll<Collider>().size(), 1u);
  const auto& circle = Part().Require<CircleCollider>();
  EXPECT_EQ(circle.Radius(), 0.25f);
  EXPECT_EQ(circle.Offset(), Vec2(0.1f, 0));
  EXPECT_EQ(circle.MaterialName(), "jI Rubber");
  EXPECT_TRUE(player.Sees("Mass: 3.2987"));
}

TEST_F(ModEditor, HandlesKeepTheOppositeSideInPlace) {
  Click("Prop");
  Click("Shape");
  const Rect crate = ColliderBox(Part().Require<Collider>());
  // The target lies beyond the crate's left side. The box must not turn inside out: its width
  // stops at 0.02, and its bottom left corner stays put.
  DragHandle("Top right", {-0.5f, 0.1f});
  EXPECT_THAT(ColliderBox(Part().Require<Collider>()).min, IsNear(crate.min.x, crate.min.y, 1e-4f));
  EXPECT_THAT(ColliderBox(Part().Require<Collider>()).max, IsNear(crate.min.x + 0.02f, 0.1f, 0.003f));

  Choose("Kind", "Circle");
  // Only the height of the drop counts. The bottom stays at the crate's lower side and the top
  // comes to 0, so the middle lies halfway between them. For a crate 0.64 high, that is an offset
  // of -0.16 and a radius of 0.16.
  DragHandle("Top", {0.2f, 0});
  EXPECT_THAT(Part().Require<Collider>().Offset(), IsNear(0, crate.min.y / 2, 0.003f));
  EXPECT_NEAR(Part().Require<CircleCollider>().Radius(), crate.Height() / 4, 0.003f);

  Choose("Kind", "Capsule");
  DragHandle("Top", {0, 0.1f});
  EXPECT_EQ(Part().Require<CapsuleCollider>().Direction(), CapsuleDirection::Horizontal);
  Click("Lock");
  EXPECT_FALSE(player.CanTap("Top"));
}

TEST_F(ModEditor, PolygonPointsAreAddedMovedAndRemoved) {
  Click("Prop");
  Click("Shape");
  Choose("Kind", "Polygon");
  auto& polygon = Part().Require<PolygonCollider>();
  // The closing edge has no length.
  polygon.SetPoints({{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}, {-0.3f, -0.3f}});
  // The tap at (0.2, 0) is nearest to the right side, so the new point goes in between the second
  // and third corners. The one at y = 0.33 goes into the top side and lands on it, at 0.3. The
  // third is cancelled, which makes seven points out of five.
  Click("Add a point");
  ClickAt(OnStage({0.2f, 0}));
  Click("Add a point");
  ClickAt(OnStage({0.1f, 0.33f}));
  Click("Add a point");
  Click("Cancel");
  DragHandle("Corner 2", {0.25f, -0.2f});
  ASSERT_EQ(polygon.Points().size(), 7u);
  EXPECT_THAT(polygon.Points()[1], IsNear(0.25f, -0.2f, 0.003f));
  EXPECT_THAT(polygon.Points()[2], IsNear(0.2f, 0, 0.003f));
  EXPECT_THAT(polygon.Points()[4], IsNear(0.1f, 0.3f, 0.003f));

  // Four clicks bring seven points down to three. The fifth must be refused, as a polygon needs
  // three.
  for (int i = 0; i < 5; ++i) Click("Remove Point:1");
  ASSERT_EQ(polygon.Points().size(), 3u);
  EXPECT_EQ(polygon.Points()[1], Vec2(-0.3f, 0.3f));
}

TEST_F(ModEditor, PicturesAreCheckedAndTheShapeFollowsThem) {
  Click("Gun");
  // One pixel over the limit; the picture of exactly 1024 below must be taken.
  PickPicture("Choose a picture", MakeTexture(1025, 10, kRed));
  EXPECT_TRUE(player.Sees("Max texture size is 1024x1024"));
  PickFile("Choose a picture", Bytes{1, 2, 3});
  EXPECT_TRUE(player.Sees("Couldn't load texture from "));
  // A refused file must not count as a change.
  EXPECT_FALSE(Editor().HasUnsavedChanges());

  PickPicture("Choose a picture", MakeTexture(1024, 1024, kRed));
  // 1024 pixels at 512 to the metre make 2 m, and the collider has to grow with the picture.
  Enter("Pixels per metre", "512");
  EXPECT_THAT(ColliderBox(Part().Require<Collider>()).Size(), IsNear(2, 2, 0.01f));

  Click("Built-in pictures");
  // Typed in capitals, to show that the search ignores case.
  Enter("Search", "TEDDY");
  player.Frames(2);
  EXPECT_FALSE(player.CanTap("crate"));
  Click("teddy bear");
  const ModPart saved = ModPacker::Pack(Part(), Editor()).parts[0];
  EXPECT_EQ(Vec2(saved.mainTextureWidth, saved.mainTextureHeight), LoadSprite("things/teddy_bear").PixelSize());
}

TEST_F(ModEditor, TheCutterFitsAnEnlargedSheetAndRefusesAbsurdFrames) {
  Click("Figure");
  // Twice the usual sheet of 165 by 30, so the frames have to double as well: the head's becomes
  // 32 by 40.
  PickPicture("Choose the skin", MakeTexture(330, 60, kRed));
  // Just outside the range at either end. The cut must be refused with a message, and the mod left
  // as it was.
  for (const char* width : {"0", "1025"}) {
    Enter("Frame W", width);
    Click("Cut");
    player.Wait(0.4s);
    EXPECT_TRUE(player.Sees("The frame of Head"));
    EXPECT_FALSE(Editor().HasUnsavedChanges());
  }
  Enter("Frame W", "32");
  // The frame now starts one pixel left of the sheet. Its column 0 comes out clear, and column 1
  // holds the sheet's first pixels.
  Enter("Frame X", "-1");
  Click("Cut");
  const auto& head = Part().Require<Pixel>();
  EXPECT_EQ(head.firstSprite.Size(), Vec2(0.32f, 0.4f));
  EXPECT_EQ(head.firstSprite.GetPixel(0, 5).a, 0);
  EXPECT_EQ(head.firstSprite.GetPixel(1, 5), kRed);
  EXPECT_EQ(head.secondSprite.PixelSize(), head.firstSprite.PixelSize()) << "wounds would show the wrong flesh";
  EXPECT_THAT(head.targetPixels, testing::IsEmpty());
}

TEST_F(ModEditor, ATapChoosesAPartButADragOnlyMovesTheView) {
  Click("Figure");
  player.Wait(1s);
  // Kept in the coordinates of the selected part, the head. OnStage can then follow it as the view
  // moves, but only while the head stays selected.
  const Vec2 shin = Part().InverseTransformPoint(Part().Find("ShinBack")->Position());
  const Vec2 before = OnStage(shin);
  DragMouse(before, before + Vec2(100, 50));
  player.Wheel(2);
  // The wheel zooms about the pointer, which rests on the shin after the drag. The shin has
  // therefore moved by the drag alone.
  EXPECT_THAT(OnStage(shin), IsNear(before.x + 100, before.y + 50, 1));
  // A tap on an empty part of the stage must leave the choice as it is.
  ClickAt(OnStage(shin) + Vec2(400, 0));
  EXPECT_EQ(Part().name, "Head");

  // The part that a press would choose stands out until the finger moves.
  const auto& stage = CameraMovementForModMenu::Instance();
  player.MouseMove(OnStage(shin));
  player.MouseDown(MouseButton::Left);
  player.Frames(2);
  ASSERT_TRUE(stage.PendingPart());
  EXPECT_EQ(stage.PendingPart()->name, "ShinBack");
  // Moving this far turns the press into a drag, so letting go must not choose the shin.
  player.MouseMove(OnStage(shin) + Vec2(40, 0));
  player.Frames(2);
  EXPECT_FALSE(stage.PendingPart());
  player.MouseUp(MouseButton::Left);
  player.Frames(2);
  EXPECT_EQ(Part().name, "Head");

  ClickAt(OnStage(shin));
  EXPECT_EQ(Part().name, "ShinBack");
  Click("Behaviour");
  Click("Floats");  // A body part's own floating layer counts as on.
  EXPECT_EQ(Part().Layer(), layer::kDefault);
}

TEST_F(ModEditor, ATouchMarksOneEyePixelAndLeavesNoTrace) {
  Click("Figure");
  Click("Face");
  const auto& face = Part().Require<Pixel>();
  const auto pixel = [&](float x, float y) { return OnStage(face.firstSprite.PixelToLocal(Vec2(x, y) + 0.5f)); };
  // Taken before any marking, to be compared with the saved file: the colour that shows the marks
  // must not get into the picture.
  const std::string skin = ModPacker::Pack(*Editor().selectedObjectRoot, Editor()).parts[0].mainTexture;
  // Each way out must end the marking. Only the end of the drag, (8, 12), is marked, and each
  // round flips it: on, off, on. It therefore comes after the two pixels marked from the start.
  for (const char* wayOut : {"Done", "Save", "Shape"}) {
    Click("Mark the eyes");
    player.Wait(1s);
    DragMouse(pixel(6, 10), pixel(8, 12));
    ClickAt(pixel(0, 0));  // Transparent.
    Click(wayOut);
    EXPECT_FALSE(CurrentScene().FindFirst<BlinkScript>()) << wayOut;
  }
  EXPECT_THAT(face.targetPixels, ElementsAre(Vec2(12, 11), Vec2(12, 12), Vec2(8, 12)));
  EXPECT_EQ(ParseMod(ReadTextFile(ModPath("Untitled.kavmod"))).parts[0].mainTexture, skin);
  // Marking must not leave the game's time slowed or stopped.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ModEditor, EffectsWrapRoundThroughNoneAndAScriptIsOfferedOnce) {
  Click("Gun");
  Click("Effects");
  const auto& gun = Part().Require<Gun>();
  // The first step back from the gun's own shell reaches "none", which is the null pointer. The
  // next one wraps round to the last effect in the list.
  for (const Template* expected : {static_cast<const Template*>(nullptr), ModContent::Instance().shellEffects.back()}) {
    for (const char* button : {"Shell", "Previous effect", "Use effect"}) Click(button);
    EXPECT_EQ(gun.particleSys, expected);
  }
  Click("Back");
  Click("Yes");

  for (const char* button : {"Prop", "Scripts", "Breakable", "Break effect", "Next effect", "Use effect"})
    Click(button);
  EXPECT_TRUE(Part().Require<BreakableBase>().onDestroyEffect);
  // A script that the part already has is no longer on offer.
  EXPECT_FALSE(player.CanTap("Breakable"));
}

TEST_F(ModEditor, ANumberFieldTakesSumsAndKeepsItsValueAgainstJunk) {
  Click("Prop");
  Enter("Pixels per metre", "1e6");
  // Too large a number is brought down to the upper bound, not refused.
  EXPECT_EQ(Part().Require<SpriteRenderer>().sprite.pixelsPerUnit, 2000);
  Click("Shape");
  Enter("Size Width", "3/2");
  // Has no finite result, so the 1.5 from the line before must remain.
  Enter("Size Width", "1/0");
  EXPECT_FLOAT_EQ(Part().Require<BoxCollider>().Size().x, 1.5f);

  // No larger than a mod's file may hold, so the body keeps a mass that the solver takes.
  const size_t linesBefore = player.LogLines().size();
  for (const char* field : {"Size Width", "Size Height", "Middle X"}) Enter(field, "1e38");
  player.Frames(2);
  EXPECT_EQ(Part().Require<BoxCollider>().Size(), Vec2(mod_limit::kLength));
  EXPECT_EQ(Part().Require<BoxCollider>().Offset().x, mod_limit::kLength);
  for (const LogLine& line : std::span(player.LogLines()).subspan(linesBefore))
    EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(ModEditor, CanBeLeftWithANameThatCannotBeSaved) {
  Click("Prop");
  Click("Name");
  // A name that would lead out of the mods folder. Saving is refused, but the user must still be
  // able to leave.
  Enter("Mod name", "../out");
  Click("Save");
  EXPECT_TRUE(player.Sees("Not saved"));
  Click("Back");
  Click("Yes");
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("Gun"); }));
}

TEST(ModEditorLayout, EveryControlOfEveryStepCanBeReachedOnAnyScreen) {
  // "Prop" goes through the one step that the other two lists lack; the steps in those lists are
  // covered there.
  const std::pair<const char*, std::vector<const char*>> bases[]{
      {"Prop", {"Scripts"}},
      {"Gun", {"Picture", "Shape", "Points", "Firing", "Effects", "Behaviour", "Name"}},
      {"Figure", {"Picture", "Shape", "Face"}}};
  for (const Vec2i size : {Vec2i(1024, 600), Vec2i(3840, 2160)}) {
    Player player({.screenSize = size});
    player.CloseNotices();
    player.Tap("Mod editor");
    player.Wait(1.2s);
    // The largest scale is the hardest case: controls take the most room, above all on the small
    // screen.
    GlobalSetting::Instance().settings->UIScale = kUIScaleRange.max;
    for (const auto& [base, steps] : bases) {
      player.Tap(base);
      for (const char* step : steps) {
        player.Tap(step);
        player.Wait(0.5s);
        for (const ControlInfo& control : Service<Widgets>().Controls()) {
          if (control.object->Get<ViewHandle>()) continue;  // They may lie on each other until the player zooms in.
          ScrollIntoView(*control.object);
          player.Frames(2);
          const Rect area = control.object->Require<RectTransform>().ScreenRect();
          // Cutting the area to the screen must leave it unchanged, so the control is wholly
          // visible. The next check is that nothing covers it.
          EXPECT_EQ(area.Intersection({Vec2(0), size}), area) << step << ": " << control.name;
          EXPECT_TRUE(Service<Widgets>().PointToReach(*control.object)) << step << ": " << control.name;
        }
      }
      player.Tap("Back");
    }
    EXPECT_THAT(player.TakeErrors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace kavit
