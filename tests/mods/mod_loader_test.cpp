/*
 * Writes mod files, good and damaged, into the mods folder and follows them through the loader to
 * the spawn menu, the map and the mod screens. The helpers share the player's data folder and the
 * global spawn list, so what a test finds depends on the files it has written so far. Tests on
 * ModsInMenu work from the menu, and those on ModsInPlay spawn the mods into a scene. Loading runs
 * over several frames, so results are read after the player has waited or run some.
 */
#include "content/screens/mod_screens.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/platform/json_record.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/ui.h"
#include "machines/weapons/guns/gun.h"
#include "mods/mods.h"
#include "mods/packing/moded_object_data.h"
#include "mods/sound/audio_picker.h"
#include "play/editing.h"

namespace kavit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ModsInMenu = FirstStart;
using ModsInPlay = Editing;

/// The old layout, with a key that no version knows.
std::string OldMod(std::string_view collider = R"({\"colliderIndex\":1,\"size\":{\"x\":0.25,\"y\":0}})") {
  // The dump is a complete JSON value, so {0} stands without quotes below. The collider goes
  // inside a JSON string, which is why its own quotes arrive escaped. The stated width of 99999
  // contradicts the 8 by 8 picture, and the file must load all the same.
  const std::string png = ToJson(EncodePng(Texture(8, 8, kWhite.ToBytes()))).Dump();
  return fmt::format(
      R"({{"convertVersion":"1.0","author":"Ann","type":"Misc","category":"Custom","customCategory":"Old Things",)"
      R"("isActivated":true,"icon":{0},"mainTexture":{0},"pixelsPerUnit":16,"mainTextureWidth":99999,)"
      R"("collidersJson":["{1}"],"canFloat":true}})",
      png, collider);
}

// Needs a main camera whose first child is the canvas.
Object& ScreenCanvas() { return *GlobalSetting::Instance().mainCamera->Owner().Child(0); }

TEST_F(ModsInMenu, EachKindOfDamageIsReportedAndTheNeighboursLoad) {
  using enum ModType;
  // Each call damages a fresh base mod, so the cases can't affect one another. The damage is a
  // plain function pointer, which a lambda converts to only while it captures nothing.
  const auto with = [](ModType type, void (*damage)(ModObjectN&)) {
    ModObjectN mod = BaseMod(type);
    damage(mod);
    return WriteRecord(mod);
  };
  const std::string good = WriteRecord(BaseMod(Plain));
  // The second string is the expected reason. Where it is empty, just the file name and the notice
  // are looked for.
  const std::pair<std::string, std::string> cases[] = {
      {good.substr(0, good.size() / 2), "Broken JSON!"},
      {"[1]", "Broken JSON!"},
      {R"({"isActivated":true})", "Broken icon!"},
      {OldMod("{"), "Broken colliders data!"},
      {with(Plain, [](auto& mod) { mod.type = "Hats"; }), "Unknown type: Hats"},
      {with(Plain, [](auto& mod) { mod.parts.push_back(mod.parts[0]); }), ""},
      {with(Plain, [](auto& mod) { mod.parts[0].mainTexture.pop_back(); }), ""},
      {with(Plain,
            [](auto& mod) {
              // A well-formed PNG, so decoding is not what stops it; the picture is 2000 pixels
              // wide.
              mod.parts[0].mainTexture = ModPacker::BytesToAscii(EncodePng({2000, 1}));
            }),
       ""},
      {with(Plain, [](auto& mod) { mod.parts[0].pixelsPerUnit = 0; }), ""},
      {with(Plain, [](auto& mod) { mod.parts[0].canGlow = true, mod.parts[0].glowMap = {"0101"}; }), ""},
      {with(Plain,
            [](auto& mod) {
              // The second field is the material index, and 999 points past the end of the list.
              mod.parts[0].collidersJson = {WriteRecord(ColliderData{{}, 999, {}, {1, 1}})};
            }),
       ""},
      {with(Plain, [](auto& mod) { mod.parts[0].collidersJson.resize(5000, "{}"); }), ""},
      {with(Firearm, [](auto& mod) { mod.modFirearms.clear(); }), ""},
      {with(Firearm, [](auto& mod) { mod.modFirearms[0].muzId = 999; }), ""},
      {with(Living, [](auto& mod) { mod.parts.pop_back(); }), ""},
      {with(Living, [](auto& mod) { mod.modHuman[0].thirdTextures.pop_back(); }), ""},
  };
  // The two good files sort before and after "Case 1.kavmod", so they show that the loader goes on
  // past a damaged file as well as up to it.
  WriteModText("A.kavmod", good);
  WriteModText("Z.kavmod", good);
  for (int number = 0; const auto& [text, message] : cases) {
    const std::string fileName = fmt::format("Case {}.kavmod", ++number);
    WriteModText(fileName, text);
    LoadAllMods(player);
    EXPECT_TRUE(player.Sees(fileName + " is corrupted! " + message)) << fileName;
    EXPECT_THAT(LoadedMods(), ElementsAre("A", "Z")) << fileName;
    // Leaves one damaged file per pass, so a notice can't come from an earlier case.
    RemoveFile(ModPath(fileName));
  }
}

