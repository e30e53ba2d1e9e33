/*
 * Keeps a working copy of the player's facts in memory and mirrors it in `Preferences`. The
 * constructor loads and then saves; after that, the setters change a field and write the entire
 * set back through `SavePrefs`. The two vote dates bypass this copy and go to the store on each
 * call, and the id of the running vote is held in memory only.
 */
#include "core/prefs/player_model.h"

#include "core/prefs/player_prefs_extensions.h"

namespace kavit {
namespace {

constexpr int kMapSlots = 25;
constexpr std::string_view kBackgroundsKey = "levelsBG";
constexpr std::string_view kVoteTimeKey = "voteTime";
constexpr std::string_view kStartVoteTimeKey = "lastStartVoteTimeString";

struct StoredBackgrounds {
  // Without a stored record this gives 25 zeros, so each map starts with background 0. `HasMap`
  // checks the loaded vector's size, not the constant.
  std::vector<int> list = std::vector<int>(kMapSlots);

  void Describe(JsonFields& field) { field("list", list); }
};

}  // namespace

// This must be set before `LoadPrefs`, which uses it as the fallback for a missing key. Once the
// key has been saved, the stored value wins and the argument no longer matters.
PlayerModel::PlayerModel(bool kavitsStartLocked) : wasKavitsUnlocked(!kavitsStartLocked) {
  LoadPrefs();
  SavePrefs();
}

void PlayerModel::LoadPrefs() {
  const Preferences& store = Service<Preferences>();
  levelsBackgrouds = PlayerPrefsExtensions::GetObjectValue<StoredBackgrounds>(kBackgroundsKey).list;
  gameStartCount = store.GetInt("gameStartCount");
  wasKavitsUnlocked = PlayerPrefsExtensions::GetBool("wasKavitsUnlocked", wasKavitsUnlocked);
  lastRateUsVersion = store.GetInt("lastRateUsVersion");
  lastVoteVersion = store.GetInt("lastVoteVersion");
  hideAutoVote = store.GetInt("hideAutoVote");
}

void PlayerModel::SavePrefs() const {
  Preferences& store = Service<Preferences>();
  PlayerPrefsExtensions::SetObjectValue(kBackgroundsKey, StoredBackgrounds{levelsBackgrouds});
  store.SetInt("gameStartCount", gameStartCount);
  store.SetInt("wasKavitsUnlocked", wasKavitsUnlocked);
  store.SetInt("lastRateUsVersion", lastRateUsVersion);
  store.SetInt("lastVoteVersion", lastVoteVersion);
  store.SetInt("hideAutoVote", hideAutoVote);
  // One flush at the end covers all the values above, which were set without saving.
  store.Save();
}

int PlayerModel::GetBgIndexForMapIndex(int mapIndex) const { return HasMap(mapIndex) ? levelsBackgrouds[mapIndex] : 0; }

void PlayerModel::SetMapBGIndex(int mapIndex, int backgroundIndex, bool save) {
  // A map without a slot is ignored. With `save` false the change stays in memory until something
  // else calls `SavePrefs`.
  if (HasMap(mapIndex)) levelsBackgrouds[mapIndex] = backgroundIndex;
  if (save) SavePrefs();
}

void PlayerModel::SetActualVoteID(int id) {
  actualVoteID = id;
  // With 3 stored and the vote hidden, an id of 3 or -1 leaves it hidden; 4 is stored as the
  // newest and clears the flag.
  if (id <= lastVoteVersion) return;
  lastVoteVersion = id;
  hideAutoVote = 0;
  SavePrefs();
}

void PlayerModel::ToggleVoteHideButton() {
  hideAutoVote = hideAutoVote == 0;
  SavePrefs();
}

std::optional<Date> PlayerModel::GetVoteDateTime() const { return PlayerPrefsExtensions::GetDateTime(kVoteTimeKey); }

void PlayerModel::SaveVotetimeDataTime() {
  // The date is outside `SavePrefs`, so it asks for its own immediate save.
  PlayerPrefsExtensions::SetDateTime(kVoteTimeKey, Service<WallClock>().Now(), true);
}

std::optional<Date> PlayerModel::GetStartVoteDate() const {
  return PlayerPrefsExtensions::GetDateTime(kStartVoteTimeKey);
}

void PlayerModel::SaveStartVoteDate() {
  PlayerPrefsExtensions::SetDateTime(kStartVoteTimeKey, Service<WallClock>().Now(), true);
}

}  // namespace kavit
