#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game_bench.h"
#include "mods/format/mod_files.h"
#include "mods/loading/mod_loader.h"
#include "mods/packing/mod_packer.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {
namespace {

constexpr int kMods = 200;

/// A picture that packs about as badly as a photograph.
Sprite Speckled(int side) {
  const TexturePtr picture = MakeTexture(side, side);
  for (Color32& pixel : picture->EditPixels()) pixel = Lerp(kBlack, kWhite, Random::Range(0.4f, 0.5f)).ToBytes();
  return Sprite(picture);
}

/// Props, figures and guns in turn. Each prop has a picture of that size, which is its icon too.
void WriteMods(int side) {
  Object& preview = CurrentScene().Create("Preview");
  preview.SetActive(false);
  std::vector<ModObjectN> kinds;
  for (const ModType type : {ModType::Plain, ModType::Living, ModType::Firearm}) {
    const Object& object = ModPacker::NewObject(type, preview);
    ModFileData data{.objectMode = type};
    if (type == ModType::Plain) data.iconSprite = object.Require<SpriteRenderer>().sprite = Speckled(side);
    kinds.push_back(ModPacker::Pack(object, data));
  }
  for (int i = 0; i < kMods; ++i) WriteModFile(fmt::format("Mod {}.kavmod", i), kinds[i % kinds.size()]);
}

/// In the main menu, in which the player opens the mod list meanwhile.
void LoadMods(benchmark::State& state) {
  Player player;
  player.CloseNotices();
  WriteMods(int(state.range()));
  // Each film of the menu costs one long frame when it is first shown, with or without mods.
  player.Wait(Duration(16));
  MeasurePlay(state, player, [&] {
    ModLoader::Instance().LoadList();
    player.Tap("Mods");
    player.WaitUntil([] { return !ModLoader::Instance().IsLoading(); }, Duration(300));
  });
  if (SpawnButtonsList::Instance().modedObjects.size() != kMods) state.SkipWithError("not every mod loaded");
}
GAME_BENCHMARK(LoadMods)->Arg(64)->Arg(1024);

}  // namespace
}  // namespace kavit
