/*
 * Feeds arbitrary input to the places where the game reads files, and reports what it logs as
 * errors. A table pairs each kind of file with a function that makes samples to start from and one
 * that puts an input where the game looks for it, loads it and, for most kinds, lets the game run
 * on. The game, its singletons and its data folder live on from one input to the next, so whatever
 * a function leaves behind can affect the inputs after it.
 */
#include "fuzz/fuzz_targets.h"

#include <fstream>

#include "content/catalogue.h"
#include "core/editing/clear_buttons.h"
#include "core/global_setting.h"
#include "core/objects_helper.h"
#include "core/prefs/player_model.h"
#include "core/spawn/object_catalogue.h"
#include "core/spawn/self_destroy_on_enable.h"
#include "engine/assets.h"
#include "engine/physics/body.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/json_record.h"
#include "engine/scene/scene.h"
#include "input/joints/constraint_controller.h"
#include "mods/format/mod_files.h"
#include "mods/loading/mod_loader.h"
#include "online/achievements/achievement_counter.h"
#include "online/achievements/achievement_file.h"
#include "online/community/workshop_data.h"
#include "people/human_controller.h"
#include "saves/files/zip_archive.h"
#include "saves/format/save_files.h"
#include "saves/scene/save_system.h"
#include "ui/settings/settings_data.h"
#include "ui/spawn/ghost.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {
namespace {

using Seeds = std::vector<std::string>;

constexpr int kFramesToRun = 6;
// Pieces of the engine's messages, which Run looks for anywhere in an error. If a message is
// reworded there, it has to be changed here too, or the refusal counts as a fault.
constexpr std::string_view kRefusals[] = {
    "not finite or far too large", "no area", "is untangled", "too violent", "too many paths", "is simplified",
    "replaced by its hull"};

/// Unsynced, as that would take most of the time.
Path Put(const Path& file, std::string_view content) {
  // Missing folders are created, and a file already there is overwritten, so each input replaces
  // the one before.
  const Path path = Service<DataFolder>().PathOf(file);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

Seeds Shipped(std::string_view extension) {
  Seeds files;
  for (const Path& file : ListFiles(AssetPath("community/files"), extension)) files.push_back(ReadTextFile(file));
  return files;
}

void ExpectInside(const Path& folder, const Path& file) {
  // Compares the paths as text, without touching the disk. For the folder /data, "/data/a/../b"
  // becomes "b" and passes, while "/data/../x" becomes "../x" and is logged, which makes the input
  // a fault.
  if (*file.lexically_normal().lexically_relative(folder).begin() == "..") Log::Error("{} is outside", file.string());
}

/// A restart is slow, so only some inputs get one; but always the same ones.
bool EarnsARestart(std::string_view input) { return std::hash<std::string_view>()(input) % 16 == 0; }

void RestartIntoTheMap(Player& player) {
  PlayerModel::Instance().SaveStartVoteDate();  // Keeps the vote from opening by itself.
  player.Restart();
  player.Open("Default");
}

// Saves

/// Everything in the catalogue, a few things to a file, joined in every way.
Seeds SaveSeeds(Player& player) {
  constexpr size_t kThingsInAFile = 4;
  // Seven kinds against four things to a file: as the numbers share no factor, the kinds shift
  // from file to file instead of repeating.
  constexpr JointKind kJoints[] = {JointKind::Rope,   JointKind::Wire, JointKind::Rod,    JointKind::Weld,
                                   JointKind::Spring, JointKind::Pin,  JointKind::Elastic};
  Seeds seeds;
  const std::vector<const Template*> things = SaveIndex();
  Object* last = nullptr;
  // Starts at 1, as an id of 0 means that a thing is not in the catalogue; TakeInSave tests for
  // the same.
  for (size_t id = 1; id < things.size(); ++id) {
    Object& thing = Instantiate(*things[id], {.position = Vec2(10 + id % kThingsInAFile * 3, 2)});
    ObjectCatalogue::Instance().Mark(thing);
    player.Frames(2);
    Object& body = thing.GetInChildren<Body>()->Owner();
    // The exchange hands over the previous body and remembers this one, so the things of a file
    // form a chain. The first has no predecessor and gets a joint without a second body.
    Service<ConstraintController>().AddConstraint({kJoints[id % std::size(kJoints)], body, std::exchange(last, &body)});
    if (id % kThingsInAFile != 0) continue;

    GlobalSetting::Instance().saveSystem->SaveScene();
    SaveObjectDataContainer save = ReadSave(SavePath(SaveFileName(kAutoSaveName)));
    // Without the picture, changes to a seed fall on the things and their joints.
    save.icon.clear();
    seeds.push_back(WriteRecord(save));
    ClearButtons::ClearEverything();
    // The body it points to has just been cleared away.
    last = nullptr;
  }
  return seeds;
}

void TakeInSave(Player& player, std::string_view input) {
  const std::string name = SaveFileName("Given");
  Put(SavePath(name), input);
  // The input is read in two ways: first as the preview that is dragged over the map, then as a
  // real load.
  auto& ghost = CurrentScene().Create().Add<GhostRenderer>();
  ghost.path = name;
  ghost.OnDrag({0, 0});
  ghost.EndDrag();
  ghost.Owner().Destroy();

  SaveSystem& saves = *GlobalSetting::Instance().saveSystem;
  Object* group = saves.Load(name);
  // The save was refused, so there is nothing to run.
  if (!group) return;
  ReleaseLoadedGroup(*group);
  player.Frames(kFramesToRun);
  // Goes over a copy, since activating a thing may add or remove roots during the loop.
  for (Object* root : std::vector(CurrentScene().Roots()))
    if (ObjectCatalogue::Instance().IdOf(root->Source()) > 0) ObjectsHelper::Activate(*root);
  player.Frames(kFramesToRun);
}

// Mods

void TakeInMod(Player& player, std::string_view input) {
  const std::string name = "Given.kavmod";
  Put(ModPath(name), input);
  ModLoader::Instance().LoadModeByName(name);
  // Loading has to be complete before the list below is read.
  ModLoader::Instance().FinishLoading();
  for (const ModedObject& mod : SpawnButtonsList::Instance().modedObjects) {
    Object& thing = Instantiate(*mod.object, {.position = Vec2(10, 1)});
    player.Frames(kFramesToRun);
    for (HumanController* part : CurrentScene().FindAll<HumanController>()) part->InfectPx({0, 0});
    // The thing may have gone during those frames, so its address is looked up among the roots
    // before it is used again.
    if (Contains(CurrentScene().Roots(), &thing)) ObjectsHelper::Activate(thing);
    player.Frames(kFramesToRun);
  }
  // Things made from the mod have to go, and a frame to pass, before the mod they came from is
  // unloaded.
  ClearButtons::ClearEverything();
  player.Frames(1);
  ModLoader::Instance().Unload(name);
}

// Archives

Seeds ArchiveSeeds(Player&) {
  const Path files[] = {Put("Seeds/a.kavsave", std::string(300, 'a')), Put("Seeds/b.kavmod", "{}")};
  return {std::string(AsText(PackZip(files)))};
}

void TakeInArchive(Player&, std::string_view input) {
  const Path archive = Put("Downloads/given.zip", input);
  try {
    // The entries have to land below the archive's own folder. A FileError is a proper refusal;
    // any other exception gets out and ends the run.
    for (const UnpackedZip::File& file : ReadZip(archive).files) ExpectInside(archive.parent_path(), file.target);
  } catch (const FileError&) {
    // Refused.
  }
}

// Settings

void TakeInSettings(Player& player, std::string_view input) {
  Put("setting.txt", input);
  SettingsData& settings = *GlobalSetting::Instance().settings;
  settings.LoadVolume();
  settings.GetVolume();
  player.Frames(2);
}

// Achievements

struct StateList {
  std::vector<AchievementState> states;
  // Gives the list the same JSON shape for writing the seed and for reading an input.
  void Describe(JsonFields& field) { field("AchievementStates", states); }
};

Seeds AchievementSeeds(Player&) {
  const StateList list{
      {{"achievement3", AchievementStatus::NotReceived, 4}, {"achievement5", AchievementStatus::Received}}};
  AchievementFile(Service<DataFolder>(), {}).Save(list.states);
  // The same states twice, as plain JSON and as the file that the game writes, so that both ways
  // through TakeInAchievements have a seed.
  return {WriteRecord(list), ReadTextFile(Service<DataFolder>().PathOf(AchievementFile::kName))};
}

/// What is JSON is enciphered first, or nothing would get past the cipher.
void TakeInAchievements(Player& player, std::string_view input) {
  const DataFolder& data = Service<DataFolder>();
  AchievementFile file(data, {});
  try {
    file.Save(ReadRecord<StateList>(input).states);
  } catch (const JsonError&) {
    Put(AchievementFile::kName, input);
  }
  const bool loads = !file.Load().empty();
  // Removes the copy of a file that could not be read, so that none is left over for the next
  // input. Nothing happens if there is none.
  std::filesystem::remove(data.PathOf(fmt::format("{}.unreadable1", AchievementFile::kName)));
  if (!loads || !EarnsARestart(input)) return;

  const std::string content = ReadTextFile(data.PathOf(AchievementFile::kName));
  const Path path = data.PathOf(AchievementFile::kName);
  PlayerModel::Instance().SaveStartVoteDate();
  // The file is written again in the course of the restart, so that the new game finds this
  // input's states whatever the old one has saved meanwhile.
  player.Restart([&] { WriteFileAtomically(path, content); });
  player.Open("Default");
  // Counts achievement0 to achievement14, whether or not the input mentions them.
  for (int i = 0; i < 15; ++i) CountAchievement(fmt::format("achievement{}", i));
  player.Frames(kFramesToRun);
}

// The community's manifest

Seeds ManifestSeeds(Player&) {
  Json manifest = Json::Parse(ReadTextFile(AssetPath("community/manifest.json")));
  // The publisher sets neither an id nor an expiry date, so both are added here.
  return {manifest.Set("manifestId", "week").Set("expirationDate", 4'000'000'000'000).Dump()};
}

void TakeInManifest(Player& player, std::string_view input) {
  try {
    auto manifest = ReadRecord<WorkshopData>(input);
    if (!manifest.IsValid()) return;
    // Comes before the check, so that just the items which the game would keep are judged.
    manifest.DropUnusableItems();
    const auto check = [&](const WorkshopElementData& item) {
      // Names end up in paths. "../x" would climb out of the folder, and an absolute name would
      // replace it altogether; both are reported.
      for (const std::string& name : {manifest.IconName(item), item.name}) ExpectInside("/data", Path("/data") / name);
    };
    std::ranges::for_each(manifest.mods, check);
    std::ranges::for_each(manifest.saves, check);
  } catch (const JsonError&) {
    return;
  }
  if (!EarnsARestart(input)) return;

  // Has to be in place before the restart, for the new game to find it.
  Put("Workshop/config.json", input);
  RestartIntoTheMap(player);
  player.Tap("Community");
  player.Wait(Duration(1.5));
}

// The names are what --target is compared with.
constexpr FuzzTarget kTargets[] = {
    {"saves", SaveSeeds, TakeInSave},
    {"mods", [](Player&) { return Shipped(kModExtension); }, TakeInMod},
    {"archives", ArchiveSeeds, TakeInArchive},
    {"settings", [](Player&) { return Seeds{WriteRecord(StoredSettings::FirstStart())}; }, TakeInSettings},
    {"achievements", AchievementSeeds, TakeInAchievements},
    {"manifest", ManifestSeeds, TakeInManifest},
};

}  // namespace

std::vector<std::string> FuzzTarget::Run(Player& player, std::string_view input) const {
  takeIn(player, input);
  // Clearing comes before the errors are collected, so that those it causes are put down to this
  // input as well.
  ClearButtons::ClearEverything();
  player.Frames(1);

  std::vector<std::string> errors = player.TakeErrors();
  std::erase_if(errors, [](const std::string& error) {
    return std::ranges::any_of(kRefusals, [&](std::string_view text) { return error.find(text) != std::string::npos; });
  });
  return errors;
}

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

}  // namespace kavit
