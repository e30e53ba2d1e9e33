/*
 * Builds a prop, a gun and a figure in the mod editor with the mouse alone, then plays with them.
 * Every test goes the same way: pictures and sounds are picked from files, the mod is saved,
 * reopened and saved again, the game restarts, and the thing is spawned. It is then checked a
 * second time after a scene save and another restart, so a setting has to survive both the mod's
 * file and the saved scene.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "machines/weapons/guns/gun.h"
#include "mods/editor/multiple_texture_select.h"
#include "mods/mod_editor.h"
#include "mods/packing/moded_object_data.h"
#include "people/human_controller.h"
#include "people/pixel.h"
#include "props/effects/particle_color_set.h"

namespace kavit {
namespace {

using testing::ElementsAre;

// Three distinct colours, so that a layer that ends up in another's place shows.
constexpr Color32 kGreen{40, 200, 60, 255}, kPink{230, 90, 120, 255}, kIvory{240, 235, 210, 255};

// Counts over the whole texture but compares with the area of the sprite's rectangle, so it suits
// sprites that have a texture to themselves.
bool IsAll(const Sprite& picture, Color32 color) {
  return std::ranges::count(picture.texture->Pixels(), color) == picture.rect.width * picture.rect.height;
}

/// From files on the disk to a thing in the game, without a key pressed in the editor.
class MakingMods : public ModEditor {
 protected:
  /// Saves the mod, sees that opening and saving it again changes nothing, and starts a game that has it.
  void SaveReopenAndPlay() {
    Click("Save");
    const std::string saved = ReadTextFile(ModPath("Untitled.kavmod"));
    EnterEditor();
    Click("Untitled");
    for (const char* step : {"Shape", "Behaviour", "Name"}) Click(step);
    // The added space makes the file differ from what the editor would write. Finding the old text
    // again afterwards proves that the second save really wrote, and that it wrote the same.
    Service<DataFolder>().Write(ModPath("Untitled.kavmod"), saved + " ");
    Click("Save");
    Click("Yes");
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both files in full on a failure.
    EXPECT_TRUE(ReadTextFile(ModPath("Untitled.kavmod")) == saved);
    player.Restart();
    player.Open("Default");
    Settle();
  }
  /// The mod's thing, from a save of the scene, in a game that was started anew.
  Thing Restored() {
    EXPECT_TRUE(Saves().SaveScene());
    // The save is copied to a name of its own, and that copy is loaded after the restart, so the
    // thing is rebuilt from files and not from anything left in memory.
    Service<DataFolder>().Write(FileOf("Kept"), ReadFile(FileOf(kAutoSaveName)));
    player.Restart();
    player.Open("Default");
    Settle();
    Load("Kept");
    return Ref(CurrentScene().FindFirst<ModedObjectData>())->Owner();
  }
};

TEST_F(MakingMods, AConcavePropWithAGlowMap) {
  Click("Prop");
  // A trough: a floor 10 pixels high with a wall 10 pixels wide at either end. Row 0 is the bottom
  // one.
  PickPicture("Choose a picture", Painted({100, 50}, kGreen, {{0, 0, 100, 10}, {0, 0, 10, 50}, {90, 0, 10, 50}}));
  Click("Next step");
  Choose("Kind", "Polygon");
  Choose("Material", "Metal");
  Click("Behaviour");
  Click("Glows when hot");
  PickPicture("Choose a glow map", Painted({100, 50}, kPink, {{0, 0, 100, 10}}));
  SaveReopenAndPlay();

  const Thing trough = player.Spawn("Untitled", {10, 0.52f});
  const Thing cube = player.Spawn("Metal cube", {10, 2});
  trough.Get<Properties>().temperature = 1200;
  RunFor(1s);
  EXPECT_THAT(cube.Position(), IsNear(10, 0.46f, 0.05f)) << "it should lie in the hollow";
  EXPECT_GT(trough.Get<Properties>().thisMaterial->glow, 0.3f);

  const Thing restored = Restored();
  EXPECT_EQ(restored.Get<PolygonCollider>().MaterialName(), "hG Metal");
  // The middle of the picture lies in the hollow. A collider that had become convex would contain
  // it.
  EXPECT_FALSE(restored.Get<PolygonCollider>().Contains(restored.Position()));
  const TexturePtr& glowMap = restored.Get<Properties>().thisMaterial->glowMap;
  // The glow map covers the floor's rows 0 to 9. Row 9 must therefore be opaque, and row 10, in
  // the left wall, clear.
  EXPECT_EQ(glowMap->GetPixel(50, 9).a, 255);
  EXPECT_EQ(glowMap->GetPixel(5, 10).a, 0);
}

TEST_F(MakingMods, AGunWithATrimmedSoundAndItsOwnFlash) {
  Click("Gun");
  PickPicture("Choose a picture", Painted({80, 16}, kGreen, {{0, 0, 80, 16}}));
  Click("Points");
  DragHandle("Bullet point", {0.9f, 0.1f});
  DragHandle("Muzzle", {0.8f, 0.1f});
  Click("Throws shells from here");
  Click("Firing");
  // Near the right end of the slider, which is expected to give the full 800.
  Click("Damage slider", {0.99f, 0.5f});
  Click("Effects");
  Click("Muzzle flash");
  Click("Next effect");
  Click("Effect colour");
  Click("Colour wheel", {0.2f, 0.5f});  // Cyan.
  Click("Use colour");
  player.Wait(0.6s);
  // The preview takes on the colour after a while. Cyan has no red, so a low red tells it from the
  // effect's own colour.
  EXPECT_TRUE(player.WaitUntil([] {
    const auto* preview = CurrentScene().FindFirst<ParticleColorSet>();
    return preview && preview->color.r < 0.1f;
  }));
  Click("Use effect");
  Click("Shot sound");
  // 88200 samples at 44100 per second last 2 s. The click in the middle of the end control cuts
  // that to the 1 s expected below.
  PickFile("Choose a file", EncodeMp3({"", 1, 44100, std::vector(88200, 0.3f)}, 128));
  Click("End");  // In its middle.
  Click("Use this sound");
  SaveReopenAndPlay();

  const Thing gunMod = player.Spawn("Untitled", {10, 0.2f});
  const Thing person = player.Spawn("Human", {12, 1.05f});
  TogglePause();
  player.Grab(gunMod);
  player.Carry({10, 1.3f});
  player.Wait(0.3s);
  player.Press("F");
  ASSERT_TRUE(player.WaitUntil([&] { return gunMod.Get<Gun>().shootSound->IsPlaying(); }, 1s));
  const auto* flash = CurrentScene().FindFirst<ParticleColorSet>();
  ASSERT_TRUE(flash);
  EXPECT_EQ(flash->Owner().name, "Rifle flash");
  EXPECT_THAT(Vec2(flash->color.r, flash->color.b), IsNear(0, 1, 0.05f));
  player.Wait(0.3s);
  player.Release("F");
  player.LetGo();
  EXPECT_TRUE(
      std::ranges::any_of(person->GetAllInChildren<HumanController>(), [](auto* part) { return part->health < 90; }));

  const Gun& gun = Restored().Get<Gun>();
  EXPECT_EQ(gun.damage, 800);
  EXPECT_NEAR(gun.shootSound->clip->Length(), 1, 0.06f);
  EXPECT_THAT(gun.bulletTrowerPos->LocalPosition(), IsNear(0.9f, 0.1f, 0.005f));
  EXPECT_FALSE(gun.particle);
}

TEST_F(MakingMods, AFigureCutFromThreeSheetsThatBlinks) {
  // The usual row of parts, but with the head above it.
  const auto sheet = [](Color32 color) { return Painted({165, 60}, color, {{17, 0, 148, 30}, {40, 35, 16, 20}}); };
  Click("Figure");
  PickPicture("Choose the skin", sheet(kGreen));
  const Vec2 grip = AreaOf("Move frame").Center();
  // The head's block covers 40 to 56 by 35 to 55, so its middle is (48, 45). The drop is slightly
  // off, and the frame has to settle on whole pixels or the cut would take in clear ones.
  DragMouse(grip, CurrentScene().FindFirst<MultipleTextureSelect>()->ToScreen({48.2f, 44.9f}));
  Click("Cut");
  PickPicture("Choose the flesh", sheet(kPink));
  // The frame is not dragged again: the flesh and bone sheets are cut where the skin was.
  Click("Cut");
  PickPicture("Choose the bone", sheet(kIvory));
  Click("Cut");
  Click("Face");
  Click("Mark the eyes");
  player.Wait(1s);
  const Sprite skin = Part().Require<Pixel>().firstSprite;
  // A tap on a marked pixel takes the mark off. The first two are marked to begin with, so only
  // (3, 15) is left. Adding 0.5 aims at the middle of a pixel.
  for (const Vec2 pixel : {Vec2(12, 11), Vec2(12, 12), Vec2(3, 15)}) ClickAt(OnStage(skin.PixelToLocal(pixel + 0.5f)));
  Click("Eyelid colour");
  Click("Blue", {0.99f, 0.5f});
  Click("Use colour");
  // Kept as bytes, to be compared exactly with pixels of the face in play.
  const Color32 lid = Part().Require<Pixel>().targetColor.ToBytes();
  EXPECT_EQ(lid.b, 255);
  SaveReopenAndPlay();

  // Run on the spawned figure and again on the restored one. A blink may be long in coming, hence
  // the 90 s, but the eye must open again within one.
  const auto expectBlinking = [&](const Thing& figure) {
    const auto& face = figure.Get<Pixel>();
    EXPECT_THAT(face.targetPixels, ElementsAre(Vec2(3, 15)));
    TogglePause();
    EXPECT_TRUE(player.WaitUntil([&] { return face.texture->GetPixel(3, 15) == lid; }, 90s));
    EXPECT_TRUE(player.WaitUntil([&] { return face.texture->GetPixel(3, 15) == kGreen; }, 1s));
    EXPECT_GT(face.Owner().Position().y, 1.6f) << "it should stand";
    for (const Pixel* part : figure->GetAllInChildren<Pixel>()) {
      EXPECT_TRUE(IsAll(part->firstSprite, kGreen));
      EXPECT_TRUE(IsAll(part->secondSprite, kPink));
      EXPECT_TRUE(IsAll(part->thirdSprite, kIvory));
    }
  };
  expectBlinking(player.Spawn("Untitled", {10, 1.05f}));
  expectBlinking(Restored());
}

}  // namespace
}  // namespace kavit