TEST_F(ModsInPlay, OutlandishNumbersHarmNothing) {
  // The square of 1e-30 underflows to zero in a float, and twice 3e38 overflows to infinity, so
  // products and sums go wrong even where the number itself is finite.
  for (const float number : {0.0f, 1e-30f, 1e-3f, 3e38f, -3e38f}) {
    for (const ModType type : {ModType::Firearm, ModType::Living}) {
      ModObjectN mod = BaseMod(type);
      const Vec2 both(number);
      for (ModPart& part : mod.parts) {
        // A scale of zero is refused as corrupted, which would end the test before anything
        // spawned. So 0 becomes 1e-30 and -3e38 becomes 3e38.
        part.pixelsPerUnit = std::max(std::abs(number), 1e-30f);
        part.grabPosition = Vec3(number);
        part.collidersJson.clear();
        // Each part gets a collider of every kind from 0 to 4. For 0 the four outline points
        // coincide.
        for (int kind = 0; kind <= 4; ++kind)
          part.collidersJson.push_back(
              WriteRecord(ColliderData{ColliderKind(kind), 0, both, both, {both, {0, number}, -both, {number, 0}}}));
      }
      for (ModFirearmData& gun : mod.modFirearms) {
        gun.dmg = gun.pen = gun.rec = gun.del = gun.spr = gun.bhf = gun.tempAdd = number;
        // The largest int, so any sum that increases it overflows.
        gun.bps = std::numeric_limits<int>::max();
        gun.sound = "ABCD";
      }
      WriteModFile("Odd.kavmod", mod);
      LoadAllMods(player);
      ASSERT_THAT(LoadedMods(), ElementsAre("Odd"));
      const Thing odd = Instantiate(*SpawnButtonsList::Instance().modedObjects[0].object, {.position = Vec2(10, 2)});
      if (auto* gun = odd->Get<Gun>()) gun->StartShooting();
      Time::SetScale(1);
      player.Frames(20);
      // The thing may have been destroyed during the frames, so it is checked before use.
      if (odd.Exists()) odd->Destroy();
      EXPECT_THAT(player.TakeErrors(), IsEmpty()) << number;
    }
  }
}

TEST_F(ModsInPlay, ATangledOutlineIsRepairedAndIsNoError) {
  Polygon round, star;
  // The last angle is 599 * 0.0104 = 6.23, just short of a full turn, so the outline doesn't cross
  // itself; it is merely very dense.
  for (int i = 0; i < 600; ++i) round.push_back(0.4f * Vec2(std::cos(i * 0.0104f), std::sin(i * 0.0104f)));
  // Steps of 290 out of 600 jump almost straight across the circle, so the edges cross. The
  // indexes repeat after 60 steps, so 41 of the 101 points are duplicates.
  for (int i = 0; i < 101; ++i) star.push_back(round[i * 290 % 600]);
  const Polygon bowTie{{-0.4f, -0.4f}, {0.4f, 0.4f}, {0.4f, -0.4f}, {-0.4f, 0.4f}};
  // Runs out and back over the same two edges and encloses no area.
  const Polygon thereAndBack{{-0.4f, 0}, {0, 0.4f}, {0.4f, 0}, {0, 0.4f}};
  for (const Polygon& outline : {bowTie, round, star, thereAndBack}) {
    SCOPED_TRACE(outline.size());
    ModObjectN mod = BaseMod(ModType::Plain);
    mod.parts[0].collidersJson = {WriteRecord(ColliderData{.colliderIndex = ColliderKind::Polygon, .points = outline})};
    WriteModFile("Knot.kavmod", mod);
    LoadAllMods(player);
    const Thing knot = player.Spawn("Knot", {10, 1});
    RunFor(1s);
    EXPECT_GT(knot.Position().y, -0.5f) << "it lies on the floor";
    EXPECT_THAT(player.TakeErrors(), IsEmpty());
    knot->Destroy();
  }
}

