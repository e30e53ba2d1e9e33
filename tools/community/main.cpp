// Remakes assets/community with the game's own writers.

#include <CLI/CLI.hpp>
#include <iostream>

#include "community/items.h"
#include "core/editing/object_group.h"
#include "core/global_setting.h"
#include "engine/render/image_codec.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "input/camera/camera_movement_for_phone.h"
#include "mods/packing/mod_packer.h"
#include "online/community/workshop_data.h"
#include "saves/format/save_files.h"
#include "saves/scene/save_system.h"
#include "saves/scene/save_writer.h"
#include "script/player.h"

namespace kavit {
namespace {

constexpr int kSaveIconSide = 256;

// "Giant duck" becomes "giant_duck". The id names the art that is read and the files that are
// published, so two listings must not differ merely in case, or in a space against an underscore.
std::string IdOf(const Listing& listing) {
  std::string id = LowerCase(listing.name);
  std::ranges::replace(id, ' ', '_');
  return id;
}

/// Without its empty margins.
Bytes Trimmed(const Bytes& png) {
  const Sprite picture(DecodeImage(png).texture, 1, {0, 0});
  const Rect seen = picture.OpaqueBounds();
  return EncodePng(*picture.texture->Copy({int(seen.min.x), int(seen.min.y), int(seen.Width()), int(seen.Height())}));
}

// Keeps one game running on the map for all the items. Each Add call writes two files and appends
// one manifest entry, so WriteManifest comes last: it writes just what has been gathered by then.
class Publisher {
 public:
  explicit Publisher(const Path& project) : art(project / "tools/community/art"), output(project / "assets/community") {
    // The members are initialised in the order of their declaration, so the game is already up
    // here. It is paused before anything is built, so that a save records its layout and not what
    // has since fallen over.
    player.Open("Default");
    player.Key("Space");
    player.WaitUntil(Time::Paused);
  }

  void AddMod(const ShippedMod& mod) {
    const DecodedImage picture = ReadImageAsset(art / (IdOf(mod.listing) + ".xpm"));
    if (!picture.texture) throw FileError(picture.error);
    Object& bench = CurrentScene().Create("Bench");
    bench.SetActive(false);
    Object& thing = ModPacker::NewObject(mod.type, bench);
    const Sprite icon = mod.make(thing, Sprite(picture.texture));
    ModObjectN record = ModPacker::Pack(thing, {mod.type, mod.listing.name, mod.tab, mod.category, {}, icon});
    record.uniqueId = "community/" + IdOf(mod.listing);  // Players' saves know it by this.
    // The entry is appended empty and filled in place. The reference is done with before the list
    // can grow again and move it.
    Publish(manifest.mods.emplace_back(), mod.listing, WriteRecord(record), record.icon);
    bench.Destroy();
  }

  void AddSave(const ShippedSave& save) {
    save.build();
    player.Frames(2);
    auto& touch = CameraMovementForPhone::Instance();
    touch.CollectObjectsForAutoSave();
    // One list serves twice: these things pose for the icon, and are then destroyed.
    const std::vector<Object*> things = SaveableThings(Existing(touch.selectedObjects));
    const GlobalSetting& global = GlobalSetting::Instance();
    if (!global.saveSystem->Save(save.listing.name)) throw FileError(global.saveSystem->lastFailure);
    // The file that the game has just saved is read back and published as it is, while the icon is
    // taken afresh.
    Publish(manifest.saves.emplace_back(), save.listing, ReadTextFile(SavePath(SaveFileName(save.listing.name))),
            Trimmed(TakeSaveIcon(*global.saveCamera, things, kSaveIconSide)));
    // Each save is laid out from the origin, so the last one has to be gone before the next is
    // built.
    for (Object* thing : things) thing->Destroy();
    player.Frames(2);
  }

  void WriteManifest(int version) {
    manifest.version = version;
    WriteFileAtomically(output / "manifest.json", WriteRecord(manifest) + '\n');
  }

 private:
  void Publish(WorkshopElementData& item, const Listing& listing, const std::string& content, const Bytes& icon) const {
    item.id = IdOf(listing);
    item.name = listing.name;
    item.author = "kavit";
    item.type = listing.costsAdvert ? "rewardedAds" : "free";
    item.descriptions = listing.descriptions;
    item.iconURL = item.id + ".png";
    item.contentURL = item.id + std::string(item.Extension());
    // Counts the content alone, without the icon.
    item.fileSize = int(content.size());
    WriteFileAtomically(output / "files" / item.iconURL, AsText(icon));
    WriteFileAtomically(output / "files" / item.contentURL, content);
  }

  Path art, output;
  Player player;
  WorkshopData manifest;
};

}  // namespace
}  // namespace kavit

int main(int argc, char** argv) {
  std::string project = ".";
  int version = 0;
  CLI::App line("Remakes the mods and saves in assets/community, and their manifest.", "kavit-community");
  line.add_option("version", version, "Of the manifest; players see the change only if it is higher than before")
      ->required();
  line.add_option("--project", project, "The project's folder")->type_name("DIR");
  CLI11_PARSE(line, argc, argv);

  // After an error the manifest on disk stays as it was, since it is written last, but the files
  // of items finished before it have already been replaced.
  try {
    kavit::Publisher publisher(project);
    for (const kavit::ShippedMod& mod : kavit::ShippedMods()) publisher.AddMod(mod);
    for (const kavit::ShippedSave& save : kavit::ShippedSaves()) publisher.AddSave(save);
    publisher.WriteManifest(version);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
