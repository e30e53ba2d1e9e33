#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace kavit {

class LevelController;
class Template;

enum class SceneType { None, MainMenu, Mod, Game, FileManager };

/// Why the running rewarded advert is shown.
enum class RewardedAdContext { None, Vote, AdFreeTime };

/// Asks the player for a review of the game. An app service, where there is one.
class ReviewService {
 public:
  /// Called once, with the name of the error, or with an empty text on success.
  using Done = std::function<void(const std::string& error)>;

  virtual ~ReviewService() = default;
  virtual void RequestReviewFlow(Done done) = 0;
  virtual void LaunchReviewFlow(Done done) = 0;
};

/// What outlives scenes. It counts game starts, and takes in the files that other programs hand over.
class GameController final : public Component {
 public:
  SceneType currentSceneType = SceneType::None;
  Ref<LevelController> currentLevelController;  ///< Empty outside the play scene.

  RewardedAdContext rewardedAdContext = RewardedAdContext::None;
  int rewardedAdContextValue = -1;  ///< The vote option that the advert is for.

  float timeDeltaInputForCameraMove = 0.3f;  ///< Seconds that a tool waits to tell a tap from a drag.
  float deltaInputForCameraMove = 100;       ///< Summed squared finger travel, in pixels, that makes it a drag.
  bool isMoveCamera = false;                 ///< A tool has judged the touch to be a drag of the camera.

  const Template* handOverDialog = nullptr;

  static GameController& Instance() { return Service<GameController>(); }

  void AskForRateUS();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void HandOver(const std::string& file);
};

/// Tells the game controller which kind of scene is running.
class SceneTypeSetter final : public Component {
 public:
  explicit SceneTypeSetter(SceneType type = SceneType::None) : sceneTypeToSet(type) {}

  SceneType sceneTypeToSet;

 private:
  void OnStart() override { GameController::Instance().currentSceneType = sceneTypeToSet; }
};

}  // namespace kavit
