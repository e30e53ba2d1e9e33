#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/json_record.h"

namespace kavit {

enum class WorkshopItemType { None, Free, Ads, Rewarded };

/// One item of the community section.
struct WorkshopElementData {
  std::string id;
  bool isMode = false;  ///< A mod, and not a save.
  std::string author;
  std::string name;  ///< Also that of its file.
  std::string type;
  std::vector<std::string> descriptions;
  std::string iconURL;
  std::string contentURL;
  int fileSize = 0;

  void Describe(JsonFields& field);
  WorkshopItemType Type() const;
  std::string_view Extension() const;
  /// Its name, extension and size in kilobytes, with which each usage event about it begins, and then `more`.
  std::vector<std::string> Statistics(std::initializer_list<std::string> more) const;
};

struct WorkshopModeData : WorkshopElementData {
  WorkshopModeData() { isMode = true; }
};
struct WorkshopSaveData : WorkshopElementData {};

struct WorkshopVersion {
  std::string manifestId;
  int version = 0;

  void Describe(JsonFields& field) { field("manifestId", manifestId)("version", version); }
};

/// The manifest: what is on offer until a date.
struct WorkshopData {
  std::string manifestId;
  int version = 0;
  int64_t expirationDate = 0;  ///< Unix time in milliseconds.
  std::vector<WorkshopModeData> mods;
  std::vector<WorkshopSaveData> saves;

  void Describe(JsonFields& field);
  bool IsValid() const;
  /// Drops the items that could not be kept under their names, and those beyond any sensible number.
  void DropUnusableItems();
  std::string IconName(const WorkshopElementData& item) const { return manifestId + item.id + ".png"; }
};

}  // namespace kavit
