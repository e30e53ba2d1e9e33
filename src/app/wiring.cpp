/*
 * Decides which services the game has, what data they start with and which scenes it can load.
 * AddGameServices runs as the app starts, after the platform services, and calls the community and
 * achievement helpers in an order that matters, since later services look up earlier ones.
 * RegisterScenes then maps names to build functions and asks for the main menu.
 */
#include "app/wiring.h"

#include "content/achievements.h"
#include "content/catalogue.h"
#include "content/scenes/file_manager_scene.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/map_select_scene.h"
#include "content/scenes/mod_editor_scene.h"
#include "content/screens/achievement_screens.h"
#include "content/screens/advert_screens.h"
#include "content/screens/community_screen.h"
#include "content/screens/file_screens.h"
#include "content/screens/vote_screen.h"
#include "content/things/mod_bases.h"
#include "core/game_controller.h"
#include "core/global_setting.h"
#include "core/prefs/player_model.h"
#include "core/spawn/object_catalogue.h"
#include "engine/assets.h"
#include "engine/platform/configuration.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/services.h"
#include "mods/loading/mod_loader.h"
#include "online/achievements/achievement_controller.h"
#include "online/achievements/achievement_trackers.h"
#include "online/ads/ads_manager.h"
#include "online/ads/house_adverts.h"
#include "online/analytics/statistic_manager_controller.h"
#include "online/cloud/bundled_server.h"
#include "online/cloud/firebase_manager.h"
#include "online/cloud/remote_server.h"
#include "online/community/workshop_controller.h"
#include "online/platform/reachability.h"
#include "online/platform/review_dialog.h"
#include "online/votes/nomenklatura_controller.h"
#include "saves/maps/level.h"
#include "ui/log/logger.h"
#include "ui/menus/platform_controllers.h"

namespace kavit {
namespace {

// The choice is made once, at start: a configured host gives the remote server, an empty one the
// bundled server, which gets the community assets and a votes.db in the data folder. DataFolder
// must be a service by then.
std::unique_ptr<Server> MakeServer() {
  if (ServerSettings settings = ServerSettings::Configured(); !settings.host.empty())
    return std::make_unique<RemoteServer>(std::move(settings));
  return std::make_unique<BundledServer>(AssetPath("community"), Service<DataFolder>().PathOf("votes.db"));
}

void AddCommunityServices(Services& services) {
  services.Add<Reachability>();
  // The server is handed to the services first, and the manager is built on what Adopt returns.
  services.Add<FirebaseManager>(services.Adopt(MakeServer()));
  services.Adopt<ReviewService>(std::make_unique<ReviewDialog>(kReviewDialog));
  services.Add<WorkshopController>().CheckConfig(false, {}, true);
  auto& votes = services.Add<NomenklaturaController>();
  votes.voteSOs = BuiltInVotes();
  votes.majorVersion = KAVIT_MAJOR_VERSION;
  votes.ReadVoteData();
}

// Has to follow AddCommunityServices, which makes the NomenklaturaController that the first line
// fetches.
void AddAchievements(Services& services) {
  NomenklaturaController::Instance().achievementLogWindow = &kAchievementPopUp;
  const auto keys = Service<Configuration>().Section<AchievementKeySettings>("achievements");
  // One object under two types: code that asks for an AchievementCounter gets this controller.
  services.Bind<AchievementCounter>(
      services.Add<AchievementController>(BuiltInAchievements(), AchievementFile(Service<DataFolder>(), keys)));
  CurrentScene().Create("Network tracker").Add<AchievementNetworkConnectTracker>();
}

}  // namespace

void AddGameServices(Services& services) {
  services.Add<LastingSettings>();
  services.Add<ScenesTransitionVariables>();
  services.Add<PlayerModel>(PlatformControllers::GetSpawnMenuKavitLock());
  services.Adopt<AttributionService>(std::make_unique<DirectInstall>());
  services.Add<StatisticManagerController>(Service<DataFolder>());
  // Saves refer to things by their index in this list, so it must be in place before one is
  // loaded.
  services.Add<ObjectCatalogue>().objectsIDs = SaveIndex();
  services.Add<ModContent>(BuiltInModContent());
  services.Add<ModLoader>();
  // The inner Add runs first, so the adverts exist before the manager that is given them.
  services.Add<AdsManager>(services.Add<HouseAdverts>(kAdvertCard), AdSettings::Configured());
  AddCommunityServices(services);
  AddAchievements(services);
  // A component on a scene object, not a service, so a scene must be current here.
  auto& game = CurrentScene().Create("GameController").Add<GameController>();
  game.handOverDialog = &kHandOverDialog;
  Service<Preferences>().onSaveFailed.Subscribe(game, TellPlayer);
}

void RegisterScenes(SceneLoader& loader) {
  loader.Register("FileManager", BuildFileManagerScene);
  loader.Register("Game", BuildGameScene);
  loader.Register("ModEditor", BuildModEditorScene);

  loader.Register("Lab", BuildLabScene);
  loader.Register("MapSelect", BuildMapSelectScene);
  loader.Register("MainMenu", BuildMainMenuScene);
  // Comes after the Register calls, so that the name is already known.
  loader.Load("MainMenu");
}

}  // namespace kavit
