#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/services.h"
#include "mods/format/mod_records.h"

namespace kavit {

class Template;
struct PhysicsMaterial;

/// The thing that a kind of mod starts from. Its parts are the objects with `Properties`, depth first.
struct ModBase {
  const Template* thing = nullptr;
  const Template* forEditing = nullptr;  ///< The same parts, laid out so that each can be seen.
  size_t partCount = 1;
};

/// What mods are made from, the same for the editor and the game. An app service.
struct ModContent {
  std::array<ModBase, 3> bases;  ///< By `ModType`.
  // Files name these by their places, so the lists only grow at their ends.
  std::vector<const PhysicsMaterial*> physicMaterials;
  std::vector<const Template*> muzzleFlashEffects, shellEffects;
  Sprite defaultIconSprite;

  static const ModContent& Instance() { return Service<ModContent>(); }
  const ModBase& Base(ModType type) const { return bases[size_t(type)]; }
};

}  // namespace kavit
