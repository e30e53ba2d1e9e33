#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "online/ads/ad_network.h"

namespace kavit {

class Template;

/// One of the game's own adverts, covering the screen until it is closed.
class AdvertCard final : public Component {
 public:
  int number = 0;  ///< Differs from that of the card before, to choose its tip by.
  bool isRewarded = false;
  float secondsToWatch = 0;  ///< What is left, for the reward.
  Event<> onClosed;

  bool HasEarnedReward() const { return isRewarded && secondsToWatch <= 0; }
  void Close();

 private:
  void OnCreate() override { Owner().KeepAcrossScenes(); }
  void Update() override { secondsToWatch = std::max(0.f, secondsToWatch - Time::RealDelta()); }
};

/// Adverts that need no network: cards with tips about the game.
class HouseAdverts final : public Actor, public AdNetwork {
 public:
  static constexpr float kRewardSeconds = 5;

  /// The root of `cardTemplate` has an `AdvertCard`.
  explicit HouseAdverts(const Template& cardTemplate) : cardTemplate(cardTemplate) {}

  bool IsInitialized() const override { return isInitialized; }
  void Initialize(const AdSettings& settings, const std::string& userId) override;
  void Load(AdKind kind) override;
  bool IsReady(AdKind kind) const override { return isLoaded[size_t(kind)] && !card; }
  void Show(AdKind kind) override;

 private:
  void Soon(std::function<void()> action) { After(0, std::move(action), TimeBase::Real); }
  void Report(AdKind kind, bool isRewardEarned);

  const Template& cardTemplate;
  bool isInitialized = false;
  std::array<bool, 2> isLoaded{};
  Ref<AdvertCard> card;
};

}  // namespace kavit
