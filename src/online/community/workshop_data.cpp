/*
 * Maps the community manifest and its items to JSON fields, turns an item's type string into an
 * enum, and cuts the lists down to items whose names can serve as file names.
 */
#include "online/community/workshop_data.h"

#include "engine/log.h"
#include "engine/platform/files.h"
#include "mods/format/mod_files.h"
#include "saves/format/save_files.h"

namespace kavit {
namespace {

constexpr size_t kMostItems = 200;  ///< Of each kind.
constexpr size_t kMostDescriptions = 16;

template <class Item>
void DropUnusable(std::vector<Item>& items, const WorkshopData& manifest) {
  // One bad name of the four is enough to drop an item. The icon's name begins with the manifest's
  // id, so that id counts here too.
  const size_t dropped = std::erase_if(items, [&](const Item& item) {
    const std::string names[] = {item.name, item.id, item.name + std::string(item.Extension()),
                                 manifest.IconName(item)};
    return !std::ranges::all_of(names, IsPlainFileName);
  });
  if (dropped > 0) Log::Warning("{} community items are skipped, as their names cannot be those of files", dropped);
  // Cutting after erasing means that unusable items take no place: of 250 with 10 unusable, 240
  // remain and the first 200 are kept.
  if (items.size() > kMostItems) items.resize(kMostItems);
  for (Item& item : items)
    if (item.descriptions.size() > kMostDescriptions) item.descriptions.resize(kMostDescriptions);
}

}  // namespace

// `isMode` must be set before this runs, as it picks the key of the id; `WorkshopModeData` sets it
// in its constructor.
void WorkshopElementData::Describe(JsonFields& field) {
  field(isMode ? "modId" : "saveId", id)("author", author)("name", name)("type", type)("descriptions", descriptions);
  field("iconURL", iconURL)("contentURL", contentURL)("fileSize", fileSize);
}

// The match is exact, case included. Any other string gives `None`, and the window leaves such
// items out.
WorkshopItemType WorkshopElementData::Type() const {
  return type == "free"          ? WorkshopItemType::Free
         : type == "rewardedAds" ? WorkshopItemType::Ads
                                 : WorkshopItemType::None;
}

std::string_view WorkshopElementData::Extension() const { return isMode ? kModExtension : kSaveExtension; }

std::vector<std::string> WorkshopElementData::Statistics(std::initializer_list<std::string> more) const {
  std::vector<std::string> all{name, std::string(Extension()), std::to_string(fileSize / 1000)};
  all.insert(all.end(), more);
  return all;
}

void WorkshopData::Describe(JsonFields& field) {
  field("manifestId", manifestId)("version", version)("expirationDate", expirationDate)("mods", mods)("saves", saves);
}

bool WorkshopData::IsValid() const { return IsPlainFileName(manifestId); }

void WorkshopData::DropUnusableItems() {
  DropUnusable(mods, *this);
  DropUnusable(saves, *this);
}

}  // namespace kavit
