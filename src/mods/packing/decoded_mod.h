#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "mods/format/mod_records.h"

namespace kavit {

class Object;
class Properties;
class Template;

/// A mod whose pictures and sound are decoded and whose numbers are checked, so that applying it cannot fail.
struct DecodedMod {
  struct Part {
    Sprite sprite;
    Sprite flesh, bone;  ///< Of a figure.
    TexturePtr glowMap;  ///< Null if it does not glow.
    std::optional<Vec2> grabPosition;
    bool canBurn = false, canFloat = false;
    std::vector<ColliderData> colliders;
  };

  std::string id;
  ModType modType = ModType::Plain;
  Sprite icon;
  std::vector<Part> parts;
  ModHumanData human;      ///< Without its pictures.
  ModFirearmData firearm;  ///< Without its sound.
  ClipPtr shotSound;       ///< Null leaves the gun the sound of its base.

  /// Turns an instance of its base into the mod's thing.
  void ApplyTo(Object& base) const;
};

/// The parts of a base, or of what was made from one, in the order of the file.
std::vector<Properties*> ModParts(const Object& thing);

}  // namespace kavit
