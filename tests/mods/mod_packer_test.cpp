/*
 * Builds mods as the editor does, saves them and checks what comes back. The object is changed
 * through its components, converted to a file and reopened, and then spawned in a restarted game
 * from a scene save. The later tests cover saves and opens that fail, which must leave the file,
 * the loaded mod and the preview as they were. The last one guards the order of the lists that mod
 * files refer to.
 */
#include "content/effects/gunfire.h"
#include "content/things/materials.h"
#include "content/things/people/figure.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/platform/json_record.h"
#include "engine/render/sprite_renderer.h"
#include "machines/weapons/guns/gun.h"
#include "mods/mods.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/moded_object_data.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "people/pixel.h"
#include "play/editing.h"

namespace kavit {
namespace {

using namespace ModPacker;
using testing::ElementsAre;

constexpr Color kTeal{0, 0.5f, 0.5f};

Sprite Block(int width, int height) { return Sprite(MakeTexture(width, height, kTeal.ToBytes())); }

// Adds the full round trip to the editing fixture. The mods folder must hold no other mod, because
// the trip expects a single file and spawns the first mod loaded.
class Modding : public Editing {
 protected:
  /// Saves it, checks that reopening and saving change nothing, and spawns it after a restart, from a scene save.
  Thing ThroughFiles(const Object& edited, const ModFileData& data) {
    const std::string fileName = data.fileName + ".kavmod";
    EXPECT_TRUE(ConvertObjectToJson(edited, data));
    const std::string written = ReadTextFile(ModPath(fileName));
    player.Frames(3);
    ModFileData reopened;
    // Fills in the file data as well as the object, and both go into the second save. The text
    // must then match to the byte, so any value that drifts in one trip shows up here.
    const Object* object = ConvertJsonToObject(fileName, NewPreview(), reopened);
    EXPECT_TRUE(object && ConvertObjectToJson(*object, reopened));
    EXPECT_TRUE(ReadTextFile(ModPath(fileName)) == written);
    EXPECT_THAT(ListModFiles(), ElementsAre(fileName));

    // From here the mod is known only from its file, and callers go on with the returned thing
    // rather than the edited object.
    player.Restart();
    player.Open("Default");
    Settle();
    player.Spawn(LoadedMods().at(0), {10, 1.2f})->Require<ModedObjectData>();
    EXPECT_TRUE(Saves().SaveScene());
    // With the spawned thing gone, the one returned below must have been rebuilt from the save.
    CurrentScene().FindFirst<ModedObjectData>()->Owner().Destroy();
    Load(kAutoSaveName);
    return Ref(CurrentScene().FindFirst<ModedObjectData>())->Owner();
  }
};

TEST_F(Modding, APropKeepsItsShapesGlowAndGrip) {
  Object& prop = NewObject(ModType::Plain, NewPreview());
  prop.Require<SpriteRenderer>().sprite = Block(40, 30);
  prop.SetLayer(layer::kFloatingProp);
  // A new prop comes with a box; without it, the three colliders counted later are exactly those
  // added here.
  prop.Require<BoxCollider>().Remove();
  // The notch down to (0, -0.1) makes the outline concave, so a hull around it would not be the
  // same shape.
  const Polygon cup{{-0.4f, -0.3f}, {0.4f, -0.3f}, {0.4f, 0.3f}, {0, -0.1f}, {-0.4f, 0.3f}};
  prop.Add<PolygonCollider>(cup).SetMaterial(&material::kRubber);
  prop.Add<CircleCollider>(0.1f, Vec2(0.4f, 0));  // Without a material.
  prop.Add<CapsuleCollider>(Vec2(0.1f, 0.3f), CapsuleDirection::Vertical, Vec2(-0.4f, 0));
  auto& properties = prop.Require<Properties>();
  properties.canGlow = properties.canBeTaken = true;
  properties.meltMap = MakeTexture(40, 30);
  // A single glowing pixel in the last corner. Its rectangle touches both edges of the picture, so
  // an edge off by one would lose it or light its neighbour, which is checked too.
  properties.meltMap->SetPixel(39, 29, kWhite.ToBytes());
  properties.grabTransform = prop.AddChild("Grip", {0.2f, 0.1f});

  // The dot checks that the name isn't cut at what looks like an extension.
  const Thing cupMod = ThroughFiles(prop, {.fileName = "cup.v2"});
  EXPECT_EQ(cupMod->GetAll<Collider>().size(), 3u);
  EXPECT_EQ(cupMod.Get<PolygonCollider>().Material(), &material::kRubber);
  EXPECT_EQ(cupMod.Get<CircleCollider>().Radius(), 0.1f);
  EXPECT_EQ(cupMod.Get<CapsuleCollider>().Direction(), CapsuleDirection::Vertical);
  EXPECT_EQ(cupMod->Layer(), layer::kFloatingProp);
  const auto& spawned = cupMod.Get<Properties>();
  EXPECT_EQ(spawned.thisMaterial->glowMap->GetPixel(39, 29).a, 255);
  EXPECT_EQ(spawned.thisMaterial->glowMap->GetPixel(38, 29).a, 0);
  EXPECT_EQ(spawned.grabTransform->LocalPosition(), Vec2(0.2f, 0.1f));
  RunFor(2s);
  // The lowest point of the shapes is the bottom of the cup, 0.3 below the centre, so this is its
  // height at rest on a floor at 0.
  EXPECT_NEAR(cupMod.Position().y, 0.3f, 0.05f);
}

TEST_F(Modding, AGunKeepsItsNumbersEffectsAndSoundAndShoots) {
  auto& edited = NewObject(ModType::Firearm, NewPreview()).Require<Gun>();
  edited.damage = 900;
  edited.recoil = 0;
  edited.muzzle = &kEnergyFlash;
  edited.muzzleFlashColor = kTeal;
  // Both the effect and its object are taken away, and the loaded gun must have neither instead of
  // falling back to a default.
  edited.particleSys = nullptr;
  edited.particle->Destroy();
  // 11025 samples at 22050 in one channel last half a second.
  edited.shootSound->clip = std::make_shared<AudioClip>(AudioClip{"", 1, 22050, std::vector(11025, 0.3f)});

  const Thing gunMod = ThroughFiles(edited.Owner(), {.objectMode = ModType::Firearm, .fileName = "Zapper"});
  auto& gun = gunMod.Get<Gun>();
  EXPECT_EQ(gunMod.Get<Collider>().Material(), &material::kGunBody);
  EXPECT_EQ(gun.muzzle, &kEnergyFlash);
  EXPECT_EQ(gun.muzzleFlashColor, kTeal);
  EXPECT_FALSE(gun.particleSys || gun.particle);
  EXPECT_NEAR(gun.shootSound->clip->Length(), 0.5f, 0.01f);

  // Stands three units to the right of the gun, in its line of fire.
  const Thing person = player.Spawn("Human", {13, 1.05f});
  gun.Shoot();
  EXPECT_TRUE(gun.shootSound->IsPlaying());
  RunFor(0.2s);
  EXPECT_TRUE(std::ranges::any_of(person->GetAllInChildren<HumanController>(),
                                  [](const HumanController* part) { return part->health < 90; }));
}

TEST_F(Modding, AFigureKeepsItsLayersAndEyesAndStands) {
  Object& figure = NewObject(ModType::Living, NewPreview());
  auto& face = PartOf(figure, kHead).Require<Pixel>();
  face.firstSprite = Block(16, 20);
  // The layers differ in size on purpose: this one is narrower and taller than the 16 by 20 skin.
  face.secondSprite = Block(3, 50);
  // The second point lies far outside the 16 columns and must do no harm, while the first still
  // works as an eye.
  face.targetPixels = {{4, 5}, {400, 5}};
  face.targetColor = kWhite;
  face.Get<Head>()->color = kTeal;

  const Thing person = ThroughFiles(figure, {.objectMode = ModType::Living, .fileName = "Teal", .type = "People"});
  EXPECT_EQ(person.Get<Head>().color, kTeal);
  EXPECT_EQ(person.Part("ShinBack").Owner().Layer(), layer::kFloatingBodyPart);
  TogglePause();
  auto& head = person.Get<Pixel>();
  // Waits for a blink, which paints the eye pixel in the target colour for a while; its moment
  // isn't fixed, hence the long limit.
  EXPECT_TRUE(player.WaitUntil([&] { return head.texture->GetPixel(4, 5) == kWhite.ToBytes(); }, 60s));
  player.Wait(2s);
  EXPECT_GT(person.Position().y, 1.6f);
  head.Hit(person.Position(), 1.5f, 30, 1);
  // The centre of the 16 by 20 picture, which must have lost its teal after the hit.
  EXPECT_NE(head.texture->GetPixel(8, 10), kTeal.ToBytes());
}

TEST_F(Modding, ASaveThatFailsKeepsTheFileAndTheLoadedMod) {
  Object& prop = NewObject(ModType::Plain, NewPreview());
  ASSERT_TRUE(ConvertObjectToJson(prop, {.fileName = "Box"}));
  LoadAllMods(player);
  const std::string written = ReadTextFile(ModPath("Box.kavmod"));

  // Empty, leading out of the folder, holding a separator, or starting with a dot: none of these
  // may become a file name.
  for (const char* name : {"", "../Box", "a/b", ".Box"}) EXPECT_FALSE(ConvertObjectToJson(prop, {.fileName = name}));
  prop.Require<SpriteRenderer>().sprite = Block(1025, 2);
  EXPECT_FALSE(ConvertObjectToJson(prop, {.fileName = "Box"}));
  // A valid size again, so the next save can fail at nothing but the write.
  prop.Require<SpriteRenderer>().sprite = Block(2, 2);
  // Makes the write fail at its sync step. The old file must still be whole, and no half-written
  // one may be left in the list.
  Service<DataFolder>().writeFault = [](WriteStep step) { return step == WriteStep::Sync; };
  EXPECT_FALSE(ConvertObjectToJson(prop, {.fileName = "Box"}));
  Service<DataFolder>().writeFault = {};
  player.Frames(1);
  EXPECT_TRUE(player.Sees("Not saved"));
  EXPECT_THAT(ListModFiles(), ElementsAre("Box.kavmod"));
  EXPECT_TRUE(ReadTextFile(ModPath("Box.kavmod")) == written);
  EXPECT_THAT(LoadedMods(), ElementsAre("Box"));

  // A save that works unloads the mod, since the loaded template no longer matches the file.
  EXPECT_TRUE(ConvertObjectToJson(prop, {.fileName = "Box"}));
  EXPECT_THAT(LoadedMods(), testing::IsEmpty());
}

TEST_F(Modding, AFailedOpenLeavesNothingBehind) {
  ModObjectN mod = BaseMod(ModType::Living);
  // Valid letters for two zero bytes, which are no picture. It sits in the last part, so parts
  // built before it have to be cleared from the preview as well.
  mod.parts.back().mainTexture = "AAAA";
  WriteModFile("Bad.kavmod", mod);
  Object& preview = NewPreview();
  ModFileData data;
  EXPECT_FALSE(ConvertJsonToObject("Bad.kavmod", preview, data));
  player.Frames(1);
  EXPECT_TRUE(player.Sees("Mod is corrupted"));
  EXPECT_EQ(preview.ChildCount(), 0);
  // The default name, so the failed open hasn't written into the caller's data.
  EXPECT_EQ(data.fileName, "Untitled");
}

// Mod files store positions in these lists. An entry inserted at the front would turn Rubber, at
// 5, into Concrete in files already saved, so new ones go at the end, where the prefix match lets
// them pass.
TEST_F(FirstStart, TheListsThatModsPointIntoOnlyGrowAtTheirEnds) {
  const auto names = [](const auto& list) {
    std::string all;
    // The separator after every name also closes the last one expected, so a longer name there
    // can't pass as a match.
    for (const auto* entry : list) all += std::string(entry->name) + ", ";
    return all;
  };
  const ModContent& content = ModContent::Instance();
  EXPECT_THAT(
      names(content.physicMaterials),
      testing::StartsWith(
          "mA Wood, lA Hardwood, hG Metal, hG Polished metal, nH Concrete, jI Rubber, jI Bouncy rubber, eE Glass, "
          "eE Mirror, bF Dishes, iJ Paper, aK Cloth, gK Armour, gO Tough plastic, oL Plush, cM Flesh, dN Fruit, "
          "gC Gun body, lQ Bat wood, "));
  EXPECT_THAT(names(content.muzzleFlashEffects),
              testing::StartsWith("Small flash, Rifle flash, Shotgun flash, Brake flash, Energy flash, Rail flash, "
                                  "Confetti flash, "));
  EXPECT_THAT(names(content.shellEffects),
              testing::StartsWith("Pistol shell, Rifle shell, Shotgun shell, Energy cell, "));
}

}  // namespace
}  // namespace kavit
