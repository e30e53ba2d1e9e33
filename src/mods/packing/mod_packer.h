#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "mods/format/mod_encoding.h"
#include "mods/format/mod_records.h"

namespace kavit {

/// What the editor knows of a mod, beyond the object itself.
struct ModFileData {
  ModType objectMode = ModType::Plain;
  std::string fileName = "Untitled";  ///< Without the extension.
  std::string type = "Misc";
  std::string category = "Other";
  std::string customCategory;
  Sprite iconSprite;  ///< Left empty, the default icon is written.
};

/// On a reopened gun: the file's MP3, which is written back as it is for as long as the gun has that clip.
class StoredSound final : public Component {
 public:
  ClipPtr clip;
  std::string letters;
};

/// Between the object in the editor and its file.
///
/// The object's own components are the mod. Each part has a `SpriteRenderer`, colliders, a layer (floating or not) and
/// `Properties` (`canBurn`, `canGlow`, `meltMap`, `canBeTaken`, `grabTransform`). A gun has its `Gun`. A figure has its
/// `Head`, and on each part a `Pixel`, whose three layers are what is saved.
namespace ModPacker {

/// A base to start from, at `preview`'s origin and as its child. `preview` must be switched off: a thing that wakes
/// falls, and shrinks its colliders.
Object& NewObject(ModType type, Object& preview);
/// The same for a saved mod, such as "Crate.kavmod", and fills in `data`. If that fails, it tells the player, changes
/// nothing and returns null.
Object* ConvertJsonToObject(std::string_view fileName, Object& preview, ModFileData& data);

/// Whether saving would replace a file.
bool Exists(const ModFileData& data);
/// Saves the mod and unloads its earlier version. Tells the player how it went.
bool ConvertObjectToJson(const Object& object, const ModFileData& data);
/// Only the record, for `WriteModFile`. It has the id of the file that it would replace, or else a new one.
ModObjectN Pack(const Object& object, const ModFileData& data);

/// Empties the folder in which files from other programs wait.
void ClearTempFiles();

}  // namespace ModPacker
}  // namespace kavit
