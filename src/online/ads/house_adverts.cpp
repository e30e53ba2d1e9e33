#include "online/ads/house_adverts.h"

#include "engine/platform/preferences.h"
#include "engine/scene/template.h"

namespace kavit {
namespace {

constexpr std::string_view kShownKey = "houseAdvertsShown";

/// Goes on from the last run, so that the tips do not start over.
int NextCardNumber() {
  auto& preferences = Service<Preferences>();
  const int number = preferences.GetInt(kShownKey) & 0xffff;
  preferences.SetInt(kShownKey, number + 1);
  return number;
}

}  // namespace

void AdvertCard::Close() {
  if (Destroyed()) return;
  Owner().Destroy();
  onClosed.Raise();
}

void HouseAdverts::Initialize(const AdSettings&, const std::string&) {
  Soon([this] {
    isInitialized = true;
    onInitialized.Raise();
  });
}

void HouseAdverts::Load(AdKind kind) {
  Soon([this, kind] {
    isLoaded[size_t(kind)] = true;
    CallbacksOf(kind).onLoaded.Raise();
  });
}

void HouseAdverts::Show(AdKind kind) {
  if (!IsReady(kind)) return Soon([this, kind] { CallbacksOf(kind).onDisplayFailed.Raise(); });
  isLoaded[size_t(kind)] = false;
  card = Instantiate(cardTemplate).Require<AdvertCard>();
  card->number = NextCardNumber();
  card->isRewarded = kind == AdKind::Rewarded;
  card->secondsToWatch = card->isRewarded ? kRewardSeconds : 0;
  card->onClosed.Subscribe(*this, [this, kind] { Report(kind, card->HasEarnedReward()); });
}

// The game takes its time back at the first of these reports, so all of them wait until the card has gone: nothing
// may fall or burn behind it.
void HouseAdverts::Report(AdKind kind, bool isRewardEarned) {
  card = nullptr;
  CallbacksOf(kind).onDisplayed.Raise();
  if (isRewardEarned) onRewardReceived.Raise();
  CallbacksOf(kind).onHidden.Raise();
}

}  // namespace kavit
