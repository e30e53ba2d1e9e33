#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"

// A mod file, field for field; see docs/file-formats.md. Pictures and sounds are still text here.

namespace kavit {

class JsonFields;

/// Something in a mod that cannot be used. `what()` says what.
class ModError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ModType { Plain, Living, Firearm };
enum class ColliderKind { Box, Circle, Capsule, Polygon };

struct ColliderData {
  ColliderKind colliderIndex = ColliderKind::Box;
  int materialIndex = 0;
  Vec2 position{0};
  Vec2 size{0};  ///< A circle's radius is its x.
  std::vector<Vec2> points;

  void Describe(JsonFields& field);
};

/// A prop, a gun, or one body part of a figure.
struct ModPart {
  std::string mainTexture;
  float pixelsPerUnit = 0;
  int mainTextureWidth = 0, mainTextureHeight = 0;  ///< Written, but never trusted.
  std::vector<std::string> collidersJson;           ///< Each is the text of a `ColliderData`.
  std::vector<std::string> glowMap;
  Vec3 grabPosition{0};
  bool canBeTaken = false, canGlow = false, canBurn = false, canFloat = false;

  void Describe(JsonFields& field);
};

struct ModHumanData {
  bool canBlink = false;
  Color eyeLid, bloodColor;
  std::vector<Vec2> eyePos;
  std::vector<std::string> secondTextures, thirdTextures;  ///< Flesh and bone, by part.

  void Describe(JsonFields& field);
};

struct ModFirearmData {
  std::string sound;
  Vec2 muzPos{0}, partPos{0}, bulPos{0};  ///< Where the flash, the shell and the bullet appear.
  Color bulCol, muzCol;
  int muzId = 0, partId = 0;  ///< Places in the lists of flashes and shells; -1 for none.
  float dmg = 0, pen = 0, rec = 0, del = 0, spr = 0, bhf = 0, tempAdd = 0;
  int bps = 0;
  bool muzFlash = false, part = false;  ///< Whether there is a point for the flash, and for the shell.

  void Describe(JsonFields& field);
};

/// What the current layout and the old one share: enough to list a mod.
struct ModHeader {
  std::string uniqueId;
  std::string type;  ///< The tab of the spawn menu.
  std::string category, customCategory;
  bool isActivated = false;
  std::vector<uint8_t> icon;
  int iconWidth = 0, iconHeight = 0;

  void Describe(JsonFields& field);
};

struct ModObjectN : ModHeader {
  static constexpr int kVersion = 2;

  int convertVersion = 0;
  ModType modType = ModType::Plain;
  std::vector<ModPart> parts;
  std::vector<ModHumanData> modHuman;       ///< One for a figure.
  std::vector<ModFirearmData> modFirearms;  ///< One for a gun.

  bool IsOldLayout() const { return convertVersion != kVersion; }
  void Describe(JsonFields& field);
};

/// Reads either layout; an old file becomes a prop with one part. Throws `JsonError` unless the text is a JSON object.
ModObjectN ParseMod(std::string_view text);

}  // namespace kavit
