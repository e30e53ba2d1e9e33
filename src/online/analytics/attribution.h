#pragma once

#include <string>

#include "engine/time/actor.h"

namespace kavit {

class JsonFields;

/// The section "attribution" of the configuration.
struct AttributionSettings {
  std::string developerKey;
  std::string storeId;

  void Describe(JsonFields& field);
};

/// Hears where this copy of the game came from. Data is JSON.
class ConversionListener : public Actor {
 public:
  virtual void OnConversionDataSuccess(const std::string& data) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::string& data) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Finds out what led to the game being installed. An app service.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  /// Answers in a later frame.
  virtual void Start(const AttributionSettings& settings, ConversionListener& listener) = 0;
};

/// Asks nobody: every copy counts as installed directly.
class DirectInstall final : public AttributionService {
 public:
  void Start(const AttributionSettings& settings, ConversionListener& listener) override;
};

}  // namespace kavit
