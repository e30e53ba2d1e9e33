/*
 * Fills one row with an item and drives its download, its deletion and the advert that may have to
 * come first. `Initialize` joins a download that is already running, while `Download` starts one,
 * at once or after a completed advert. Both paths lead to `Follow`, which subscribes to the end of
 * the download and leaves its progress to `Update`. `ShowState` works out the buttons, the size
 * and the notice afresh each time, from `Downloads::StateOf` and the followed download, so it can
 * be called after any change.
 */
#include "online/community/workshop_element.h"

#include "core/prefs/player_prefs_extensions.h"
#include "engine/render/image_codec.h"
#include "engine/scene/template.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "online/analytics/statistic_manager_controller.h"
#include "online/community/downloads.h"
#include "online/community/rewarded_advert.h"
#include "online/community/workshop_controller.h"

namespace kavit {
namespace {

constexpr std::string_view kRewardedKey = "ModRewardedData";

/// The items of one manifest that adverts have unlocked.
struct ModRewardedData {
  std::string manifestId;
  std::vector<std::string> rewardedIdentifiers;

  void Describe(JsonFields& field) { field("manifestId", manifestId)("rewardedIdentifiers", rewardedIdentifiers); }
};

ModRewardedData UnlocksOf(const std::string& manifestId) {
  const auto stored = PlayerPrefsExtensions::GetObjectValue<ModRewardedData>(kRewardedKey);
  // Unlocks stored for another manifest count as none, so they lapse when the manifest's id
  // changes. The next unlock overwrites them, as one key serves for all manifests.
  return stored.manifestId == manifestId ? stored : ModRewardedData{manifestId};
}

// Whole thousands with a fixed ".0": 2345678 gives "2345.0".
std::string Thousands(int64_t bytes) { return fmt::format("{}.0", bytes / 1000); }

Sprite ReadIcon(const Path& file) {
  try {
    const DecodedImage image = DecodeImage(ReadFile(file), WorkshopController::kLargestIconSide);
    // Thrown so that a file that cannot be decoded ends like one that cannot be read: with a
    // warning and an empty sprite.
    if (!image.texture) throw FileError(image.error);
    return Sprite(image.texture);
  } catch (const FileError& error) {
    Log::Warning("A community icon cannot be read. {}", error.what());
    return {};
  }
}

}  // namespace

void WorkshopElement::Initialize(const WorkshopElementData& item, std::string itsManifestId) {
  // Rows are reused. Without this, the end of the former item's download would call `ShowState` on
  // a row that shows another item.
  if (modeDownloadData) modeDownloadData->callback.Unsubscribe(*this);
  modeDownloadData = nullptr;
  currentElementData = item;
  manifestId = std::move(itsManifestId);

  Owner().name = header->text = item.name;
  header->color = item.Type() == WorkshopItemType::Ads ? adsHeaderColor : headerColor;
  author->text = "BY:@" + item.author;
  modeSize->text = Thousands(item.fileSize) + "KB";
  downloadButton->Owner().name = "Download " + item.name;
  deleteButton->Owner().name = "Delete " + item.name;
  ShowDescriptions();
  iconImage->sprite = {};
  CheckImage();

  if (ModeDownloadData* running = WorkshopController::Instance().GetModeDownloadData(item)) return Follow(*running);
  ShowState();
}

void WorkshopElement::ShowDescriptions() {
  descriptionTransform->DestroyChildren();
  for (const std::string& line : currentElementData.descriptions)
    Instantiate(*descriptionLine, {.parent = descriptionTransform}).Require<Text>().text = "• " + line;
}

void WorkshopElement::CheckImage() {
  if (iconImage->sprite) return;
  auto& workshop = WorkshopController::Instance();
  const Path file = workshop.IconPath(currentElementData);
  // `CheckConfig` fetches missing icons. The window calls `CheckImage` again when `OnImageUpdated`
  // names this item.
  if (!FileExists(file)) return workshop.CheckConfig();
  iconImage->sprite = ReadIcon(file);
}

void WorkshopElement::ShowState(std::string failure) {
  using enum Downloads::State;
  const Downloads::State state = Downloads::StateOf(currentElementData);
  const bool isRunning = modeDownloadData;
  downloadButton->Owner().SetActive(state == Absent);
  // The button stays in sight during a download, but cannot be pressed a second time.
  downloadButton->interactable = !isRunning;
  deleteButton->Owner().SetActive(state == Downloaded);
  modeSize->Owner().SetActive(state == Absent && !isRunning);
  progressRoot->SetActive(isRunning);

  const bool isAdsButton = NeedsAdvert();
  downloadButtonImage->icon = isAdsButton ? adsSprite : downloadSprite;
  downloadButtonImage->color = isAdsButton ? adsDownloadImageColor : downloadImageColor;

  // The notice for the `PlayersOwn` state takes the place of any failure text.
  notice->text = state == PlayersOwn ? std::string(Downloads::kPlayersOwnNotice) : std::move(failure);
  notice->Owner().SetActive(!notice->text->empty());
}

void WorkshopElement::Update() {
  if (!modeDownloadData) return;
  const int64_t transferred = modeDownloadData->transferred, total = modeDownloadData->total;
  progress->text = transferred > 0 ? fmt::format("{}/{}KB", Thousands(transferred), Thousands(total)) : "PLEASE WAIT";
  // The casts come before the division: 500 of 2000 gives 0.25, where whole numbers would give 0
  // until the end.
  progressImage->fillAmount = transferred > 0 ? float(transferred) / float(total) : 0;
}

bool WorkshopElement::NeedsAdvert() const {
  return currentElementData.Type() == WorkshopItemType::Ads &&
         !Contains(UnlocksOf(manifestId).rewardedIdentifiers, Identifier());
}

void WorkshopElement::Download() {
  // Sent before the advert is considered, so it also counts tries that end without a download.
  StatisticManagerController::SendEventWithParams("workshop_download_start",
                                                  currentElementData.Statistics({currentElementData.type}));
  if (!NeedsAdvert()) return Follow(WorkshopController::Instance().DownloadMode(currentElementData));
  if (!IsRewardedAdvertAvailable()) return ShowState("No advert is ready yet. Try again in a moment");
  WatchRewardedAdvert(*this, [this](AdvertOutcome outcome) { OnAdvertEnded(outcome); });
}

void WorkshopElement::OnAdvertEnded(AdvertOutcome outcome) {
  if (outcome != AdvertOutcome::Completed) {
    const char* status = outcome == AdvertOutcome::Interrupted ? "view_canceled" : "display_failed";
    return StatisticManagerController::SendEventWithParams("workshop_download_rw_reject",
                                                           currentElementData.Statistics({status}));
  }
  ModRewardedData unlocks = UnlocksOf(manifestId);
  unlocks.rewardedIdentifiers.push_back(Identifier());
  // Stored before the download starts, so that another try after a failed download needs no second
  // advert.
  PlayerPrefsExtensions::SetObjectValue(kRewardedKey, unlocks);
  Follow(WorkshopController::Instance().DownloadMode(currentElementData));
}

void WorkshopElement::Follow(ModeDownloadData& download) {
  modeDownloadData = download;
  download.callback.Subscribe(*this, [this](const std::string& failure) {
    ShowState(failure.empty() ? failure : "Download failed. " + failure);
  });
  ShowState();
  // Puts up the progress of this download now, as the row may still hold that of an earlier one.
  Update();
}

void WorkshopElement::Delete() {
  try {
    Downloads::Remove(currentElementData);
    ShowState();
  } catch (const FileError& error) {
    ShowState(error.what());
  }
}

}  // namespace kavit
