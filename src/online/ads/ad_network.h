#pragma once

#include <string>

#include "engine/scene/event.h"

namespace kavit {

class JsonFields;

enum class AdKind { Interstitial, Rewarded };

/// The section "adverts" of the configuration. The game's own adverts need no key and no unit ids.
struct AdSettings {
  std::string sdkKey;
  std::string adUnitInterId = "0000000000000001";
  std::string adUnitRewardId = "0000000000000002";
  bool isSandBox = false;  ///< Adverts come every few seconds.

  static AdSettings Configured();
  void Describe(JsonFields& field);
};

/// Where adverts come from. It answers through its events, on the main thread and never within the call that asked.
class AdNetwork {
 public:
  struct Callbacks {
    Event<> onLoaded, onLoadFailed, onDisplayed, onDisplayFailed, onHidden;
  };

  Event<> onInitialized;
  Callbacks interstitial, rewarded;
  Event<> onRewardReceived;  ///< Before that advert is hidden.

  virtual ~AdNetwork() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const AdSettings& settings, const std::string& userId) = 0;
  virtual void Load(AdKind kind) = 0;
  virtual bool IsReady(AdKind kind) const = 0;
  /// Uses up the loaded advert.
  virtual void Show(AdKind kind) = 0;

  Callbacks& CallbacksOf(AdKind kind) { return kind == AdKind::Rewarded ? rewarded : interstitial; }
};

}  // namespace kavit