TEST_F(ModsInPlay, AnOldFileLoadsAndComesBackFromASave) {
  WriteModText("Ball.kavmod", OldMod());
  EXPECT_TRUE(IsModFile(ModPath("Ball.kavmod")));
  LoadAllMods(player);
  EXPECT_EQ(SpawnButtonsList::Instance().modedObjects.at(0).customCategory, "old things");
  const Thing ball = player.Spawn("Ball", {10, 1});
  // Collider kind 1 is a circle and takes its radius from the x of the size; the y of 0 does no
  // harm.
  EXPECT_EQ(ball.Get<CircleCollider>().Radius(), 0.25f);
  EXPECT_EQ(ball->Layer(), layer::kFloatingProp);

  ASSERT_TRUE(Saves().SaveScene());
  // Destroyed before loading, so the object found below can only come from the save.
  ball->Destroy();
  Load(kAutoSaveName);
  EXPECT_EQ(Ref(CurrentScene().FindFirst<ModedObjectData>())->id, "Ball");
}

TEST_F(ModsInPlay, SingleLoadsWaitTheirTurnAndSayWhetherTheyWorked) {
  WriteModFile("One.kavmod", BaseMod(ModType::Plain));
  WriteModText("Bad.kavmod", "{");
  std::vector<bool> results;
  // All four are requested before a frame runs, so the results must come back in the order of the
  // calls. The path that leaves the folder fails, and loading One again succeeds without listing
  // it twice.
  for (const char* name : {"One.kavmod", "Bad.kavmod", "../One.kavmod", "One.kavmod"})
    ModLoader::Instance().LoadModeByName(name, [&](bool loaded) { results.push_back(loaded); });
  player.Frames(10);
  EXPECT_THAT(results, ElementsAre(true, false, false, true));
  EXPECT_TRUE(player.Sees("Bad.kavmod is corrupted! JSON error"));
  EXPECT_THAT(LoadedMods(), ElementsAre("One"));

  const Thing spawned = player.Spawn("One", {10, 1});
  // Unloading takes the file name, spawning the name without its extension. New spawns fail from
  // here on, while the thing already in the scene stays.
  ModLoader::Instance().Unload("One.kavmod");
  EXPECT_THROW(player.Spawn("One", {12, 1}), CannotPlay);
  EXPECT_TRUE(spawned.Exists());
}

TEST_F(ModsInMenu, AMapStartsWithEveryModAndTheTemplatesOfEarlierLoadsAreFreed) {
  const ModObjectN mod = BaseMod(ModType::Plain);
  WriteModFile("0.kavmod", mod);
  LoadAllMods(player);
  // This reference doesn't keep the template alive, so it turns false once the reload has freed
  // it.
  const Ref<const Template> earlier = SpawnButtonsList::Instance().modedObjects.at(0).object;
  for (int i = 1; i < 300; ++i) std::filesystem::copy_file(ModPath("0.kavmod"), ModPath(fmt::format("{}.kavmod", i)));
  // Started without waiting, so opening the map has to hold until all 300 files are in: the first
  // one and its 299 copies.
  ModLoader::Instance().LoadList();
  player.Open("Default");
  EXPECT_EQ(LoadedMods().size(), 300u);
  EXPECT_FALSE(earlier);
}

TEST_F(ModsInMenu, LargeFilesLoadBesideTheFramesAndKeepTheirOrder) {
  ModObjectN large = BaseMod(ModType::Firearm);
  large.icon = EncodePng(Texture(1024, 512));
  large.modFirearms[0].sound = std::string(2'000'000, 'B');
  WriteModFile("A.kavmod", large);
  // The full record exceeds two million characters, so the first million is JSON that breaks off.
  WriteModText("B.kavmod", WriteRecord(large).substr(0, 1'000'000));
  WriteModFile("C.kavmod", BaseMod(ModType::Plain));
  LoadAllMods(player);
  // A takes far longer to read than C and still comes first.
  EXPECT_THAT(LoadedMods(), ElementsAre("A", "C"));
  EXPECT_LT(SpawnButtonsList::Instance().modedObjects.at(0).icon.rect.width, 256);
  EXPECT_TRUE(player.Sees("B.kavmod is corrupted!"));
}

