#include "mods/editor/mod_menu_global_settings.h"

#include "core/body/properties.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/json_record.h"
#include "mods/editor/textures.h"
#include "mods/format/mod_files.h"

namespace kavit {
namespace {

/// Earlier versions kept mods in another folder. Whatever cannot be moved without loss stays there.
void MoveOldMods(const Path& oldFolder, const Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const Path& file : ListFiles(oldFolder, kModExtension)) {
    const Path target = folder / file.filename();
    const bool taken = std::filesystem::exists(target, error);
    if (!taken) std::filesystem::rename(file, target, error);
    if (taken || error) Log::Warning("{} stays in the old mods folder", file.filename().string());
  }
  if (std::filesystem::is_directory(oldFolder, error)) std::filesystem::remove(oldFolder, error);
}

std::vector<Object*> PartsOf(Object& root) {
  std::vector<Object*> parts;
  root.ForEachInChildren<Properties>([&](Properties& part) { parts.push_back(&part.Owner()); }, Inactive::Include);
  return parts;
}

}  // namespace

ModMenuGlobalSettings::ModMenuGlobalSettings() { SceneServices().Bind(*this); }

void ModMenuGlobalSettings::OnCreate() { MoveOldMods(Service<DataFolder>().PathOf("mod"), ModsFolder()); }

void ModMenuGlobalSettings::StartNewMod(ModType mode) {
  if (selectedObjectRoot) return;
  objectMode = mode;
  Object& thing = ModPacker::NewObject(mode, *preview);
  // The picture tab's switch makes the picture the icon too, and that holds for the one that it starts with.
  const Textures* textures = FindService<Textures>();
  if (textures && textures->setIcon) iconSprite = Textures::PictureOf(*PartsOf(thing).front(), kMainTexture);
  StartEditing(thing);
}

void ModMenuGlobalSettings::OpenMod(const std::string& file) {
  if (selectedObjectRoot) return;
  if (Object* opened = ModPacker::ConvertJsonToObject(file, *preview, *this)) StartEditing(*opened);
}

void ModMenuGlobalSettings::StartEditing(Object& root) {
  selectedObjectRoot = root;
  savedContent = Content();
  Select(Parts().front());
  onStartEditing.Raise();
}

void ModMenuGlobalSettings::Save() {
  if (ModPacker::ConvertObjectToJson(*selectedObjectRoot, *this)) savedContent = Content();
}

/// What a save would write, but for the id, which a new file takes from the clock.
std::string ModMenuGlobalSettings::Content() const {
  ModObjectN record = ModPacker::Pack(*selectedObjectRoot, *this);
  record.uniqueId = fileName;
  return WriteRecord(record);
}

bool ModMenuGlobalSettings::HasUnsavedChanges() const {
  try {
    return selectedObjectRoot && Content() != savedContent;
  } catch (const std::runtime_error&) {
    return true;  // It cannot be saved as it is, under that name perhaps.
  }
}

void ModMenuGlobalSettings::DestroyObject() {
  ApplyEditor();
  selectedObjectRoot = nullptr;
  Select(nullptr);
  preview->DestroyChildren();
  ResetFileData();
}

void ModMenuGlobalSettings::Select(Object* part) {
  selectedObject = part;
  onSelectionChanged.Raise();
}

void ModMenuGlobalSettings::ResetFileData() {
  onResetValues.Raise();
  static_cast<ModFileData&>(*this) = {};
}

std::vector<Object*> ModMenuGlobalSettings::Parts() const {
  return selectedObjectRoot ? PartsOf(*selectedObjectRoot) : std::vector<Object*>{};
}

Color ModMenuGlobalSettings::ColliderColor(int index) {
  // Each hue is a golden angle on from the last, so that no two neighbours look alike.
  constexpr float kHueStep = 0.382f;
  while (std::ssize(colliderColors) <= index) {
    const float hue = colliderColors.empty() ? Random::Range(0.0f, 1.0f) : colliderColors.back().ToHsv().h + kHueStep;
    colliderColors.push_back(Color::FromHsv({Repeat(hue, 1), 0.7f, 1}));
  }
  return colliderColors[index];
}

}  // namespace kavit
