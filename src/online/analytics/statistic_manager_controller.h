#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "online/analytics/attribution.h"
#include "ui/log/logger.h"

namespace kavit {

class DataFolder;

/// The one door for usage events. They are sent nowhere: the newest are kept in a file of the data folder, as one line
/// of JSON each. An app service; while there is none, events are dropped.
class StatisticManagerController final : public ConversionListener {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr size_t kLargestSize = 256 * 1024;

  explicit StatisticManagerController(const DataFolder& folder);
  ~StatisticManagerController() override;

  static void SendEvent(std::string_view event);
  /// With the one parameter `param`, whose value is "true".
  static void SendEventWithParam(std::string_view event, std::string_view param);
  static void SendEventWithTwinParams(std::string_view event, std::string_view key, std::string_view value);
  /// With the parameters "param_0", "param_1"...
  static void SendEventWithParams(std::string_view event, std::span<const std::string> params);
  static void SendProgressionEvent(std::string_view event, std::string_view levelName);
  /// With the one parameter whose key is the file's size class. An empty file is not reported.
  static void SendSizeEvent(std::string_view event, std::uintmax_t bytes);

  /// Writes the file if there is anything new. It does so by itself now and then, and when the game ends.
  void Flush();

  void OnConversionDataSuccess(const std::string& data) override;
  void OnConversionDataFail(const std::string& error) override;
  void OnAppOpenAttribution(const std::string& data) override;
  void OnAppOpenAttributionFailure(const std::string& error) override;

 private:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  Routine StartAttribution();
  static void Send(std::string_view event, const Parameters& parameters);

  const DataFolder& folder;
  WarningOnce writeWarning;
  std::string lines;
  bool unsaved = false;
};

}  // namespace kavit