TEST_F(ModsInMenu, TheSwitchChangesOneKeyAndTheSpawnMenu) {
  WriteModText("Ball.kavmod", OldMod());
  WriteModText("Bad.kavmod", "{");
  player.Restart();
  player.Tap("Mods");
  player.Tap("Ball");
  std::string switchedOff = OldMod();
  // The first "true" in the text belongs to isActivated; the one of canFloat comes later. The
  // comparison covers the whole file, so the unknown key must survive the switch too.
  switchedOff.replace(switchedOff.find("true"), 4, "false");
  EXPECT_EQ(ReadTextFile(ModPath("Ball.kavmod")), switchedOff);
  EXPECT_THAT(LoadedMods(), IsEmpty());
  // A reload reads the switch from the file, so the mod must stay out.
  LoadAllMods(player);
  EXPECT_THAT(LoadedMods(), IsEmpty());

  player.Tap("Ball");
  player.Frames(3);
  EXPECT_THAT(LoadedMods(), ElementsAre("Ball"));
}

TEST_F(ModsInMenu, ThePickerListsWhatCanBeReadAndSearches) {
  WriteModText("Bad.kavmod", "{");
  WriteModText("Ball.kavmod", OldMod());
  // Only the last extension is cut from the label, so the dot in the name stays.
  WriteModFile("gun.v2.kavmod", BaseMod(ModType::Firearm));
  std::string picked;
  ui::Build(ScreenCanvas(), ui::Modal(ui::Dialog("Open", {}, {SavedModPicker([&](auto& name) { picked = name; })})));
  player.Tap("Ball");
  EXPECT_EQ(picked, "Ball.kavmod");
  player.Tap("Search mods");
  player.Type("GUN");
  player.Tap("gun.v2");
  EXPECT_EQ(picked, "gun.v2.kavmod");
  EXPECT_FALSE(player.CanTap("Ball"));
}

TEST_F(ModsInMenu, TheSoundPickerTrimsAPickedFile) {
  const Path mp3 = player.DataPath() / "shot.mp3", junk = player.DataPath() / "junk.mp3";
  // 88200 samples in two channels at 44100 make one second, so slider shares equal seconds below.
  Service<DataFolder>().Write(mp3, EncodeMp3({"", 2, 44100, std::vector(88200, 0.2f)}, 128));
  Service<DataFolder>().Write(junk, "not a sound");
  ClipPtr chosen;
  OpenAudioPicker(ScreenCanvas(), nullptr, [&](ClipPtr clip) { chosen = clip; });
  auto& picker = *CurrentScene().FindFirst<AudioPicker>();
  player.Tap("Choose a file");
  player.Pick(junk);
  EXPECT_TRUE(player.Sees("Can't open file :0"));
  // No clip is open after the failed file, so playing and selecting must do nothing.
  picker.Play();
  picker.Select();
  EXPECT_FALSE(chosen);

  player.Tap("Choose a file");
  player.Pick(mp3);
  player.Tap("Start");  // In its middle.
  // The end can't pass the start: 0.2 is pushed up to 0.51, a hundredth beyond the start at 0.5.
  picker.endSlider->SetValue(0.2f);
  EXPECT_NEAR(picker.endSlider->value, 0.51f, 0.005f);
  picker.endSlider->SetValue(0.75f);
  player.Tap("Listen");
  EXPECT_GE(picker.PlayedShare(), 0.5f);
  // The chosen part lasts 0.25 s, so it has finished by now and the share is back at 0.
  player.Wait(0.3s);
  EXPECT_EQ(picker.PlayedShare(), 0);

  picker.volumeSlider->SetValue(1);
  player.Tap("Use this sound");
  ASSERT_TRUE(chosen);
  EXPECT_NEAR(chosen->Length(), 0.25f, 0.01f);
  // Full volume doubles the samples, 0.2 to 0.4. MP3 is lossy, hence the tolerance.
  EXPECT_NEAR(chosen->samples[1000], 0.4f, 0.03f);
}

}  // namespace
}  // namespace kavit
